// The help window's controls are Windows' own: a tab control over a list (and above the index and
// the search an edit box to type in) and a read-only edit box for the topic.
#include "help_window.h"

#include <commctrl.h>

#include <utility>

#include "dpi.h"
#include "messages.h"
#include "wide.h"

namespace win {
namespace {

constexpr wchar_t kClass[] = L"PilvoDiceHelp";
// Sizes at 96 DPI, scaled by dpi / 96 where they are used; at 144 DPI the 300 wide list becomes
// 450 pixels.
constexpr int kWidth = 860, kHeight = 580, kListWidth = 300, kMargin = 8, kPromptHeight = 30, kEditHeight = 22;

std::wstring uiText(const char* english) { return wide(pilvo::tr(english)); }

// Controls start with no size, since layout() places them, and stay hidden unless the style has
// WS_VISIBLE, since showTab() reveals them. For a child window the menu argument carries its
// identifier, which control() looks up.
HWND child(HWND parent, const wchar_t* windowClass, DWORD style, int id, DWORD extended = 0,
           const std::wstring& text = {}) {
    return CreateWindowExW(extended, windowClass, text.c_str(), WS_CHILD | style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

HelpWindow::HelpWindow(std::wstring contentsFile, std::string language)
    : contentsFile_(std::move(contentsFile)), language_(std::move(language)) {}

// The window goes before the font because its controls draw with that font until they are
// destroyed.
HelpWindow::~HelpWindow() {
    if (window_) DestroyWindow(window_);
    if (font_) DeleteObject(font_);
}

// Builds the window on the first call and shows the same one afterwards, as closing only hides it.
// The owner therefore counts only when the window is built, and a call after a failed load tries
// the load again.
bool HelpWindow::present(HWND owner) {
    if (!window_ && !build(owner)) return false;
    ShowWindow(window_, IsIconic(window_) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(window_);
    return true;
}

// Loads the topics before making anything, so unreadable contents leave window_ null. After that
// come the frame, the font, the controls, their rows and the first topic, in that order, as each
// step uses the one before.
bool HelpWindow::build(HWND owner) {
    if (!topics_.load(contentsFile_, language_)) return false;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(1));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kClass;
    // The result is not checked: registering a class a second time fails, yet CreateWindowExW
    // still finds the first registration.
    RegisterClassExW(&windowClass);
    window_ = CreateWindowExW(0, kClass, uiText("Help Topics").c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                              CW_USEDEFAULT, CW_USEDEFAULT, kWidth, kHeight, owner, nullptr, windowClass.hInstance, this);
    if (!window_) return false;
    const UINT dpi = dpiOf(window_);
    // The DPI is known only once the window stands on a monitor, so it is resized after creation:
    // at 144 DPI, 860 by 580 becomes 1290 by 870.
    SetWindowPos(window_, nullptr, 0, 0, MulDiv(kWidth, static_cast<int>(dpi), 96), MulDiv(kHeight, static_cast<int>(dpi), 96),
                 SWP_NOMOVE | SWP_NOZORDER);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    // A negative height asks for the height of the characters without the internal leading; at 144
    // DPI it is -18.
    metrics.lfMessageFont.lfHeight = -MulDiv(12, static_cast<int>(dpi), 96);
    font_ = CreateFontIndirectW(&metrics.lfMessageFont);

    // Creation order is also the order Tab walks through the controls, so moving one of these
    // calls changes the keyboard order.
    HWND tabs = child(window_, WC_TABCONTROLW, WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, kTabs);
    for (const char* caption : {pilvo::N_("&Contents"), pilvo::N_("&Index"), pilvo::N_("&Search")}) {
        std::wstring text = uiText(caption);
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = text.data();
        // Inserting at the current count appends, which gives the tabs the numbers 0, 1 and 2 that
        // showTab() expects.
        SendMessageW(tabs, TCM_INSERTITEMW, static_cast<WPARAM>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0)),
                     reinterpret_cast<LPARAM>(&item));
    }
    // No LBS_SORT: rows must keep the order they are added in, because showSelected() turns row
    // numbers back into topics. LBS_NOTIFY makes the lists report a changed selection to the
    // window.
    constexpr DWORD kList = WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
    child(window_, WC_LISTBOXW, kList, kContents, WS_EX_CLIENTEDGE, uiText("Contents"));
    // The letter after & moves the focus to the next control that can take it, so each prompt has
    // to be created just before its edit box.
    child(window_, WC_STATICW, 0, kIndexPrompt, 0, uiText("&Type the first letters of the word you are looking for:"));
    child(window_, WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL, kIndexEdit, WS_EX_CLIENTEDGE);
    child(window_, WC_LISTBOXW, kList, kIndex, WS_EX_CLIENTEDGE, uiText("Index"));
    child(window_, WC_STATICW, 0, kSearchPrompt, 0, uiText("&Type the words to search for:"));
    child(window_, WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL, kSearchEdit, WS_EX_CLIENTEDGE);
    child(window_, WC_LISTBOXW, kList, kResults, WS_EX_CLIENTEDGE, uiText("Topics found"));
    child(window_, WC_EDITW, WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
          kPage, WS_EX_CLIENTEDGE, uiText("Help topic"));
    for (HWND c = GetWindow(window_, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    for (const HelpTopic& topic : topics_.topics())
        SendMessageW(control(kContents), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(topic.title.c_str()));
    fillIndex();
    // Any WM_SIZE so far came before the controls existed, so they get their first places here.
    layout();
    showTab(0);
    if (!topics_.topics().empty()) {
        // Selecting by message sends no LBN_SELCHANGE, so the topic has to be shown by a call of
        // its own.
        SendMessageW(control(kContents), LB_SETCURSEL, 0, 0);
        showTopic(0);
    }
    return true;
}

// Keeps the entries in index_ in step with the list's rows, since a row's topic is looked up
// there. It appends without clearing, so it suits a single call on an empty list.
void HelpWindow::fillIndex() {
    index_ = topics_.index();
    for (const IndexEntry& entry : index_)
        SendMessageW(control(kIndex), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.text.c_str()));
}

// Places the controls of all three tabs, hidden ones too, so switching tabs needs no new layout.
// At 96 DPI the page starts at 2 * 8 + 300 = 316.
void HelpWindow::layout() {
    RECT client{};
    GetClientRect(window_, &client);
    const UINT dpi = dpiOf(window_);
    const auto s = [dpi](int pixels) { return MulDiv(pixels, static_cast<int>(dpi), 96); };
    const int listWidth = s(kListWidth), margin = s(kMargin);
    MoveWindow(control(kTabs), margin, margin, listWidth, client.bottom - 2 * margin, TRUE);
    RECT inside{margin, margin, margin + listWidth, client.bottom - margin};
    // Shrinks the tab control's rectangle to the area below its tabs. The lists are siblings of
    // the tab control, not its children, so the result is already in the coordinates MoveWindow
    // needs.
    TabCtrl_AdjustRect(control(kTabs), FALSE, &inside);
    const int width = inside.right - inside.left;
    MoveWindow(control(kContents), inside.left, inside.top, width, inside.bottom - inside.top, TRUE);
    for (const auto& [prompt, edit, list] : {std::tuple{kIndexPrompt, kIndexEdit, kIndex},
                                            std::tuple{kSearchPrompt, kSearchEdit, kResults}}) {
        int top = inside.top;
        MoveWindow(control(prompt), inside.left, top, width, s(kPromptHeight), TRUE);
        top += s(kPromptHeight);
        MoveWindow(control(edit), inside.left, top, width, s(kEditHeight), TRUE);
        // At 96 DPI the list starts 30 + 22 + 4 = 56 pixels below the top of the tab's area.
        top += s(kEditHeight) + s(4);
        MoveWindow(control(list), inside.left, top, width, inside.bottom - top, TRUE);
    }
    const int pageLeft = 2 * margin + listWidth;
    MoveWindow(control(kPage), pageLeft, margin, client.right - pageLeft - margin, client.bottom - 2 * margin, TRUE);
}

// Opening a tab puts the focus where the player types or picks.
void HelpWindow::showTab(int tab) {
    const std::vector<std::vector<Control>> pages{{kContents}, {kIndexPrompt, kIndexEdit, kIndex},
                                                  {kSearchPrompt, kSearchEdit, kResults}};
    for (std::size_t page = 0; page < pages.size(); ++page) {
        for (const Control id : pages[page]) ShowWindow(control(id), static_cast<int>(page) == tab ? SW_SHOW : SW_HIDE);
    }
    // Setting the tab by message sends no TCN_SELCHANGE, so this does not call showTab() again.
    SendMessageW(control(kTabs), TCM_SETCURSEL, static_cast<WPARAM>(tab), 0);
    const Control focus[] = {kContents, kIndexEdit, kSearchEdit};
    // While build() runs the window is still hidden and the focus stays where it is.
    if (tab >= 0 && tab < 3 && IsWindowVisible(window_)) SetFocus(control(focus[tab]));
}

// The first word that starts with what was typed.
void HelpWindow::jumpInIndex() {
    HWND edit = control(kIndexEdit);
    std::wstring typed(static_cast<std::size_t>(GetWindowTextLengthW(edit)), L'\0');
    // The count includes the closing NUL, which lands on the string's own terminator: four letters
    // need a count of 5.
    GetWindowTextW(edit, typed.data(), static_cast<int>(typed.size()) + 1);
    // Starting at -1 searches from the top row; the match is by prefix and ignores case.
    const auto found = SendMessageW(control(kIndex), LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(typed.c_str()));
    // Without a match the selection and the topic shown stay as they were.
    if (found == LB_ERR) return;
    SendMessageW(control(kIndex), LB_SETCURSEL, static_cast<WPARAM>(found), 0);
    SendMessageW(control(kIndex), LB_SETTOPINDEX, static_cast<WPARAM>(found), 0);
    showSelected(control(kIndex));
}

// Runs at each change of the search box and rebuilds the results from nothing. The page keeps its
// topic until a result is picked.
void HelpWindow::search() {
    HWND edit = control(kSearchEdit), results = control(kResults);
    std::wstring words(static_cast<std::size_t>(GetWindowTextLengthW(edit)), L'\0');
    GetWindowTextW(edit, words.data(), static_cast<int>(words.size()) + 1);
    SendMessageW(results, LB_RESETCONTENT, 0, 0);
    for (const int topic : topics_.search(words)) {
        const auto row = SendMessageW(results, LB_ADDSTRING, 0,
                                      reinterpret_cast<LPARAM>(topics_.topics()[static_cast<std::size_t>(topic)].title.c_str()));
        // A result's row number says nothing about its topic, so the topic's number travels with
        // the row.
        SendMessageW(results, LB_SETITEMDATA, static_cast<WPARAM>(row), topic);
    }
}

// Ignores a number out of range and the topic already shown, so picking that one again does not
// reset the page's scroll position. The contents list follows whichever list the topic came from.
void HelpWindow::showTopic(int topic) {
    if (topic < 0 || static_cast<std::size_t>(topic) >= topics_.topics().size() || topic == shown_) return;
    shown_ = topic;
    SetWindowTextW(control(kPage), topics_.topics()[static_cast<std::size_t>(topic)].text.c_str());
    SendMessageW(control(kContents), LB_SETCURSEL, static_cast<WPARAM>(topic), 0);
}

// Each list finds its topic differently: a contents row is the topic's number, an index row leads
// through index_, and a result carries the number as item data. LB_GETCURSEL gives -1 when nothing
// is selected.
void HelpWindow::showSelected(HWND list) {
    const auto row = static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0));
    if (row < 0) return;
    if (list == control(kContents)) showTopic(row);
    if (list == control(kIndex)) showTopic(index_[static_cast<std::size_t>(row)].topic);
    if (list == control(kResults)) showTopic(static_cast<int>(SendMessageW(list, LB_GETITEMDATA, static_cast<WPARAM>(row), 0)));
}

// Must see a message before it is dispatched. IsDialogMessageW dispatches what it takes, so after
// true the caller must not dispatch the message again.
bool HelpWindow::dialogMessage(MSG& msg) {
    if (!window_ || (msg.hwnd != window_ && !IsChild(window_, msg.hwnd))) return false;
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
        ShowWindow(window_, SW_HIDE);
        return true;
    }
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
        // Enter in the search box opens the first result; with no results it goes on to the
        // ordinary dialog handling.
        if (msg.hwnd == control(kSearchEdit) && SendMessageW(control(kResults), LB_GETCOUNT, 0, 0) > 0) {
            SendMessageW(control(kResults), LB_SETCURSEL, 0, 0);
            showSelected(control(kResults));
            return true;
        }
    }
    return IsDialogMessageW(window_, &msg) != FALSE;
}

LRESULT CALLBACK HelpWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // window_ is set here because messages reach handle() before CreateWindowExW returns. Those
    // that arrive even before WM_NCCREATE find no object and get the default handling.
    if (message == WM_NCCREATE) {
        auto* self = static_cast<HelpWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        enableNonClientScaling(window);
    }
    auto* self = reinterpret_cast<HelpWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self ? self->handle(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT HelpWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE: layout(); return 0;
    // Hiding instead of destroying keeps window_ valid, and with it the topic and the search for
    // the next present().
    case WM_CLOSE: ShowWindow(window_, SW_HIDE); return 0;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->idFrom == kTabs && header->code == TCN_SELCHANGE)
            showTab(static_cast<int>(SendMessageW(control(kTabs), TCM_GETCURSEL, 0, 0)));
        return 0;
    }
    case WM_COMMAND: {
        // Enter handled by the dialog keys can arrive as IDOK, which equals kTabs, but with
        // notification 0, so none of these branches takes it.
        const int id = LOWORD(wParam), notification = HIWORD(wParam);
        if (id == kIndexEdit && notification == EN_CHANGE) jumpInIndex();
        if (id == kSearchEdit && notification == EN_CHANGE) search();
        if ((id == kContents || id == kIndex || id == kResults) && notification == LBN_SELCHANGE)
            showSelected(reinterpret_cast<HWND>(lParam));
        return 0;
    }
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        // A changed size brings WM_SIZE, and so layout() at the new DPI.
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    default: return DefWindowProcW(window_, message, wParam, lParam);
    }
}

}  // namespace win
