// Start-up of the Windows edition: the display language, chance seeded from the clock, the help
// beside the program, and the game window; then the message loop, in which every key reaches the
// game before any control.
#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "die_painter.h"
#include "game_door.h"
#include "game_window.h"
#include "help_window.h"
#include "language.h"
#include "messages.h"
#include "random_source.h"
#include "wide.h"

namespace {

class Chance : public pilvo::Services {
public:
    explicit Chance(std::uint64_t seed) : random_(seed) {}
    int Random(int n) override { return random_.Random(n); }

private:
    pilvo::RandomSource random_;
};

// The folder the program runs from, which holds its help and its catalogues.
std::wstring programFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.find_last_of(L"\\/"));
}

std::uint64_t seed() {
#ifdef PILVO_FIXED_SEED
    // A test build plays the same game every time, or the game of the seed its test names.
    if (const char* named = std::getenv("PILVO_TEST_SEED")) return std::strtoull(named, nullptr, 10);
    return PILVO_FIXED_SEED;
#else
    FILETIME now{};
    GetSystemTimePreciseAsFileTime(&now);
    return (static_cast<std::uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
#endif
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES | ICC_UPDOWN_CLASS |
                                                              ICC_TAB_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    const win::GdiPlus gdiPlus;
    const std::wstring folder = programFolder();
    const std::string language = win::useDisplayLanguage(folder);
    Chance chance(seed());
    pilvo::GameDoor door(chance);
    win::HelpWindow help(folder + L"\\help\\contents.txt", language);
    HWND shown = nullptr;
    win::GameWindow window(door, [&help, &shown] {
        if (help.present(shown)) return;
        const std::string file = win::narrow(help.contentsFile());
        MessageBoxW(shown, win::wide(pilvo::fill(pilvo::tr("The help file {file} could not be found."), {{"file", file}})).c_str(),
                    L"Pilvo Dice", MB_OK);
    });
    if (!window.open(instance, show)) return EXIT_FAILURE;
    shown = window.handle();
    MSG msg{};
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (help.dialogMessage(msg) || window.beforeDispatch(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        window.afterDispatch(msg);
    }
    CoUninitialize();
    return static_cast<int>(msg.wParam);
}
