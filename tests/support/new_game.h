// A fixture holding a sheet with a new game started as the window's first show starts it.
#pragma once

#include <gtest/gtest.h>

#include "field_input.h"
#include "scripted_platform.h"
#include "state_builder.h"

namespace pilvo::testing {

class NewGame : public ::testing::Test {
protected:
    NewGame() { sheet.FormShow(); }

    // Sets every bet of the round: kinds and amounts by category; a round already thrown stands
    // on them.
    void bet(std::array<int, 3> kinds, std::array<SpinField::Value, 3> amounts) {
        GameState s = sheet.state();
        for (int c = 1; c <= 3; ++c) {
            s.entry.kind(c) = kinds[c - 1];
            s.entry.amount(c).setValue(amounts[c - 1]);
        }
        s.staked.reset();
        sheet.resume(s);
    }

    const BetEntry& entry() const { return sheet.state().entry; }

    ScriptedPlatform platform;
    Tsheet sheet{platform};
};

}  // namespace pilvo::testing
