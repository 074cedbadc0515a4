// A fixture holding a sheet with a new game started as the window's first show starts it.
#pragma once

#include <gtest/gtest.h>

#include "scripted_platform.h"

namespace pilvo::testing {

class NewGame : public ::testing::Test {
protected:
    NewGame() { sheet.FormShow(); }

    // Sets every bet of the round: kinds and amounts by category.
    void bet(std::array<int, 3> kinds, std::array<SpinField::Value, 3> amounts) {
        for (int c = 1; c <= 3; ++c) {
            sheet.betList(c).select(kinds[c - 1]);
            sheet.betAmount(c).setValue(amounts[c - 1]);
        }
    }

    ScriptedPlatform platform;
    Tsheet sheet{platform};
};

}  // namespace pilvo::testing
