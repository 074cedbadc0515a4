// Drawing a step of the door: each control is given what the view says it shows, and only what
// changed since it was last drawn is touched.
#include "game_window.h"

#include <commctrl.h>

#include <algorithm>

#include "die_painter.h"
#include "menu_table.h"
#include "messages.h"
#include "sheet_rules.h"
#include "text_fit.h"
#include "wide.h"
#include "window_table.h"

namespace win {
namespace {

std::wstring textOf(HWND control) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)), L'\0');
    GetWindowTextW(control, text.data(), static_cast<int>(text.size()) + 1);
    return text;
}

void setText(HWND control, const std::wstring& text) {
    if (textOf(control) != text) SetWindowTextW(control, text.c_str());
}

// A label's lines as a static control breaks them.
std::wstring withLineBreaks(const std::string& text) {
    std::wstring out;
    for (const wchar_t ch : wide(text)) {
        if (ch == L'\n') out += L'\r';
        out += ch;
    }
    return out;
}

// Whether the control itself is shown, also while its window is not yet.
bool shownItself(HWND control) { return (GetWindowLongPtrW(control, GWL_STYLE) & WS_VISIBLE) != 0; }

void showOpen(HWND control, bool enabled, bool visible) {
    if (!IsWindowEnabled(control) != !enabled) EnableWindow(control, enabled);
    if (shownItself(control) != visible) ShowWindow(control, visible ? SW_SHOWNA : SW_HIDE);
}

struct Columns {
    std::wstring name, rate;
};

// An entry's kind and its rate, which the open list lines up in a column of their own.
Columns columnsOf(const std::wstring& entry) {
    const std::size_t blank = entry.find_last_of(L' ');
    if (blank == std::wstring::npos) return {entry, {}};
    std::wstring name = entry.substr(0, blank);
    name.erase(name.find_last_not_of(L' ') + 1);
    return {name, entry.substr(blank + 1)};
}

int widthIn(HDC dc, const std::wstring& text) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

std::wstring itemText(HWND list, int item) {
    const auto length = SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(item), 0);
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(text.data()));
    return text;
}

}  // namespace

void GameWindow::draw(const pilvo::Step& step) {
    drawing_ = true;
    const pilvo::SheetView& view = step.view;
    // A field's new text is told while the field still has the focus, as it is left and clamped;
    // then the focus leaves a control before it closes, as a disabled control would drop it.
    drawFields(view, true);
    drawFocus(view);
    drawLabels(view, false);
    drawDice(view);
    drawLists(view);
    drawFields(view, false);
    drawButton(view);
    drawStatus(view);
    drawMenu(view);
    if (view.tooltips != tooltipsOn_) {
        tooltipsOn_ = view.tooltips;
        SendMessageW(tooltips_, TTM_ACTIVATE, view.tooltips, 0);
    }
    drawFocus(view);
    drawing_ = false;
    if (!view.announce.empty()) announce(view.announce, !step.message.empty());
}

// The focus where the view puts it, or on the window itself for none; a control that is not open
// yet takes it once it is. While another window of the program is in front, the focus waits until
// this one is active again.
void GameWindow::drawFocus(const pilvo::SheetView& view) {
    if (GetActiveWindow() != window_) return;
    HWND target = focusTarget(view.focus);
    HWND held = GetFocus();
    if (target && target == held) return;
    if (target && IsWindowEnabled(target) && shownItself(target)) {
        SetFocus(target);
    } else if (held != window_) {
        SetFocus(window_);
    }
}

// The labels' texts, fitted by the game into their rooms when one of them changed.
void GameWindow::drawLabels(const pilvo::SheetView& view, bool refit) {
    bool relabelled = refit;
    for (std::size_t i = 0; i < pilvo::kLabels.size(); ++i) {
        const pilvo::LabelModel& label = view.labels[i];
        relabelled |= label.caption != labelCaptions_[i];
        showOpen(controlWindow(pilvo::controlId(pilvo::kLabels[i])), label.enabled, label.visible);
    }
    if (!relabelled) return;
    const GdiMeasure measure(fonts_.bold(), dpi_);
    const auto fits = pilvo::fitLabels(view.labels, measure, fonts_.labelLineHeight());
    for (std::size_t i = 0; i < pilvo::kLabels.size(); ++i) {
        labelCaptions_[i] = view.labels[i].caption;
        HWND label = controlWindow(pilvo::controlId(pilvo::kLabels[i]));
        setText(label, withLineBreaks(fits[i].text));
        // A pixel to spare at the right, as the font's widths at this scale round each on its own.
        SetWindowPos(label, nullptr, scaled(fits[i].left), scaled(fits[i].top), scaled(fits[i].width) + scaled(2),
                     scaled(fits[i].height), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    InvalidateRect(window_, nullptr, TRUE);
}

void GameWindow::drawDice(const pilvo::SheetView& view) {
    for (std::size_t n = 0; n < dice_.size(); ++n) {
        const pilvo::DieModel& model = view.dice[n];
        HWND die = controlWindow(pilvo::controlId(pilvo::kDice[n]));
        if (dice_[n].face != model.face || !(dice_[n].colour == model.colour)) {
            dice_[n].face = model.face;
            dice_[n].colour = model.colour;
            InvalidateRect(die, nullptr, FALSE);
        }
        showOpen(die, model.enabled, true);
        accessibility_.setDescription(die, model.description);
    }
}

// New rates change the entries' texts in place, so that a screen reader is not told of a list
// emptied and filled again.
void GameWindow::drawLists(const pilvo::SheetView& view) {
    for (std::size_t c = 0; c < view.lists.size(); ++c) {
        const pilvo::ListModel& model = view.lists[c];
        const auto id = static_cast<std::size_t>(pilvo::controlId(pilvo::kLists[c]));
        HWND list = controls_[id];
        const auto count = static_cast<std::size_t>(SendMessageW(list, CB_GETCOUNT, 0, 0));
        if (count != model.items.size()) SendMessageW(list, CB_RESETCONTENT, 0, 0);
        for (std::size_t i = 0; i < model.items.size(); ++i) {
            const std::wstring entry = wide(model.items[i]);
            if (count == model.items.size() && itemText(list, static_cast<int>(i)) == entry) continue;
            if (count == model.items.size()) SendMessageW(list, CB_DELETESTRING, i, 0);
            SendMessageW(list, CB_INSERTSTRING, count == model.items.size() ? i : static_cast<WPARAM>(-1),
                         reinterpret_cast<LPARAM>(entry.c_str()));
        }
        if (SendMessageW(list, CB_GETCURSEL, 0, 0) != model.selected)
            SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(model.selected), 0);
        const std::string entry =
            model.selected >= 0 && static_cast<std::size_t>(model.selected) < model.items.size()
                ? model.items[static_cast<std::size_t>(model.selected)]
                : std::string();
        COMBOBOXINFO info{};
        info.cbSize = sizeof(info);
        GetComboBoxInfo(list, &info);
        const double room = (info.rcItem.right - info.rcItem.left - scaled(4)) * 96.0 / dpi_;
        const GdiMeasure measure(fonts_.plain(), dpi_);
        const std::string closed = pilvo::closedListText(entry, room, room, measure);
        if (closed != closedTexts_[c]) {
            closedTexts_[c] = closed;
            InvalidateRect(list, nullptr, FALSE);
        }
        accessibility_.setName(list, model.name);
        accessibility_.setDescription(list, model.description);
        showOpen(list, model.enabled, model.visible);
    }
}

void GameWindow::drawFields(const pilvo::SheetView& view, bool textOnly) {
    for (std::size_t i = 0; i < view.fields.size(); ++i) {
        const pilvo::FieldView& field = view.fields[i];
        HWND edit = controlWindow(pilvo::controlId(pilvo::kSpinFields[i].first));
        setText(edit, wide(field.text));
        DWORD start = 0, end = 0;
        SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        if (std::min(field.anchor, field.caret) != start || std::max(field.anchor, field.caret) != end)
            SendMessageW(edit, EM_SETSEL, field.anchor, static_cast<LPARAM>(field.caret));
        if (textOnly) continue;
        accessibility_.setName(edit, field.name);
        accessibility_.setDescription(edit, field.description);
        accessibility_.setName(spinButtons_[i], field.name);
        showOpen(edit, field.enabled, field.visible);
        showOpen(spinButtons_[i], field.enabled, field.visible);
    }
}

void GameWindow::drawButton(const pilvo::SheetView& view) {
    HWND button = controlWindow(pilvo::controlId("Button1"));
    setText(button, wide(view.button.caption));
    showOpen(button, view.button.enabled, true);
}

void GameWindow::drawStatus(const pilvo::SheetView& view) {
    HWND status = controlWindow(pilvo::controlId("Stat"));
    const std::wstring text = wide(view.status);
    if (textOf(status) != text) {
        SendMessageW(status, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(text.c_str()));
        accessibility_.setName(status, view.status);
    }
}

// The levels' captions and check marks are the game's.
void GameWindow::drawMenu(const pilvo::SheetView& view) {
    int command = kMenuBase;
    std::size_t level = 0;
    for (const pilvo::Menu& menu : pilvo::kMenus) {
        for (const pilvo::MenuItem& item : menu.items) {
            const UINT id = static_cast<UINT>(command++);
            if (!item.level) continue;
            const pilvo::CheckItemModel& shown = view.levels[level++];
            const std::wstring caption = wide(shown.caption);
            std::wstring old(256, L'\0');
            old.resize(static_cast<std::size_t>(GetMenuStringW(menu_, id, old.data(), 256, MF_BYCOMMAND)));
            if (old != caption) ModifyMenuW(menu_, id, MF_BYCOMMAND | MF_STRING, id, caption.c_str());
            CheckMenuItem(menu_, id, MF_BYCOMMAND | (shown.checked ? MF_CHECKED : MF_UNCHECKED));
        }
    }
}

// A screen reader drops what a window tells while it is not the active one, as while a message box
// closes: that waits until the window is active again. What comes with a message is told at once,
// before the box takes the screen reader's attention.
void GameWindow::announce(const std::string& news, bool withMessage) {
    if (withMessage || GetActiveWindow() == window_) {
        accessibility_.notify(window_, news);
        return;
    }
    heldNews_ = heldNews_.empty() ? news : heldNews_ + ' ' + news;
}

// Drawn off screen first, so that it never flickers.
void GameWindow::paintDie(HWND die) {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(die, &paint);
    RECT box{};
    GetClientRect(die, &box);
    HDC buffer = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, box.right, box.bottom);
    HGDIOBJ old = SelectObject(buffer, bitmap);
    const auto* shown = reinterpret_cast<const DieShown*>(GetWindowLongPtrW(die, GWLP_USERDATA));
    win::paintDie(buffer, box, shown ? shown->face : 1, shown ? shown->colour : pilvo::kGreen);
    BitBlt(dc, 0, 0, box.right, box.bottom, buffer, 0, 0, SRCCOPY);
    SelectObject(buffer, old);
    DeleteObject(bitmap);
    DeleteDC(buffer);
    EndPaint(die, &paint);
}

// A closed list shows what the game fits of its entry; the open list shows every entry whole, the
// rates in a column.
void GameWindow::drawListItem(const DRAWITEMSTRUCT& item) {
    if (item.CtlType != ODT_COMBOBOX) return;
    const int place = static_cast<int>(item.CtlID) - kControlBase;
    const std::string_view name = pilvo::kControls[static_cast<std::size_t>(place)].name;
    const auto list = static_cast<std::size_t>(name.back() - '1');
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    HDC dc = item.hDC;
    FillRect(dc, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (item.itemID == static_cast<UINT>(-1)) return;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(disabled ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    HGDIOBJ old = SelectObject(dc, fonts_.plain());
    RECT room = item.rcItem;
    room.left += scaled(2);
    constexpr UINT kFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    if (item.itemState & ODS_COMBOBOXEDIT) {
        const std::wstring closed = wide(closedTexts_[list]);
        DrawTextW(dc, closed.c_str(), static_cast<int>(closed.size()), &room, kFormat);
    } else {
        int column = 0;
        const auto count = static_cast<int>(SendMessageW(item.hwndItem, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) column = std::max(column, widthIn(dc, columnsOf(itemText(item.hwndItem, i)).name));
        const Columns columns = columnsOf(itemText(item.hwndItem, static_cast<int>(item.itemID)));
        DrawTextW(dc, columns.name.c_str(), static_cast<int>(columns.name.size()), &room, kFormat);
        room.left += column + widthIn(dc, L"  ");
        DrawTextW(dc, columns.rate.c_str(), static_cast<int>(columns.rate.size()), &room, kFormat);
    }
    SelectObject(dc, old);
    if ((item.itemState & ODS_FOCUS) && (item.itemState & ODS_COMBOBOXEDIT)) DrawFocusRect(dc, &item.rcItem);
}

void GameWindow::measureListItem(MEASUREITEMSTRUCT& item) const { item.itemHeight = static_cast<UINT>(scaled(15)); }

}  // namespace win
