// Named input reaches the handler a window would call, and input naming nothing is refused.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "new_game.h"
#include "state_table.h"
#include "player_input.h"

namespace pilvo::testing {
namespace {

using Kind = PlayerInput::Kind;

PlayerInput in(Kind kind, std::string name = {}, int number = 0, int entry = -1, std::string text = {}) {
    return PlayerInput::of(kind, std::move(name), number, entry, std::move(text));
}

class PlayerInputs : public NewGame {
protected:
    // The result tells whether the input was accepted, not whether anything changed: a closed
    // field accepts a Set and keeps its text.
    bool apply(PlayerInput input) { return applyInput(sheet, input); }
};

TEST_F(PlayerInputs, CommandWordsAreReadByName) {
    // Starts at a kind other than the expected one, so the check after the read proves that the
    // variable was written.
    Kind kind = Kind::Show;
    EXPECT_TRUE(readInputKind("stepDown", kind));
    EXPECT_EQ(kind, Kind::StepDown);
    // Names are matched with their case.
    EXPECT_FALSE(readInputKind("stepdown", kind));
    EXPECT_FALSE(readInputKind("", kind));
}

TEST_F(PlayerInputs, ABetIsEnteredThroughTheFieldRules) {
    EXPECT_TRUE(apply(in(Kind::Pick, {}, 1, 9)));
    EXPECT_TRUE(sheet.state().entry.Value1.visible) << "kind 9 shows its expected total";
    EXPECT_TRUE(apply(in(Kind::FocusIn, "BetAmt2")));
    EXPECT_TRUE(apply(in(Kind::Edit, "BetAmt2", 0, -1, "99999")));
    EXPECT_EQ(sheet.state().entry.BetAmt2.text(), "99999") << "typing is not clamped";
    // The most this bet may hold is the 1990 in hand less the 10 on each of the other two bets:
    // 1990 - 20 = 1970. One step down then takes off 10.
    EXPECT_TRUE(apply(in(Kind::FocusOut, "BetAmt2")));
    EXPECT_EQ(sheet.state().entry.BetAmt2.text(), "1970") << "leaving holds it to the money left";
    EXPECT_TRUE(apply(in(Kind::StepDown, "BetAmt2")));
    EXPECT_EQ(sheet.state().entry.BetAmt2.text(), "1960");
}

// As typing the number and leaving would do, without leaving.
TEST_F(PlayerInputs, ASetValueIsHeldToTheMoneyLeftAndAClosedFieldIgnoresIt) {
    EXPECT_TRUE(apply(in(Kind::Set, "BetAmt1", 0, -1, "5000")));
    EXPECT_EQ(sheet.state().entry.BetAmt1.text(), "1970");
    EXPECT_FALSE(sheet.state().entry.BetAmt1.focused());
    // Text that is not a number is refused outright, and the 1970 from the Set before it stays.
    EXPECT_FALSE(apply(in(Kind::Set, "BetAmt1", 0, -1, "12x")));
    EXPECT_EQ(sheet.state().entry.BetAmt1.text(), "1970");
    EXPECT_TRUE(apply(in(Kind::Set, "Value1", 0, -1, "7")));
    EXPECT_EQ(sheet.state().entry.Value1.text(), "2") << "closed until kind 9 is picked";
}

TEST_F(PlayerInputs, ARoundIsPlayedByButtonAndDie) {
    queueFaces(platform, {2, 6, 5});
    EXPECT_TRUE(apply(in(Kind::Button)));
    // Dice are numbered from 1 in the input but from 0 in the shown array, so die 3 is dice[2].
    EXPECT_TRUE(apply(in(Kind::Die, {}, 3)));
    EXPECT_TRUE(shown(sheet).dice[2].isBoss());
    EXPECT_TRUE(apply(in(Kind::Menu, "Quote1")));
    EXPECT_EQ(platform.messages.size(), 1U);
}

TEST_F(PlayerInputs, EveryListAndEveryDieIsReached) {
    for (int list = 1; list <= 3; ++list) {
        EXPECT_TRUE(apply(in(Kind::Pick, {}, list, 4))) << "list " << list;
        EXPECT_EQ(sheet.state().entry.kind(list), 4) << "list " << list;
    }
    for (int die = 1; die <= 3; ++die) {
        // Back to betting for each die: the button throws only then, and after a boss is chosen it
        // would settle the round instead.
        sheet.New1Click();
        // The faces differ because three alike leave no boss to choose. The 6 on die 2 rethrows
        // nothing here, as that waits for the next press of the button.
        queueFaces(platform, {2, 6, 5});
        ASSERT_TRUE(apply(in(Kind::Button)));
        EXPECT_TRUE(apply(in(Kind::Die, {}, die))) << "die " << die;
        EXPECT_TRUE(shown(sheet).dice[static_cast<std::size_t>(die - 1)].isBoss()) << "die " << die;
    }
}

TEST_F(PlayerInputs, InputNamingNothingIsRefusedAndChangesNothing) {
    // Numbers just outside 1 to 3, and names that match no field or menu item. The picks ask for
    // entry 1, so one wrongly let through to a list would show against the starting kind 0.
    const PlayerInput refused[] = {
        in(Kind::Pick, {}, 0, 1),  in(Kind::Pick, {}, 4, 1),            in(Kind::Die, {}, 0),
        in(Kind::Die, {}, 4),      in(Kind::Edit, "BetAmt4", 0, -1, "5"), in(Kind::StepUp, "Bet1"),
        in(Kind::Menu, "Save1"),   in(Kind::Menu, ""),
    };
    for (const PlayerInput& input : refused) {
        EXPECT_FALSE(apply(input)) << input.name << " " << input.number;
    }
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(sheet.state().entry.kind(c), 0);
    EXPECT_EQ(sheet.state().entry.BetAmt1.text(), "10");
    EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace pilvo::testing
