// The player's input to a spin field, sent by name through the same door as a front end's.
#pragma once

#include <string>
#include <utility>

#include "player_input.h"

namespace pilvo::testing {

class FieldInput {
public:
    FieldInput(Tsheet& sheet, std::string name) : sheet_(sheet), name_(std::move(name)) {}

    void focusIn() { send(PlayerInput::Kind::FocusIn); }
    void focusOut() { send(PlayerInput::Kind::FocusOut); }
    void edit(std::string text) { send(PlayerInput::Kind::Edit, std::move(text)); }
    void stepUp() { send(PlayerInput::Kind::StepUp); }
    void stepDown() { send(PlayerInput::Kind::StepDown); }

private:
    void send(PlayerInput::Kind kind, std::string text = {}) {
        applyInput(sheet_, PlayerInput::field(kind, name_, std::move(text)));
    }

    Tsheet& sheet_;
    std::string name_;
};

inline FieldInput field(Tsheet& sheet, std::string name) { return {sheet, std::move(name)}; }
inline FieldInput amountField(Tsheet& sheet, int category) { return {sheet, "BetAmt" + std::to_string(category)}; }

}  // namespace pilvo::testing
