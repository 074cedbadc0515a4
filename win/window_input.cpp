// What the player does in the window, handed to the door as moves: keys before any control sees
// them, a click that gives a control the focus, the caret moved in a field, and the controls'
// notifications (a pick, a press, an edit, a step, a menu command).
#include "game_window.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "control_places.h"
#include "key_input.h"
#include "menu_table.h"
#include "sheet_rules.h"
#include "wide.h"
#include "window_table.h"

namespace win {
bool GameWindow::beforeDispatch(const MSG& msg) {
    if (!window_ || (msg.hwnd != window_ && !IsChild(window_, msg.hwnd))) return false;
    if (msg.message == WM_LBUTTONDOWN || msg.message == WM_LBUTTONDBLCLK) {
        const int id = controlAt(msg.hwnd);
        if (id >= 0 && pilvo::kControls[static_cast<std::size_t>(id)].tab >= 0 && IsWindowEnabled(msg.hwnd) &&
            door_.view().focus != id)
            play(pilvo::PlayerInput::focus(nameOf(id)));
        return false;
    }
    const std::optional<pilvo::Key> key = keyOf(msg);
    if (!key || drawing_) return false;
    // An open list's own keys are the list's, as its drop-down is a window of its own.
    HWND focused = GetFocus();
    if (controlAt(focused) >= 0 && SendMessageW(focused, CB_GETDROPPEDSTATE, 0, 0) &&
        pilvo::kControls[static_cast<std::size_t>(controlAt(focused))].kind == pilvo::ControlKind::List)
        return false;
    if (door_.keyUse(*key) == pilvo::KeyDoes::Pass) return false;
    const pilvo::Outcome outcome = door_.play(pilvo::PlayerInput::press(*key));
    if (outcome.key == pilvo::KeyDoes::Pass) return false;
    if (outcome.key == pilvo::KeyDoes::Refuse) MessageBeep(MB_OK);
    present(outcome);
    return true;
}

// The player moving the caret or the selection in the field that has the focus.
void GameWindow::afterDispatch(const MSG& msg) {
    if (drawing_ || !window_) return;
    switch (msg.message) {
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK: break;
    case WM_LBUTTONDOWN:
        // A click on a field's buttons or a die takes no focus: the focus stays where the game has it.
        if (GetFocus() != focusTarget(door_.view().focus)) drawFocus(door_.view());
        return;
    default: return;
    }
    const int id = controlAt(GetFocus());
    if (id < 0 || pilvo::kControls[static_cast<std::size_t>(id)].kind != pilvo::ControlKind::Field) return;
    const std::string name = nameOf(id);
    DWORD start = 0, end = 0;
    SendMessageW(controlWindow(id), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const pilvo::FieldView& shown = door_.view().fields[fieldIndex(name)];
    const auto [low, high] = std::minmax(shown.anchor, shown.caret);
    if (low == start && high == end) return;
    play(pilvo::PlayerInput::select(name, start, end));
}

// A control's notification: a pick, a press, a field's new text.
void GameWindow::command(int id, int notification, HWND from) {
    if (drawing_) return;
    if (id >= kMenuBase && from == nullptr) {
        const std::vector<const pilvo::MenuItem*> items = menuItems();
        const auto item = static_cast<std::size_t>(id - kMenuBase);
        if (item < items.size()) play(pilvo::PlayerInput::menu(std::string(items[item]->name)));
        return;
    }
    const int place = id - kControlBase;
    if (place < 0 || place >= static_cast<int>(pilvo::kControls.size())) return;
    const pilvo::Control& c = pilvo::kControls[static_cast<std::size_t>(place)];
    switch (c.kind) {
    case pilvo::ControlKind::Die:
        if (notification == BN_CLICKED) play(pilvo::PlayerInput::die(static_cast<int>(numberIndex(c.name)) + 1));
        break;
    case pilvo::ControlKind::Button:
        if (notification == BN_CLICKED) play(pilvo::PlayerInput::button());
        break;
    case pilvo::ControlKind::List:
        // Every pick counts, also of the entry the list already shows; a list scrolled by the
        // wheel while closed picks as it goes.
        if (notification == CBN_SELENDOK ||
            (notification == CBN_SELCHANGE && !SendMessageW(from, CB_GETDROPPEDSTATE, 0, 0))) {
            const auto entry = static_cast<int>(SendMessageW(from, CB_GETCURSEL, 0, 0));
            if (notification == CBN_SELCHANGE && entry == door_.view().lists[numberIndex(c.name)].selected) break;
            play(pilvo::PlayerInput::pick(static_cast<int>(numberIndex(c.name)) + 1, entry));
        }
        break;
    case pilvo::ControlKind::Field:
        if (notification == EN_CHANGE) {
            DWORD start = 0, end = 0;
            SendMessageW(from, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
            std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(from)), L'\0');
            GetWindowTextW(from, text.data(), static_cast<int>(text.size()) + 1);
            play(pilvo::PlayerInput::edit(std::string(c.name), narrow(text), start, end));
        }
        break;
    default: break;
    }
}

// A press of a field's up or down button is the game's step, which the buttons themselves do not
// take.
bool GameWindow::notify(const NMHDR& header) {
    const auto field = static_cast<std::size_t>(static_cast<int>(header.idFrom) - kSpinButtonBase);
    if (header.code != UDN_DELTAPOS || field >= pilvo::kSpinFields.size()) return false;
    const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
    if (!drawing_)
        play(pilvo::PlayerInput::field(change.iDelta > 0 ? pilvo::PlayerInput::Kind::StepUp
                                                         : pilvo::PlayerInput::Kind::StepDown,
                                       std::string(pilvo::kSpinFields[field].first)));
    return true;
}

}  // namespace win
