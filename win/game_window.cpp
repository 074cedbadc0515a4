// The window builds its controls from the game's table of them and hands what the player does in
// them to the door; window_drawing.cpp draws the door's steps into them.
#include "game_window.h"

#include <commctrl.h>
#include <oleacc.h>

#include <utility>

#include "control_places.h"
#include "dpi.h"
#include "menu_table.h"
#include "messages.h"
#include "sheet_rules.h"
#include "wide.h"
#include "window_table.h"

namespace win {
namespace {

constexpr wchar_t kWindowClass[] = L"PilvoDiceWindow";
constexpr wchar_t kDieClass[] = L"PilvoDiceDie";
constexpr wchar_t kTitle[] = L"Pilvo Dice";
// Posted so that a move's message box opens once the move's handler (a menu command's, say) has
// returned to its caller.
constexpr UINT kShowMessage = WM_APP + 1;
// There is no sizing border and no maximize box, so the player cannot change the size placeWindow
// gives. placeWindow computes the frame from this same style.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// The up-down buttons' width beside a field's edit box, in the table's pixels.
constexpr int kSpinButtonWidth = 16;
constexpr int kListRows = 10;

// Null until WM_NCCREATE has stored the pointer, which is why windowProc tests it.
GameWindow* windowOf(HWND window) { return reinterpret_cast<GameWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA)); }

HWND makeChild(HWND parent, const wchar_t* windowClass, DWORD style, int id, DWORD extended = 0) {
    return CreateWindowExW(extended, windowClass, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

GameWindow::GameWindow(pilvo::GameDoor& door, std::function<void()> showHelp)
    : door_(door), showHelp_(std::move(showHelp)) {}

GameWindow::~GameWindow() {
    if (clientBrush_) DeleteObject(clientBrush_);
}

// The order matters: the scale is read from the window, build makes the controls that layout
// places, and the first step is drawn before the window is shown. The two classes are registered
// here and stay registered, so a second call in the same process would return false.
bool GameWindow::open(HINSTANCE instance, int show) {
    const pilvo::Rgb green = pilvo::kClientColour;
    clientBrush_ = CreateSolidBrush(RGB(green.red, green.green, green.blue));
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                        GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = clientBrush_;
    windowClass.lpszClassName = kWindowClass;
    WNDCLASSEXW dieClass{};
    dieClass.cbSize = sizeof(dieClass);
    dieClass.lpfnWndProc = dieProc;
    dieClass.hInstance = instance;
    dieClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    dieClass.lpszClassName = kDieClass;
    if (!RegisterClassExW(&windowClass) || !RegisterClassExW(&dieClass)) return false;
    // The window starts with no size, because its scale is known only once it exists; placeWindow
    // sizes it later. The last argument hands this object to windowProc, which runs before the
    // call returns.
    window_ = CreateWindowExW(0, kWindowClass, kTitle, kWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr,
                              nullptr, instance, this);
    if (!window_) return false;
    dpi_ = dpiOf(window_);
    build();
    layout();
    placeWindow(true);
    play(pilvo::PlayerInput::show());
    ShowWindow(window_, show);
    UpdateWindow(window_);
    drawFocus(door_.view());
    return true;
}

// Each control of the game's table, in the table's order, which is also the order a screen
// reader walks them in.
void GameWindow::build() {
    for (std::size_t i = 0; i < pilvo::kControls.size(); ++i) {
        const pilvo::Control& c = pilvo::kControls[i];
        // The identifier carries the control's index in kControls: the third control gets 1002.
        // The 26 controls end at 1025, well below the up-down buttons' base of 2000.
        const int id = kControlBase + static_cast<int>(i);
        HWND control = nullptr;
        switch (c.kind) {
        case pilvo::ControlKind::Label: control = makeChild(window_, WC_STATICW, SS_LEFT | SS_NOPREFIX, id); break;
        case pilvo::ControlKind::Die:
            control = makeChild(window_, kDieClass, 0, id);
            // The die's user data points at its slot in dice_, so a name ending in 1 gets slot 0.
            // The slot is a member of this object, which cannot be copied, so the address holds as
            // long as the object does.
            SetWindowLongPtrW(control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&dice_[numberIndex(c.name)]));
            SetWindowTextW(control, wide(pilvo::tr(c.hint)).c_str());
            accessibility_.expose(control, true);
            accessibility_.setName(control, std::string(pilvo::tr(c.hint)));
            break;
        case pilvo::ControlKind::List:
            control = makeChild(window_, WC_COMBOBOXW,
                                CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP, id);
            break;
        case pilvo::ControlKind::Field: {
            control = makeChild(window_, WC_EDITW, ES_AUTOHSCROLL | WS_TABSTOP, id, WS_EX_CLIENTEDGE);
            SendMessageW(control, EM_SETLIMITTEXT, pilvo::SpinField::kLongestText, 0);
            const std::size_t field = fieldIndex(c.name);
            // The buttons get no buddy window, so Windows does not write their position into the
            // edit box.
            HWND buttons = makeChild(window_, UPDOWN_CLASSW, UDS_NOTHOUSANDS, kSpinButtonBase + static_cast<int>(field));
            // Held in the middle of a range that never moves, both arrows stay open; each press is
            // the game's step, whose value the field shows.
            SendMessageW(buttons, UDM_SETRANGE32, 0, 2);
            SendMessageW(buttons, UDM_SETPOS32, 0, 1);
            spinButtons_[field] = buttons;
            break;
        }
        case pilvo::ControlKind::Button: control = makeChild(window_, WC_BUTTONW, BS_PUSHBUTTON | WS_TABSTOP, id); break;
        case pilvo::ControlKind::StatusLine:
            // Left to itself a status bar moves to the bottom of its parent and takes its width;
            // these styles make it keep the rectangle that layout gives it.
            control = makeChild(window_, STATUSCLASSNAMEW, CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER, id);
            accessibility_.setLiveRegion(control);
            break;
        }
        if (c.kind != pilvo::ControlKind::Label && c.kind != pilvo::ControlKind::Die) accessibility_.expose(control);
        // Stored at the control's index in kControls, which controlAt and controlWindow rely on to
        // go from a window to its control and back.
        controls_[i] = control;
    }
    for (HWND buttons : spinButtons_) accessibility_.expose(buttons);
    buildMenu();
    buildTooltips();
}

void GameWindow::buildMenu() {
    menu_ = CreateMenu();
    int command = kMenuBase;
    for (const pilvo::Menu& menu : pilvo::kMenus) {
        HMENU popup = CreatePopupMenu();
        for (const pilvo::MenuItem& item : menu.items) {
            const bool separator = item.command == nullptr;
            const std::wstring caption = item.caption.empty() ? L"" : wide(pilvo::tr(item.caption));
            // A separator uses up a number too, so a command less kMenuBase is the item's place in
            // the list from menuItems. If the first menu has five entries, one of them a
            // separator, they take 3000 to 3004 and the second menu starts at 3005.
            AppendMenuW(popup, separator ? MF_SEPARATOR : MF_STRING, static_cast<UINT_PTR>(command++),
                        separator ? nullptr : caption.c_str());
        }
        // The popup now belongs to menu_, and menu_ to the window once SetMenu has run, so Windows
        // destroys them with the window and nothing here does.
        AppendMenuW(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), wide(pilvo::tr(menu.caption)).c_str());
    }
    SetMenu(window_, menu_);
}

// Each hint shows as its control's tooltip, on a field's buttons too.
void GameWindow::buildTooltips() {
    tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    // With TTF_IDISHWND the tool is the control's whole window, and TTF_SUBCLASS lets the tooltip
    // see that window's mouse messages by itself, so no message loop has to relay them. The text
    // is only read, and the cast is there because the structure has no const pointer.
    const auto add = [this](HWND control, const std::wstring& text) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(control);
        tool.lpszText = const_cast<wchar_t*>(text.c_str());
        SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    };
    for (std::size_t i = 0; i < pilvo::kControls.size(); ++i) {
        const pilvo::Control& c = pilvo::kControls[i];
        if (c.hint.empty()) continue;
        const std::wstring hint = wide(pilvo::tr(c.hint));
        add(controls_[i], hint);
        if (c.kind == pilvo::ControlKind::Field) add(spinButtons_[fieldIndex(c.name)], hint);
    }
}

// Every control at its place in the table, at the window's scale; the labels where the game fits
// them.
void GameWindow::layout() {
    // Runs when the window opens and again when its scale changes, so every size here comes from
    // dpi_, which must be set first. The fonts are made before the loop that hands them out.
    fonts_.make(dpi_);
    for (std::size_t i = 0; i < pilvo::kControls.size(); ++i) {
        const pilvo::Control& c = pilvo::kControls[i];
        HWND control = controls_[i];
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(c.kind == pilvo::ControlKind::Label ? fonts_.bold()
                                                                                                    : fonts_.plain()),
                     TRUE);
        int width = scaled(c.width), height = scaled(c.height);
        if (c.kind == pilvo::ControlKind::Label) continue;
        if (c.kind == pilvo::ControlKind::List) {
            // The item height -1 means the closed part of the list, less its two borders and two
            // pixels. Item 0 sets the rows of the dropped list: 15 pixels at 96 dots per inch, and
            // 23 at 144, as MulDiv rounds 22.5 up.
            const int row = scaled(c.height) - 2 * GetSystemMetrics(SM_CYEDGE) - 2;
            SendMessageW(control, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), row);
            SendMessageW(control, CB_SETITEMHEIGHT, 0, MulDiv(15, static_cast<int>(dpi_), 96));
            // A combo box's window height includes its dropped list, so ten rows and two pixels
            // are added. At 96 dots per inch that is 152 more than the table's height.
            height = scaled(c.height) + kListRows * MulDiv(15, static_cast<int>(dpi_), 96) + 2;
        }
        if (c.kind == pilvo::ControlKind::Field) {
            // The buttons take their width from the field's right end, so both together fill the
            // table's rectangle. At 96 dots per inch a field 60 wide becomes an edit box of 44
            // with buttons of 16 beside it.
            const int buttons = scaled(kSpinButtonWidth);
            width -= buttons;
            SetWindowPos(spinButtons_[fieldIndex(c.name)], nullptr, scaled(c.left) + width, scaled(c.top), buttons,
                         height, SWP_NOZORDER | SWP_NOACTIVATE);
        }
        SetWindowPos(control, nullptr, scaled(c.left), scaled(c.top), width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (HWND status = controls_[static_cast<std::size_t>(pilvo::controlId("Stat"))]) {
        // A right edge of -1 lets the single part run to the end of the status bar.
        int whole = -1;
        SendMessageW(status, SB_SETPARTS, 1, reinterpret_cast<LPARAM>(&whole));
    }
    // What was remembered of the texts at the earlier fonts and scale is dropped.
    labelCaptions_ = {};
    closedTexts_ = {};
}

// The window's client area is the table's, at the window's scale.
void GameWindow::placeWindow(bool centre) {
    RECT frame{0, 0, scaled(pilvo::kClientWidth), scaled(pilvo::kClientHeight)};
    // The flag for a menu must be true, or the frame would lack the menu bar's height and the
    // client area would come out too short.
    adjustForDpi(frame, kWindowStyle, true, dpi_);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    if (!centre) {
        SetWindowPos(window_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor);
    // The work area leaves out the taskbar. A window 800 wide on an area from 0 to 1920 gets its
    // left edge at 560.
    const RECT& area = monitor.rcWork;
    SetWindowPos(window_, nullptr, area.left + (area.right - area.left - width) / 2,
                 area.top + (area.bottom - area.top - height) / 2, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

int GameWindow::controlAt(HWND control) const {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        // A null handle must not match, because slots are still null while build is filling them.
        // A field's up-down buttons are not in controls_, so they give -1.
        if (controls_[i] == control && control) return static_cast<int>(i);
    }
    return -1;
}

HWND GameWindow::focusTarget(int id) const { return id < 0 ? nullptr : controlWindow(id); }

std::string GameWindow::nameOf(int id) const { return std::string(pilvo::kControls[static_cast<std::size_t>(id)].name); }

void GameWindow::play(const pilvo::PlayerInput& move) {
    // What the window does while it draws is its drawing, not the player's.
    if (drawing_) return;
    present(door_.play(move));
}

// The first step now; a message stays open until the player closes it, which shows the next.
void GameWindow::present(const pilvo::Outcome& outcome) {
    if (outcome.help && showHelp_) showHelp_();
    if (!outcome.openMenu.empty()) openMenu(outcome.openMenu);
    // With no step there is nothing to draw, but the outcome may still end the program.
    if (outcome.steps.empty()) {
        if (outcome.quits) DestroyWindow(window_);
        return;
    }
    const pilvo::Step& step = outcome.steps.front();
    draw(step);
    if (!step.message.empty()) {
        // A message holds back the quitting as well: this returns before the window is destroyed,
        // and the outcome of closing the message then decides. Only the first step is drawn, since
        // closing the message is itself a move that brings the next.
        pendingMessage_ = step.message;
        PostMessageW(window_, kShowMessage, 0, 0);
        return;
    }
    if (outcome.quits) DestroyWindow(window_);
}

// Windows' own message box, closed as the game's move.
void GameWindow::showMessage() {
    if (pendingMessage_.empty()) return;
    // The text is taken out before the box opens, because MessageBoxW runs a message loop of its
    // own. A second kShowMessage handled in that loop finds nothing pending and opens no second
    // box.
    const std::wstring text = wide(std::exchange(pendingMessage_, {}));
    MessageBoxW(window_, text.c_str(), kTitle, MB_OK);
    play(pilvo::PlayerInput::closeMessage());
}

// The menu a key opens, as its access letter opens it in the menu bar.
void GameWindow::openMenu(std::string_view name) {
    for (const pilvo::Menu& menu : pilvo::kMenus) {
        if (menu.name != name) continue;
        const std::wstring letter = wide(pilvo::accessLetter(pilvo::tr(menu.caption)));
        // Posted rather than sent, because an open menu runs its own loop and would hold up the
        // handler that asked for it. A caption without an access letter opens nothing.
        if (!letter.empty()) PostMessageW(window_, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(letter[0]));
    }
}

LRESULT CALLBACK GameWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<GameWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        // Set here because messages reach handle while CreateWindowExW is still running, and it
        // passes window_ on to DefWindowProcW. The few messages that come before WM_NCCREATE find
        // no object and get the default handling.
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        enableNonClientScaling(window);
    }
    GameWindow* self = windowOf(window);
    return self ? self->handle(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT GameWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        command(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_NOTIFY:
        // For an up-down button about to move, a TRUE answer stops the move and so keeps its
        // position in the middle of its range.
        if (notify(*reinterpret_cast<const NMHDR*>(lParam))) return TRUE;
        break;
    case WM_CTLCOLORSTATIC: {
        // The labels stand on the window's green; a closed field keeps the system's colours.
        const int id = controlAt(reinterpret_cast<HWND>(lParam));
        if (id < 0 || pilvo::kControls[static_cast<std::size_t>(id)].kind != pilvo::ControlKind::Label) break;
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<LRESULT>(clientBrush_);
    }
    case WM_DRAWITEM: drawListItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    // Windows asks this while a list is being created, before build has stored its window in
    // controls_, so controlAt cannot find the list yet.
    case WM_MEASUREITEM: measureListItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)); return TRUE;
    case kShowMessage: showMessage(); return 0;
    case WM_ACTIVATE:
        // The window hands the keyboard back to the game's control itself, as a dialog does.
        if (LOWORD(wParam) != WA_INACTIVE) {
            drawFocus(door_.view());
            // The held news is emptied as it is told, so the next activation does not repeat it.
            if (!heldNews_.empty()) accessibility_.notify(window_, std::exchange(heldNews_, {}));
        }
        return 0;
    case WM_DPICHANGED: {
        // The new scale comes first, since layout and placeWindow both compute with it. The
        // suggested rectangle sets where the window goes, and placeWindow then corrects its size
        // so that the client area fits the table.
        dpi_ = HIWORD(wParam);
        layout();
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        placeWindow(false);
        // The step on show is drawn again because layout leaves the labels unplaced and has
        // dropped the remembered texts. Its announcement is cleared so that a change of scale is
        // not read out as news.
        pilvo::Step step = door_.shown();
        step.view.announce.clear();
        draw(step);
        return 0;
    }
    case WM_DESTROY:
        // A parent gets WM_DESTROY before its children are destroyed, so these handles are still
        // valid.
        for (HWND control : controls_) accessibility_.forget(control);
        PostQuitMessage(0);
        return 0;
    default: break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

// A die is a button of the game's own: it draws its face and says when it is clicked.
LRESULT CALLBACK GameWindow::dieProc(HWND die, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        // The object is found through the parent, because the die's own user data holds its
        // DieShown slot and not the window object.
        if (GameWindow* self = windowOf(GetParent(die))) self->paintDie(die);
        return 0;
    case WM_ERASEBKGND: return TRUE;

    case WM_LBUTTONUP: {
        RECT box{};
        GetClientRect(die, &box);
        // The coordinates are signed: a low word of 65531 means -5, left of the die, and without
        // the cast it would read as far to the right.
        const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        // A release inside the die is sent as the WM_COMMAND a standard button would send, so
        // handle needs no case of its own for dice.
        if (PtInRect(&box, at))
            SendMessageW(GetParent(die), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(die), BN_CLICKED),
                         reinterpret_cast<LPARAM>(die));
        return 0;
    }
    default: return DefWindowProcW(die, message, wParam, lParam);
    }
}

}  // namespace win
