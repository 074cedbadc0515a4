// Start-up: the command line, the application and its title, where the help lives, chance seeded
// from the clock and the game window. Nothing that the first frame does not need is built or read
// here.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QLocale>
#include <QPixmap>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <memory>
#include <string>
#include <utility>

#include "game_style.h"
#include "main_window.h"
#include "messages.h"
#include "qt_platform.h"
#include "window_layout.h"
#include "window_system.h"

#ifndef PILVO_DATADIR_FROM_BINDIR
#define PILVO_DATADIR_FROM_BINDIR "../share"
#endif
#ifndef PILVO_LOCALEDIR_FROM_BINDIR
#define PILVO_LOCALEDIR_FROM_BINDIR "../share/locale"
#endif
#ifndef PILVO_VERSION
#define PILVO_VERSION "unknown"
#endif

namespace {

constexpr auto kAppId = "io.github.pilvo.PilvoDice";

// The shared data folder of the installed program; the build tree mirrors it beside the program.
QString dataDir() {
    return QCoreApplication::applicationDirPath() + "/" PILVO_DATADIR_FROM_BINDIR;
}

// The sizes a title bar, taskbar or window switcher takes from the window itself; the large ones
// are left to the desktop entry's icon, which the shell finds by name. Named as PNG, the files are
// decoded without asking every image plugin whether it can read them. A program copied without its
// data has none of them: a file is read only when it is there, as Qt warns on every one it cannot
// open.
QIcon installedIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) {
        const QString path = QStringLiteral("%1/icons/hicolor/%2x%2/apps/%3.png").arg(dataDir()).arg(size).arg(kAppId);
        if (!QFile::exists(path)) continue;
        QImageReader png(path, "png");
        png.setAutoDetectImageFormat(false);
        const QImage image = png.read();
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

// The game speaks the desktop's language when a catalogue of it is installed, where gettext keeps
// every program's (share/locale/de/LC_MESSAGES/pilvo-dice.mo); English otherwise. Returns the
// catalogue's name ("de"), which names the help's folder too; empty for English.
QString useDesktopLanguage() {
    const QString folder = QCoreApplication::applicationDirPath() + "/" PILVO_LOCALEDIR_FROM_BINDIR "/";
    for (const std::string& name : pilvo::desktopCatalogueNames(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                                                std::getenv("LC_MESSAGES"), std::getenv("LANG"))) {
        QFile file(folder + QString::fromStdString(name) + "/LC_MESSAGES/pilvo-dice.mo");
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = file.readAll();
        if (auto messages = pilvo::Messages::read(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
            pilvo::useMessages(std::move(messages));
            return QString::fromStdString(name);
        }
    }
    return {};
}

constexpr auto kUsage =
    "Usage: pilvo-dice [Qt options]\n"
    "       pilvo-dice --help | --version\n"
    "\n"
    "A dice betting game against the house's bank, in a window.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "\n"
    "Qt's own options, such as -platform NAME or -style NAME, are understood as well.\n";

// Qt takes its own options out of the command line as the application is made; whatever is left
// is none of Qt's and none of ours. Says so in one line and returns false.
bool onlyKnownArguments(int argc, char* argv[]) {
    if (argc < 2) return true;
    const std::string_view first = argv[1];
    std::fprintf(stderr, "pilvo-dice: %s %s (see pilvo-dice --help)\n",
                 first.starts_with('-') ? "unknown option" : "unexpected argument", argv[1]);
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
        }
        if (arg == "--version") {
            std::fputs("pilvo-dice " PILVO_VERSION "\n", stdout);
            return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
        }
    }
    if (!windowSystemNamed(argc, argv)) {
        std::fputs("pilvo-dice: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY "
                   "is set)\n",
                   stderr);
        return EXIT_FAILURE;
    }

    auto guard = std::make_unique<WindowSystemGuard>();
    QApplication app(argc, argv);
    guard.reset();
    if (!onlyKnownArguments(argc, argv)) return 2;
    QApplication::setStyle(new GameStyle);
    QApplication::setApplicationDisplayName("Pilvo Dice");
    const QString language = useDesktopLanguage();
    // Screen readers ask the program its locale to choose the voice that reads it.
    QLocale::setDefault(QLocale(language.isEmpty() ? QStringLiteral("en") : language));
    const QString helpFile = dataDir() + "/pilvo-dice/help/contents.txt";
    QGuiApplication::setDesktopFileName(kAppId);

#ifdef PILVO_FIXED_SEED
    // A test build plays the same game every time, or the game of the seed its test names.
    const char* named = std::getenv("PILVO_TEST_SEED");
    const std::uint64_t seed = named ? std::strtoull(named, nullptr, 10) : PILVO_FIXED_SEED;
#else
    const auto seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
#endif
    QtPlatform platform(seed, helpFile, language);
    pilvo::GameDoor door(platform);
    // The window's controls lay out their first texts while they are made, before the window's
    // font reaches them: made under it, they load no other.
    const QFont systemFont = QApplication::font();
    QApplication::setFont(window_layout::windowFont());
    MainWindow window(door, platform);
    QApplication::setFont(systemFont);
    window.setIconAfterFirstFrame(installedIcon);
    window.show();
    return QApplication::exec();
}
