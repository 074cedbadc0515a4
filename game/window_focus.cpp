// The window's focus as part of the game: which control holds it, where it goes when that control
// closes, and how Tab walks the controls. A front end shows the focus where the view says and
// never moves it on its own.
#include "player_input.h"
#include "round_view.h"
#include "sheet_rules.h"
#include "window_table.h"

namespace pilvo {
namespace {

const Control& control(int id) { return kControls[static_cast<std::size_t>(id)]; }

const FieldOf* fieldOf(int id) { return id < 0 ? nullptr : spinFieldNamed(control(id).name); }

constexpr int kButton = controlId("Button1");

}  // namespace

bool focusableIn(const GameState& state, int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= kControls.size()) return false;
    switch (control(id).kind) {
    case ControlKind::List: return state.entry.listsEnabled;
    case ControlKind::Field: {
        const SpinField& field = state.entry.*(*fieldOf(id));
        return field.enabled && field.visible;
    }
    case ControlKind::Button: return buttonEnabledIn(state.phase);
    default: return false;
    }
}

bool Tsheet::focusable(int id) const { return focusableIn(state_, id); }

void Tsheet::focusControl(int id, bool byKeyboard) {
    if (id != kNoControl && !focusable(id)) return;
    if (id == state_.focus) return;
    if (const FieldOf* left = fieldOf(state_.focus)) leaveField(*left);
    state_.focus = id;
    if (const FieldOf* entered = fieldOf(id)) enterField(*entered, byKeyboard);
}

void Tsheet::settleFocus() {
    if (state_.focus == kNoControl || !focusable(state_.focus)) focusControl(focusable(kButton) ? kButton : kNoControl);
}

int Tsheet::nextInTabOrder(bool backwards) const {
    const int count = static_cast<int>(kTabOrder.size());
    int at = state_.focus < 0 ? (backwards ? 0 : -1) : control(state_.focus).tab;
    for (int i = 0; i < count; ++i) {
        at = (at + (backwards ? count - 1 : 1)) % count;
        const int id = kTabOrder[static_cast<std::size_t>(at)];
        if (focusable(id)) return id;
    }
    return state_.focus;
}

}  // namespace pilvo
