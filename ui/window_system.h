// Whether the window can be opened at all, and one clear line for the player when it cannot.
#pragma once

// Whether the command line or the environment names a window system to open the window on, or a
// platform that needs none (QT_QPA_PLATFORM=offscreen, -platform NAME).
bool windowSystemNamed(int argc, char* argv[]);

// While it lives, Qt's messages are held back. Should Qt give up on every platform it tried
// (a display that does not answer, a platform that does not exist), the player gets one line
// saying why on standard error and the program exits with status 1, where Qt would abort with
// a core dump after its advice to reinstall. Once it goes, the messages held back are passed on.
class WindowSystemGuard {
public:
    WindowSystemGuard();
    ~WindowSystemGuard();
    WindowSystemGuard(const WindowSystemGuard&) = delete;
    WindowSystemGuard& operator=(const WindowSystemGuard&) = delete;
};
