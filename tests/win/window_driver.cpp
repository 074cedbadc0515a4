// Plays the Windows edition from outside, as a player and a screen reader meet it: starts the
// program, finds its controls, sends them real window messages (clicks, keys, typed characters,
// picks, menu commands, the message box's OK) and reads every text back from the windows
// themselves. It prints what the window shows after each line of a script in the native replay's
// words (tests/web/replay_script.cpp), so that the two can be compared line for line.
//
// Usage: window_driver PROGRAM play SCRIPT     a script as pilvo-replay takes it, and more:
//                                              "key end" and "key home" in the focused control,
//                                              "key tab", "close" (the window's close box),
//                                              "pause MS" (time to take a picture of it),
//                                              "where" (prints the control with the focus)
//        window_driver PROGRAM help WORDS      opens Help Topics, searches, prints what it finds
//        window_driver PROGRAM names           what the accessibility interface names each control
//        window_driver PROGRAM tell SCRIPT     plays the script and prints what the window tells a
//                                              screen reader as it goes (the live region's news)
#include <windows.h>

#include <commctrl.h>
#include <initguid.h>
#include <oleacc.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "menu_table.h"
#include "window_table.h"

namespace {

// The identifiers the window gives its controls' windows: a control's place in the window table,
// a field's buttons and the menu's commands from these on.
constexpr int kControlBase = 1000, kSpinButtonBase = 2000, kMenuBase = 3000;
// The fields in the order of the game's views and of the replay's lines.
constexpr const char* kFields[] = {"BetAmt1", "BetAmt2", "BetAmt3", "Value1", "Value2", "Value3a", "Value3b"};
constexpr int kHelpSearchEdit = 7, kHelpResults = 8, kHelpPage = 9;

std::string narrow(const std::wstring& text) {
    if (text.empty()) return {};
    std::string out(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                                                 nullptr, 0, nullptr, nullptr)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), static_cast<int>(out.size()),
                        nullptr, nullptr);
    return out;
}

std::wstring wide(const std::string& text) {
    std::wstring out(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                                                  nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), static_cast<int>(out.size()));
    return out;
}

// A window's text, asked for across processes as WM_GETTEXT is.
std::string textOf(HWND window) {
    wchar_t text[1024] = {};
    SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, nullptr);
    return narrow(text);
}

struct Found {
    DWORD process;
    const wchar_t* windowClass;
    HWND window;
};

BOOL CALLBACK findWindow(HWND window, LPARAM lParam) {
    auto* found = reinterpret_cast<Found*>(lParam);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (process != found->process || !IsWindowVisible(window) || wcscmp(name, found->windowClass) != 0) return TRUE;
    found->window = window;
    return FALSE;
}

void tellHeard();
// Whether a hook listens for what the window tells.
bool listening = false;

void pump() {
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    tellHeard();
}

class Game {
public:
    explicit Game(const std::wstring& program) {
        STARTUPINFOW start{};
        start.cb = sizeof(start);
        std::wstring line = L"\"" + program + L"\"";
        if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &info_))
            fail("cannot start the program");
        for (int tries = 0; tries < 300 && !window_; ++tries) {
            Sleep(50);
            window_ = find(L"PilvoDiceWindow");
        }
        if (!window_) fail("the game window did not open");
        settle();
    }
    ~Game() {
        if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(info_.hProcess, 1);
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }

    [[noreturn]] static void fail(const char* why) {
        std::fprintf(stderr, "window_driver: %s\n", why);
        std::exit(1);
    }

    HWND window() const { return window_; }
    HWND find(const wchar_t* windowClass) const {
        Found found{info_.dwProcessId, windowClass, nullptr};
        EnumWindows(findWindow, reinterpret_cast<LPARAM>(&found));
        return found.window;
    }
    HWND control(std::string_view name) const {
        return GetDlgItem(window_, kControlBase + pilvo::controlId(name));
    }
    HWND spinButtons(std::string_view field) const {
        for (int i = 0; i < 7; ++i) {
            if (field == kFields[i]) return GetDlgItem(window_, kSpinButtonBase + i);
        }
        return nullptr;
    }
    // The control with the keyboard focus in the game's thread.
    HWND focused() const {
        GUITHREADINFO thread{};
        thread.cbSize = sizeof(thread);
        GetGUIThreadInfo(info_.dwThreadId, &thread);
        return thread.hwndFocus;
    }
    DWORD process() const { return info_.dwProcessId; }
    // Waits until the program has handled every message sent to it and waits for more; what the
    // driver's own hooks hear meanwhile is handled too.
    void settle() const {
        for (int round = 0; round < 2; ++round) {
            WaitForInputIdle(info_.hProcess, 5000);
            Sleep(15);
            pump();
            DWORD_PTR ignored = 0;
            SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
        }
        // News reaches a hook a while after the program told it: it is waited for.
        if (!listening) return;
        for (int wait = 0; wait < 8; ++wait) {
            MsgWaitForMultipleObjectsEx(0, nullptr, 50, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
            pump();
        }
    }
    bool ended(DWORD waitMs) const { return WaitForSingleObject(info_.hProcess, waitMs) == WAIT_OBJECT_0; }

private:
    PROCESS_INFORMATION info_{};
    HWND window_ = nullptr;
};

std::string state(HWND control) {
    if (!IsWindowVisible(control)) return " (hidden)";
    return IsWindowEnabled(control) ? "" : " (disabled)";
}

std::string withoutAccessMarks(std::string caption) {
    std::erase(caption, '&');
    return caption;
}

// What the accessibility interface says of a window's own object.
struct Accessible {
    std::string name, description, value;
    long role = 0;
};

Accessible accessibleOf(HWND window) {
    Accessible told;
    IAccessible* object = nullptr;
    const HRESULT found = AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                                     reinterpret_cast<void**>(&object));
    if (FAILED(found) || !object) {
        told.name = "(no accessible object: " + std::to_string(static_cast<unsigned long>(found)) + ")";
        return told;
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    if (SUCCEEDED(object->get_accName(self, &text)) && text) told.name = narrow(text);
    SysFreeString(text);
    text = nullptr;
    if (SUCCEEDED(object->get_accDescription(self, &text)) && text) told.description = narrow(text);
    SysFreeString(text);
    text = nullptr;
    if (SUCCEEDED(object->get_accValue(self, &text)) && text) told.value = narrow(text);
    SysFreeString(text);
    VARIANT role{};
    if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4) told.role = role.lVal;
    object->Release();
    return told;
}

// A die's face and whether it is the boss, from what it tells a screen reader ("Face 5, boss").
std::string dieShown(HWND die) {
    const std::string description = accessibleOf(die).description;
    const std::size_t space = description.find(' ');
    if (space == std::string::npos) return "face ?";
    return "face " + description.substr(space + 1);
}

std::string listEntry(HWND list, int entry) {
    wchar_t text[256] = {};
    SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(entry), reinterpret_cast<LPARAM>(text));
    return narrow(text);
}

// A label's lines, as the game broke them to fit, joined again.
std::string labelText(HWND label) {
    std::string text = textOf(label);
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, " ");
    return text;
}

int menuCommand(std::string_view item);

// The level the Game menu checks, where the menu can be read from another process (Windows; Wine
// keeps a program's menus to itself, and then nothing is printed).
void printLevel(const Game& game) {
    HMENU bar = GetMenu(game.window());
    if (GetMenuState(bar, static_cast<UINT>(menuCommand("New1")), MF_BYCOMMAND) == static_cast<UINT>(-1)) return;
    int command = kMenuBase;
    for (const pilvo::Menu& menu : pilvo::kMenus) {
        for (const pilvo::MenuItem& item : menu.items) {
            const UINT id = static_cast<UINT>(command++);
            if (!item.level || !(GetMenuState(bar, id, MF_BYCOMMAND) & MF_CHECKED)) continue;
            wchar_t caption[128] = {};
            GetMenuStringW(bar, id, caption, 128, MF_BYCOMMAND);
            std::cout << "level: " << withoutAccessMarks(narrow(caption)) << "\n";
        }
    }
}

// In the tell mode only what is told is printed, not the window.
bool quietWindow = false;

void printWindow(const Game& game) {
    if (quietWindow) return;
    for (const std::string_view name : pilvo::kLabels) {
        HWND label = game.control(name);
        std::cout << name << ": " << labelText(label) << state(label) << "\n";
    }
    for (const std::string_view name : pilvo::kDice) {
        HWND die = game.control(name);
        std::cout << name << ": " << dieShown(die) << (IsWindowEnabled(die) ? "" : " (disabled)") << "\n";
    }
    for (const std::string_view name : pilvo::kLists) {
        HWND list = game.control(name);
        std::cout << name << ": entry " << SendMessageW(list, CB_GETCURSEL, 0, 0) << state(list) << "\n";
        const auto count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) std::cout << "  " << listEntry(list, i) << "\n";
    }
    for (const char* name : kFields) {
        HWND field = game.control(name);
        std::cout << name << ": " << textOf(field) << state(field) << "\n";
    }
    HWND button = game.control("Button1");
    std::cout << "Button1: " << withoutAccessMarks(textOf(button)) << (IsWindowEnabled(button) ? "" : " (disabled)")
              << "\n";
    std::cout << "Stat: " << textOf(game.control("Stat")) << "\n";
    printLevel(game);
}

// The message boxes the move opened, each read and closed by its OK button.
void closeMessages(const Game& game) {
    for (;;) {
        game.settle();
        HWND box = game.find(L"#32770");
        if (!box) return;
        std::cout << "message: " << textOf(GetDlgItem(box, 0xFFFF)) << "\n";
        if (textOf(box) != "Pilvo Dice" || textOf(GetDlgItem(box, IDOK)).empty()) Game::fail("not the game's message box");
        PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
        for (int tries = 0; tries < 100 && IsWindow(box); ++tries) Sleep(20);
    }
}

void click(HWND control, int x, int y) {
    PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

void clickMiddle(HWND control) {
    RECT box{};
    GetClientRect(control, &box);
    click(control, box.right / 2, box.bottom / 2);
}

LPARAM keyBits(UINT vk, bool alt, bool up) {
    const UINT scan = MapVirtualKeyW(vk, MAPVK_VK_TO_VSC);
    return static_cast<LPARAM>(1 | (scan << 16) | (alt ? 1u << 29 : 0) | (up ? 3u << 30 : 0));
}

// A key as the keyboard sends it to the focused control: down, then up.
void pressKey(HWND focus, UINT vk, bool alt = false) {
    PostMessageW(focus, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, keyBits(vk, alt, false));
    PostMessageW(focus, alt ? WM_SYSKEYUP : WM_KEYUP, vk, keyBits(vk, alt, true));
}

// A character typed: what the keyboard's layout makes of a key, as TranslateMessage posts it.
void typeText(const Game& game, const std::string& text) {
    for (const wchar_t ch : wide(text)) {
        const SHORT vk = VkKeyScanW(ch);
        PostMessageW(game.focused(), WM_CHAR, ch, keyBits(static_cast<UINT>(vk & 0xFF), false, false));
        game.settle();
    }
}

int menuCommand(std::string_view item) {
    int command = kMenuBase;
    for (const pilvo::Menu& menu : pilvo::kMenus) {
        for (const pilvo::MenuItem& entry : menu.items) {
            if (entry.name == item) return command;
            ++command;
        }
    }
    return 0;
}

bool isField(std::string_view name) {
    for (const char* field : kFields) {
        if (name == field) return true;
    }
    return false;
}

// One line of a script; false for a line it cannot play.
bool playLine(Game& game, const std::string& action, const std::string& target, const std::string& rest) {
    if (action == "pick" && target.size() == 4 && target.starts_with("Bet")) {
        HWND list = game.control(target);
        clickMiddle(list);
        game.settle();
        // The entry is clicked in the list the click opened: the list closes on it and tells its
        // window the pick, as it does for the player's click.
        SendMessageW(list, CB_SHOWDROPDOWN, FALSE, 0);
        SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(std::stoi(rest)), 0);
        PostMessageW(game.window(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELENDOK), reinterpret_cast<LPARAM>(list));
    } else if (action == "type" && isField(target)) {
        HWND field = game.control(target);
        click(field, 3, 3);
        game.settle();
        // The whole text selected, as a drag across it leaves it, and typed over.
        SendMessageW(field, EM_SETSEL, 0, -1);
        typeText(game, rest);
    } else if (action == "click" && target == "Button1") {
        clickMiddle(game.control(target));
    } else if (action == "click" && target.starts_with("Dice")) {
        clickMiddle(game.control(target));
    } else if (action == "click" && target.find('-') != std::string::npos) {
        const std::string field = target.substr(0, target.find('-'));
        HWND buttons = game.spinButtons(field);
        if (!buttons) return false;
        RECT box{};
        GetClientRect(buttons, &box);
        click(buttons, box.right / 2, target.ends_with("-up") ? box.bottom / 4 : box.bottom * 3 / 4);
    } else if (action == "key") {
        HWND focus = game.focused();
        if (target == "alt+t") pressKey(focus, 'T', true);
        else if (target == "up") pressKey(focus, VK_UP);
        else if (target == "down") pressKey(focus, VK_DOWN);
        else if (target == "home") pressKey(focus, VK_HOME);
        else if (target == "end") pressKey(focus, VK_END);
        else if (target == "tab") pressKey(focus, VK_TAB);
        else if (target.size() == 1 && target[0] >= '1' && target[0] <= '3') typeText(game, target);
        else return false;
    } else if (action == "menu" && menuCommand(target) != 0) {
        PostMessageW(game.window(), WM_COMMAND, MAKEWPARAM(menuCommand(target), 0), 0);
    } else if (action == "close") {
        PostMessageW(game.window(), WM_CLOSE, 0, 0);
    } else {
        return false;
    }
    return true;
}

// What the window tells a screen reader: each time its live region says it has news, the region's
// name. The news is read once the hook has returned, as reading it pumps messages, and before the
// next move, which may tell more.
std::vector<HWND> heard;

void CALLBACK heardNews(HWINEVENTHOOK, DWORD, HWND region, LONG object, LONG, DWORD, DWORD) {
    if (object == OBJID_CLIENT) heard.push_back(region);
}

void tellHeard() {
    const std::vector<HWND> regions = std::exchange(heard, {});
    for (HWND region : regions) std::cout << "told: " << accessibleOf(region).name << "\n";
}

int play(Game& game, const char* scriptFile) {
    std::ifstream script(scriptFile);
    if (!script) Game::fail("cannot read the script");
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string action, target, rest;
        words >> action >> target;
        std::getline(words >> std::ws, rest);
        std::cout << "== " << line << "\n";
        if (action == "seed") {
            printWindow(game);
            continue;
        }
        if (action == "where") {
            const int id = GetDlgCtrlID(game.focused()) - kControlBase;
            const bool ours = id >= 0 && id < static_cast<int>(pilvo::kControls.size());
            std::cout << "focus: " << (ours ? pilvo::kControls[static_cast<std::size_t>(id)].name : "none") << "\n";
            continue;
        }
        if (action == "pause") {
            std::cout.flush();
            Sleep(static_cast<DWORD>(std::stoul(target)));
            continue;
        }
        if (!playLine(game, action, target, rest)) {
            std::cerr << scriptFile << ":" << number << ": cannot play '" << line << "'\n";
            return 1;
        }
        closeMessages(game);
        if (game.ended(300)) {
            std::cout << "terminated\n";
            return 0;
        }
        if (game.find(L"PilvoDiceHelp")) std::cout << "help shown\n";
        printWindow(game);
    }
    return 0;
}

// Help Topics from the menu; the words typed into the search, the first topic found opened by
// Enter: the topics found and the opened page's first lines.
int help(Game& game, const std::string& words) {
    PostMessageW(game.window(), WM_COMMAND, MAKEWPARAM(menuCommand("Rules1"), 0), 0);
    game.settle();
    HWND viewer = game.find(L"PilvoDiceHelp");
    if (!viewer) Game::fail("Help Topics opened no window");
    std::cout << "window: " << textOf(viewer) << "\n";
    HWND edit = GetDlgItem(viewer, kHelpSearchEdit);
    for (const wchar_t ch : wide(words)) PostMessageW(edit, WM_CHAR, ch, 1);
    game.settle();
    HWND results = GetDlgItem(viewer, kHelpResults);
    const auto count = static_cast<int>(SendMessageW(results, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t title[256] = {};
        SendMessageW(results, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(title));
        std::cout << "found: " << narrow(title) << "\n";
    }
    pressKey(edit, VK_RETURN);
    game.settle();
    std::istringstream page(textOf(GetDlgItem(viewer, kHelpPage)));
    std::string line;
    for (int n = 0; n < 3 && std::getline(page, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::cout << "page: " << line << "\n";
        ++n;
    }
    return 0;
}

// Every control as the accessibility interface names it, with its description, role and value.
int names(Game& game) {
    for (const pilvo::Control& c : pilvo::kControls) {
        if (c.kind == pilvo::ControlKind::Label) continue;
        const Accessible told = accessibleOf(game.control(c.name));
        std::cout << c.name << ": name \"" << told.name << "\" role " << told.role << " description \""
                  << told.description << "\" value \"" << told.value << "\"\n";
    }
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_driver PROGRAM play SCRIPT | help WORDS | names\n");
        return 2;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    Game game(argv[1]);
    const std::wstring mode = argv[2];
    int status = 2;
    if (mode == L"play" && argc == 4) status = play(game, narrow(argv[3]).c_str());
    if (mode == L"help" && argc == 4) status = help(game, narrow(argv[3]));
    if (mode == L"names") status = names(game);
    if (mode == L"tell" && argc == 4) {
        SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr, heardNews,
                        game.process(), 0, WINEVENT_OUTOFCONTEXT);
        quietWindow = listening = true;
        status = play(game, narrow(argv[3]).c_str());
    }
    std::cout.flush();
    CoUninitialize();
    return status;
}
