// Start-up: the application and its title, the game window, chance seeded from the clock.
#include <QApplication>
#include <chrono>

#include "main_window.h"
#include "qt_platform.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Pilvo Dice");
    const auto seed = std::chrono::system_clock::now().time_since_epoch().count();
    QtPlatform platform(static_cast<std::uint64_t>(seed));
    pilvo::Tsheet sheet(platform);
    MainWindow window(sheet);
    platform.setBeforeMessage([&window] { window.refresh(); });
    window.show();
    return QApplication::exec();
}
