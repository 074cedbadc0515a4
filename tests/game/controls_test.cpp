// The spin field's reading, clamping, stepping and leaving rules, and the list's selection.
#include <gtest/gtest.h>

#include "controls.h"

namespace pilvo {
namespace {

TEST(SpinFieldReading, TextReadsAsWholeNumberOrLowerBound) {
    struct Case {
        const char* text;
        SpinField::Value read;
    };
    const Case cases[] = {{"42", 42},          {"  42", 42},         {"+7", 7},
                          {"-12", -12},        {"", 5},              {"-", 5},
                          {"+", 5},            {"4 2", 5},           {"42 ", 5},
                          {"x", 5},            {"--3", 5},           {"2147483647", 2147483647},
                          {"-2147483648", -2147483648LL},            {"2147483648", 5},
                          {"99999999999999999999", 5}};
    SpinField field(5, 5, 100, 1);
    for (const Case& c : cases) {
        field.edit(c.text);
        EXPECT_EQ(field.value(), c.read) << '"' << c.text << '"';
    }
}

TEST(SpinFieldSetting, ClampsBelowThenAboveUnlessTheBoundsMeet) {
    struct Case {
        SpinField::Value lower, upper, set, shown;
    };
    const Case cases[] = {
        {1, 2000, 0, 1},   {1, 2000, 2500, 2000}, {1, 2000, 10, 10},
        {1, 0, 10, 0},     // bounds out of order: above the upper bound becomes it
        {1, -5, 0, 1},     // below the lower bound is tested first
        {1, 1, 500, 500},  // bounds that meet do not clamp
    };
    for (const Case& c : cases) {
        SpinField field(c.lower, c.lower, 2000, 1);
        field.setUpperBound(c.upper);
        field.setValue(c.set);
        EXPECT_EQ(field.text(), std::to_string(c.shown)) << c.lower << ".." << c.upper;
    }
}

TEST(SpinFieldSetting, NewUpperBoundDoesNotClampAtOnce) {
    SpinField field(500, 1, 2000, 10);
    field.setUpperBound(100);
    EXPECT_EQ(field.text(), "500");
    field.stepUp();
    EXPECT_EQ(field.text(), "100");
    field.stepDown();
    EXPECT_EQ(field.text(), "90");
}

TEST(SpinFieldFocus, LeavingClampsOnlyWhenTheValueChanges) {
    SpinField field(10, 1, 2000, 10);
    struct Case {
        const char* typed;
        const char* left;
    };
    for (const Case& c : {Case{"", ""}, Case{"- 4", "- 4"}, Case{"0", "1"}, Case{"+15", "+15"},
                          Case{"99999", "2000"}, Case{"-4", "1"}}) {
        field.focusIn();
        field.edit(c.typed);
        field.focusOut();
        EXPECT_EQ(field.text(), c.left) << "typed \"" << c.typed << '"';
        EXPECT_FALSE(field.focused());
    }
}

// A closed field takes no input from the player, whatever path it comes by; the game still sets it.
TEST(SpinFieldInput, DisabledFieldRefusesEditsAndSteps) {
    SpinField field(10, 1, 2000, 10);
    field.enabled = false;
    field.edit("1988");
    field.stepUp();
    field.stepDown();
    field.stepDown();
    EXPECT_EQ(field.text(), "10");
    field.setValue(1);
    EXPECT_EQ(field.text(), "1");
}

TEST(SpinFieldTyping, OnlyDigitsSignsAndControlKeysPass) {
    for (char32_t ch : {U'0', U'9', U'+', U'-', U'\b', char32_t{0x7f}}) EXPECT_TRUE(SpinField::acceptsTyped(ch));
    for (char32_t ch : {U'a', U' ', U'.', U',', U'e', U'\u00e9', U'\uff11'}) {
        EXPECT_FALSE(SpinField::acceptsTyped(ch)) << static_cast<unsigned>(ch);
    }
}

}  // namespace
}  // namespace pilvo
