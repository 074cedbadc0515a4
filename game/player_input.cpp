// Turning a named input into the call of its handler.
#include "player_input.h"

#include "menu_table.h"

#include <array>
#include <charconv>
#include <utility>

namespace pilvo {
namespace {

using Kind = PlayerInput::Kind;

// Carries a named input to the sheet's handler in two stages. applyInput first deals with the
// kinds that concern the whole sheet; the rest fall to its default case, which looks the name up
// among the spin fields and hands the field to applyToField. A false result comes back before the
// sheet is called, so a refused input changes nothing. The table serves both directions, word to
// kind and kind to word, and its length must match its entries: a spare slot would read the empty
// word as Show.
constexpr std::array<std::pair<std::string_view, Kind>, 15> kCommands{{
    {"show", Kind::Show},       {"pick", Kind::Pick},       {"die", Kind::Die},
    {"button", Kind::Button},   {"focusIn", Kind::FocusIn}, {"focusOut", Kind::FocusOut},
    {"edit", Kind::Edit},       {"stepUp", Kind::StepUp},   {"stepDown", Kind::StepDown},
    {"set", Kind::Set},         {"menu", Kind::Menu},       {"focus", Kind::Focus},
    {"select", Kind::Select},   {"key", Kind::Key},         {"closeMessage", Kind::CloseMessage},
}};

bool runMenuItem(Tsheet& sheet, std::string_view name) {
    for (const Menu& menu : kMenus) {
        for (const MenuItem& item : menu.items) {
            // An item without a command counts as not found, so its name gives false.
            if (item.name != name || !item.command) continue;
            (sheet.*item.command)();
            return true;
        }
    }
    return false;
}

// A field's input: focus, leave, edit, select, step, set; false for any other, or a set to no
// whole number.
bool applyToField(Tsheet& sheet, FieldOf field, const PlayerInput& input) {
    const int id = controlId(input.name);
    switch (input.kind) {
    case Kind::FocusIn: sheet.focusControl(id); return true;
    case Kind::FocusOut:
        // Leaving a field clears the focus only while that field still holds it, so a late
        // FocusOut cannot take it from the next control.
        if (sheet.state().focus == id) sheet.focusControl(kNoControl);
        return true;
    case Kind::Edit: sheet.editField(field, input.text, input.anchor, input.caret); return true;
    case Kind::Select: sheet.selectField(field, input.anchor, input.caret); return true;
    case Kind::StepUp: sheet.stepField(field, true); return true;
    case Kind::StepDown: sheet.stepField(field, false); return true;
    case Kind::Set: {
        const std::string& text = input.text;
        SpinField::Value value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be consumed: "12a" stops at the a, and empty or overflowing text
        // sets the error.
        if (error != std::errc() || end != text.data() + text.size()) return false;
        sheet.setField(field, value);
        return true;
    }
    default: return false;
    }
}

}  // namespace

bool readInputKind(std::string_view word, PlayerInput::Kind& kind) {
    for (const auto& [name, k] : kCommands) {
        if (name != word) continue;
        kind = k;
        return true;
    }
    return false;
}

std::string_view inputKindWord(PlayerInput::Kind kind) {
    for (const auto& [name, k] : kCommands) {
        if (k == kind) return name;
    }
    return {};
}

const FieldOf* spinFieldNamed(std::string_view name) {
    for (const auto& named : kSpinFields) {
        // The address is of the table's own entry, so it outlives this call.
        if (named.first == name) return &named.second;
    }
    return nullptr;
}

bool applyInput(Tsheet& sheet, const PlayerInput& input) {
    switch (input.kind) {
    case Kind::Show: sheet.FormShow(); return true;
    case Kind::Pick:
        if (input.number < 1 || input.number > kCategories) return false;
        sheet.pickBet(input.number, input.entry);
        return true;
    case Kind::Die:
        // True means the click was passed on; clickDie still ignores it while the dice are
        // disabled.
        if (input.number < 1 || input.number > 3) return false;
        sheet.clickDie(input.number);
        return true;
    case Kind::Button: sheet.clickButton1(); return true;
    case Kind::Menu: return runMenuItem(sheet, input.name);
    case Kind::Focus: {
        const int id = controlId(input.name);
        // Without this an unknown name would take the focus away from every control.
        if (id == kNoControl) return false;
        sheet.focusControl(id, input.number == 1);
        return true;
    }
    case Kind::Key:
    case Kind::CloseMessage: return false;
    default: {
        const FieldOf* field = spinFieldNamed(input.name);
        return field && applyToField(sheet, *field, input);
    }
    }
}

}  // namespace pilvo
