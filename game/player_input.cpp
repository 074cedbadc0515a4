// Turning a named input into the call of its handler.
#include "player_input.h"

#include <array>
#include <utility>

namespace pilvo {
namespace {

using Kind = PlayerInput::Kind;

constexpr std::array<std::pair<std::string_view, Kind>, 10> kCommands{{
    {"show", Kind::Show},       {"pick", Kind::Pick},       {"die", Kind::Die},
    {"button", Kind::Button},   {"focusIn", Kind::FocusIn}, {"focusOut", Kind::FocusOut},
    {"edit", Kind::Edit},       {"stepUp", Kind::StepUp},   {"stepDown", Kind::StepDown},
    {"menu", Kind::Menu},
}};

using Command = void (Tsheet::*)();
constexpr std::array<std::pair<std::string_view, Command>, 8> kMenuItems{{
    {"New1", &Tsheet::New1Click},
    {"LittleGame1", &Tsheet::LittleGame1Click},
    {"Intermediate1", &Tsheet::Intermediate1Click},
    {"BigBucks1", &Tsheet::BigBucks1Click},
    {"Exit1", &Tsheet::Exit1Click},
    {"Rules1", &Tsheet::Rules1Click},
    {"Quote1", &Tsheet::Quote1Click},
    {"About1", &Tsheet::About1Click},
}};

bool runMenuItem(Tsheet& sheet, std::string_view name) {
    for (const auto& [item, command] : kMenuItems) {
        if (item != name) continue;
        (sheet.*command)();
        return true;
    }
    return false;
}

bool applyToField(Tsheet& sheet, const PlayerInput& input) {
    SpinField* field = spinFieldNamed(sheet, input.name);
    if (!field) return false;
    switch (input.kind) {
    case Kind::FocusIn: field->focusIn(); break;
    case Kind::FocusOut: field->focusOut(); break;
    case Kind::Edit: field->edit(input.text); break;
    case Kind::StepUp: field->stepUp(); break;
    case Kind::StepDown: field->stepDown(); break;
    default: return false;
    }
    return true;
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

SpinField* spinFieldNamed(Tsheet& sheet, std::string_view name) {
    for (const auto& [n, field] : kSpinFields) {
        if (n == name) return &(sheet.*field);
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
        if (input.number < 1 || input.number > 3) return false;
        sheet.clickDie(input.number);
        return true;
    case Kind::Button: sheet.clickButton1(); return true;
    case Kind::Menu: return runMenuItem(sheet, input.name);
    default: return applyToField(sheet, input);
    }
}

}  // namespace pilvo
