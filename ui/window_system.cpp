/*
 * Tells from the arguments and environment alone whether a display is named, and turns a failed
 * start of Qt into one line on stderr. While a guard lives, Qt's messages are held back; a fatal
 * one is explained from those held before it and ends the process. If none comes, the guard's
 * destructor replays them in order to the earlier handler. The held messages and that handler are
 * shared by the whole file, so only one guard may live at a time.
 */
#include "window_system.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtMessageHandler>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

struct Held {
    QtMsgType type;
    // A copy, because the context's pointer is only good during the handler call.
    QByteArray category;
    QString text;
};
std::vector<Held> held;
QtMessageHandler previous = nullptr;

// A variable set to an empty string counts as not set.
bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Qt's own wording of what went wrong, in a few words a player can act on.
QString reason(const QString& said) {
    static const QRegularExpression noPlugin(QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression noDisplay(QStringLiteral("could not connect to display ?(.*)$"));
    if (const auto m = noPlugin.match(said); m.hasMatch())
        return QStringLiteral("no Qt platform plugin \"%1\" is installed").arg(m.captured(1));
    if (const auto m = noDisplay.match(said); m.hasMatch())
        return m.captured(1).isEmpty() ? QStringLiteral("no X display is named (DISPLAY is not set)")
                                       : QStringLiteral("X display %1 does not answer").arg(m.captured(1));
    if (said.startsWith(QLatin1String("Failed to create wl_display")))
        return QStringLiteral("Wayland display %1 does not answer").arg(qEnvironmentVariable("WAYLAND_DISPLAY", "wayland-0"));
    // Empty means the message is not a known one, and failureLine passes over it.
    return {};
}

QString failureLine(const QString& fatal) {
    QStringList reasons;
    for (const Held& message : held) {
        const QString r = reason(message.text);
        if (!r.isEmpty() && !reasons.contains(r)) reasons << r;
    }
    // With no known reason, the first line of the fatal message itself has to do.
    if (reasons.isEmpty()) reasons << fatal.section(QLatin1Char('\n'), 0, 0);
    return QStringLiteral("pilvo-dice: cannot open the window: ") + reasons.join(QStringLiteral("; "));
}

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        held.push_back({type, QByteArray(context.category), text});
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(failureLine(text)));
    std::fflush(stderr);
    // Ends here without running destructors or exit handlers, so the guard never replays the held
    // messages after the failure line.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

// On X11 and Wayland systems a display must be named, unless the platform chosen draws without one.
bool windowSystemNamed(int argc, char* argv[]) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-platform" || arg == "--platform" || arg.starts_with("-platform=") ||
            arg.starts_with("--platform="))
            return true;  // the player chose; the guard tells what is wrong with the choice
    }
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"))
        return true;
    if (isSet("QT_QPA_PLATFORM")) {
        // A list of "name[:options]" to try in turn; the first one that needs no display will do.
        const std::string_view list = std::getenv("QT_QPA_PLATFORM");
        std::size_t start = 0;
        while (start <= list.size()) {
            // Without a further semicolon, find gives npos and min cuts it to the list's end. For
            // "xcb;offscreen" the first entry is 0 to 3 and is passed over; the second, 4 to 13,
            // returns true.
            const std::size_t end = std::min(list.find(';', start), list.size());
            const std::string_view entry = list.substr(start, end - start);
            const std::string_view name = entry.substr(0, entry.find(':'));
            if (!name.empty() && name != "xcb" && !name.starts_with("wayland"))
                return true;
            start = end + 1;
        }
    }
    return false;
#else
    (void)argc;
    (void)argv;
    return true;
#endif
}

WindowSystemGuard::WindowSystemGuard() { previous = qInstallMessageHandler(&hold); }

WindowSystemGuard::~WindowSystemGuard() {
    // Put back before the replay, so that a message logged meanwhile is not added to the list
    // being walked.
    qInstallMessageHandler(previous);
    for (const Held& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        if (previous != nullptr)
            previous(message.type, context, message.text);
        else
            qt_message_output(message.type, context, message.text);
    }
    held.clear();
}
