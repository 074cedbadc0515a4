// A game as text: the text of a new game, written out literally, and what a text from elsewhere
// may not hold. That a game saved at any moment goes on as the original is in the long games.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "invariants.h"
#include "new_game.h"
#include "saved_game.h"

namespace pilvo::testing {
namespace {

// Small Change: the bank 50000 plus the first fee, 2000 less that fee, the base rates, nothing
// thrown yet, 10 on each bet, the expected values hidden and closed and their captions hidden.
const std::string kNewGame =
    "pilvo-dice-game 2\n"
    "money 50010 2000 1990 10 100\n"
    "round 0 0 0 1 0 0\n"
    "faces 1 1 1\n"
    "base 100 100 120 120 75 150 86 86 120 300\n"
    "base 67 67 67 67 90 90 90 90 90 164\n"
    "base 60 300 200 200 100 200 200 180 69 900\n"
    "rates 100 100 120 120 75 150 86 86 120 300\n"
    "rates 67 67 67 67 90 90 90 90 90 164\n"
    "rates 60 300 200 200 100 200 200 180 69 900\n"
    "saved 0 0 0 0 0 0 0 0\n"
    "staked 0 0 0 0 0 0 0 2 1 1 1\n"
    "lists 0 0 0\n"
    "BetAmt1 2000 1 1 2 2 0:10\n"
    "BetAmt2 2000 1 1 2 2 0:10\n"
    "BetAmt3 2000 1 1 2 2 0:10\n"
    "Value1 12 0 0 1 1 0:2\n"
    "Value2 6 0 0 1 1 0:1\n"
    "Value3a 6 0 0 1 1 0:1\n"
    "Value3b 6 0 0 1 1 0:1\n"
    "labels 0 1 0 1 0 1\n"
    "focus -1\n";

using SavedGame = NewGame;

// A field keeps what is being typed in it with its selection and the focus, a blank written as a
// code.
TEST_F(SavedGame, AFieldKeepsItsTextSelectionAndFocus) {
    applyInput(sheet, PlayerInput::focus("BetAmt2", true));
    applyInput(sheet, PlayerInput::edit("BetAmt2", " -7", 3, 1));
    const std::string text = saveGame(sheet);
    EXPECT_NE(text.find("\nBetAmt2 1970 1 1 3 1 1:%20-7\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nfocus 15\n"), std::string::npos) << text;
    ScriptedPlatform other;
    Tsheet loaded{other};
    ASSERT_TRUE(loadGame(loaded, text));
    EXPECT_EQ(loaded.state().entry.BetAmt2, sheet.state().entry.BetAmt2);
    EXPECT_EQ(loaded.state().focus, sheet.state().focus);
}

// The first version's text, which kept no focus or selection, goes on with the caret at each text's
// end and nothing focused.
TEST_F(SavedGame, AGameTheFirstVersionKeptIsReadOn) {
    std::string first = std::regex_replace(kNewGame, std::regex(" [0-9]+ [0-9]+ 0:"), ":");
    first = std::regex_replace(first, std::regex("pilvo-dice-game 2\n"), "pilvo-dice-game 1\n");
    first = std::regex_replace(first, std::regex("focus -1\n"), "");
    EXPECT_NE(first.find("\nBetAmt1 2000 1 1:10\n"), std::string::npos) << first;
    ScriptedPlatform other;
    Tsheet loaded{other};
    ASSERT_TRUE(loadGame(loaded, first)) << first;
    EXPECT_EQ(saveGame(loaded), kNewGame);
}

// A negative amount being typed in one field lifts the bound of the next amount entered beyond the
// money; the money stays safe, as the player's own input is held to what is left.
TEST_F(SavedGame, AnAmountsBoundBeyondTheMoneyIsKept) {
    field(sheet, "BetAmt1").edit("-2147483648");  // as assistive technology may, without the focus
    field(sheet, "BetAmt2").focusIn();
    const std::string text = saveGame(sheet);
    EXPECT_NE(text.find("\nBetAmt2 2147485628 1 1 2 2 0:10\n"), std::string::npos) << text;  // 1990 + 2^31 - 10
    ScriptedPlatform other;
    Tsheet loaded{other};
    ASSERT_TRUE(loadGame(loaded, text)) << text;
    EXPECT_EQ(loaded.state().entry.BetAmt2.upper(), 2147485628);
}

// A new game keeps the record of the player's last round, which may be from a Big Bucks game.
TEST_F(SavedGame, ARecordFromAGameAtAnotherLevelIsKept) {
    from(sheet).recorded({0, 0, 0}, {152265, 1, 1}, 74609, 152267).applyTo(sheet);
    const std::string text = saveGame(sheet);
    ScriptedPlatform other;
    Tsheet loaded{other};
    ASSERT_TRUE(loadGame(loaded, text)) << text;
    EXPECT_EQ(loaded.state().saved, sheet.state().saved);
}

TEST_F(SavedGame, ANewGameReadsAsWrittenByHand) {
    EXPECT_EQ(saveGame(sheet), kNewGame);
    ScriptedPlatform other;
    Tsheet loaded{other};
    ASSERT_TRUE(loadGame(loaded, kNewGame));
    EXPECT_EQ(describe(loaded), describe(sheet));
    EXPECT_EQ(brokenInvariant(loaded, other.tooltipsOn()), "");
}

// The new game's text with one line changed; each must be refused and leave the sheet as it was.
struct Refused {
    const char* why;
    const char* line;  // the start of the line replaced
    const char* with;  // the whole new line, or nothing to drop it
};

const std::string kLongText = "BetAmt2 2000 1 1 0 0 0:" + std::string(SpinField::kLongestText + 1, '7');

const Refused kRefused[] = {
    {"another version", "pilvo-dice-game", "pilvo-dice-game 3"},
    {"money made from nothing", "money", "money 50011 2000 1990 10 100"},
    {"another level's fee", "money", "money 50010 2000 1990 100 100"},
    {"a number too long for its kind", "money", "money 99999999999999999999 2000 1990 10 100"},
    {"a level beyond the three", "round", "round 0 0 3 1 0 0"},
    {"the house's turn in the first round", "round", "round 0 1 0 1 0 0"},
    {"a round between the two halves of Ok", "round", "round 0 0 0 6 0 0"},
    {"no phase at all", "round", "round 0 0 0 9 0 0"},
    {"a boss while betting", "round", "round 0 0 0 1 2 0"},
    {"a mood no game reaches", "round", "round 0 0 0 1 0 18"},
    {"a face of 7", "faces", "faces 1 7 1"},
    {"a rate of 0", "rates 100", "rates 0 100 120 120 75 150 86 86 120 300"},
    {"a rate above three times its base", "rates 67", "rates 67 67 67 67 90 90 90 90 90 493"},
    {"other base rates", "base 60", "base 61 300 200 200 100 200 200 180 69 900"},
    {"a record of a round that divides by 0", "saved", "saved 0 0 0 10 10 10 5 0"},
    {"a record of a stake beyond any level's money", "saved", "saved 0 0 0 1015001 1 1 0 1015001"},
    {"stakes while betting", "staked", "staked 1 0 0 0 10 10 10 2 1 1 1"},
    {"an expected value without stakes", "staked", "staked 0 0 0 0 0 0 0 2 1 1 9"},
    {"an amount closed while betting", "BetAmt1", "BetAmt1 2000 0 1 2 2 0:10"},
    {"a kind beyond the list", "lists", "lists 0 10 0"},
    {"a letter in a field, not written as a code", "BetAmt2", "BetAmt2 2000 1 1 2 2 0:1O"},
    {"a letter in a field, written as a code", "BetAmt2", "BetAmt2 2000 1 1 2 2 0:1%4F"},
    {"a code cut short", "BetAmt2", "BetAmt2 2000 1 1 2 2 0:1%4"},
    {"a digit written as a code", "BetAmt2", "BetAmt2 2000 1 1 2 2 0:1%30"},
    {"a field's text longer than a field takes", "BetAmt2", kLongText.c_str()},
    {"a selection beyond the text", "BetAmt2", "BetAmt2 2000 1 1 0 3 0:10"},
    {"entered by the keyboard without the focus", "BetAmt2", "BetAmt2 2000 1 1 0 2 1:10"},
    {"an upper bound of 0", "BetAmt3", "BetAmt3 0 1 1 2 2 0:10"},
    {"an upper bound beyond what typing can lift it to", "BetAmt3", "BetAmt3 4295019297 1 1 2 2 0:10"},
    {"an expected value's bound moved", "Value2", "Value2 7 0 0 1 1 0:1"},
    {"a number more on a line", "lists", "lists 0 0 0 0"},
    {"a number written another way", "lists", "lists 0 00 0"},
    {"a flag of 2", "labels", "labels 0 1 2 1 0 1"},
    {"an expected value shown for another kind", "Value2", "Value2 6 0 1 1 1 0:1"},
    {"a caption shown for another kind", "labels", "labels 1 1 0 1 0 1"},
    {"the focus on a hidden field", "focus", "focus 12"},
    {"the focus on a label", "focus", "focus 7"},
    {"the focus on no control there is", "focus", "focus 26"},
    {"more after the focus", "focus", "focus -1 0"},
    {"a line missing", "labels", nullptr},
};

void PrintTo(const Refused& r, std::ostream* out) { *out << r.why; }

class SavedGameRefuses : public NewGame, public ::testing::WithParamInterface<Refused> {};

TEST_P(SavedGameRefuses, ATextNoGameCanHold) {
    const Refused& r = GetParam();
    std::string text = "\n" + kNewGame;
    const std::size_t at = text.find(std::string("\n") + r.line) + 1;
    ASSERT_NE(at, 0U) << r.line;
    const std::size_t end = text.find('\n', at) + 1;
    text.replace(at, end - at, r.with ? std::string(r.with) + "\n" : "");
    text.erase(0, 1);
    // The sheet in the middle of a round, so that a refused text visibly changes nothing.
    throwFaces(sheet, platform, 2, 3, 5);
    const std::string before = describe(sheet);
    EXPECT_FALSE(loadGame(sheet, text)) << text;
    EXPECT_EQ(describe(sheet), before);
}

std::string replaced(std::string text, const std::string& line, const std::string& with) {
    const std::size_t at = text.find(line);
    return at == std::string::npos ? "" : text.replace(at, line.size(), with);
}

// Thrown and waiting for the player's boss, 10 staked on each bet: the fields, closed now, read
// the stakes, and a text whose stakes differ from what its fields read holds no game.
TEST_F(SavedGame, AThrownRoundsStakesAreWhatItsFieldsRead) {
    std::string thrown = replaced(kNewGame, "round 0 0 0 1 0 0\nfaces 1 1 1", "round 0 0 0 2 0 0\nfaces 2 3 5");
    thrown = replaced(thrown, "staked 0 0 0 0 0 0 0", "staked 1 0 0 0 10 10 10");
    for (const char* amount : {"BetAmt1", "BetAmt2", "BetAmt3"})
        thrown = replaced(thrown, std::string(amount) + " 2000 1 1 2 2", std::string(amount) + " 2000 0 1 2 2");
    throwFaces(sheet, platform, 2, 3, 5);
    EXPECT_EQ(saveGame(sheet), thrown);
    ScriptedPlatform other;
    Tsheet loaded{other};
    EXPECT_FALSE(loadGame(loaded, replaced(thrown, "staked 1 0 0 0 10 10 10", "staked 1 0 0 0 10 10 9")));
    EXPECT_FALSE(loadGame(loaded, replaced(thrown, "BetAmt3 2000 0 1 2 2 0:10", "BetAmt3 2000 0 1 2 2 0:+0")));
    EXPECT_TRUE(loadGame(loaded, thrown));
}

INSTANTIATE_TEST_SUITE_P(Texts, SavedGameRefuses, ::testing::ValuesIn(kRefused),
                         [](const auto& row) { return "Case" + std::to_string(row.index); });

}  // namespace
}  // namespace pilvo::testing
