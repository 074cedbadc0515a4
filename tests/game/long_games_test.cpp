// Long random games: whatever the player does, money is conserved, the mood and every rate stay
// within their bounds, and the controls are always in one of the states a round can be in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "field_input.h"
#include "invariants.h"
#include "saved_game.h"
#include "scripted_platform.h"
#include "state_table.h"

namespace pilvo::testing {
namespace {

// A fresh seed every run, or the one in PILVO_TEST_SEED to replay a failure.
std::uint64_t testSeed() {
    if (const char* fixed = std::getenv("PILVO_TEST_SEED")) return std::strtoull(fixed, nullptr, 10);
    return std::random_device{}();
}

// A player who acts at random on a sheet, the choices drawn from its own source of chance.
class RandomPlayer {
public:
    RandomPlayer(Tsheet& onSheet, RandomSource& choices) : sheet(onSheet), chooser(choices) {}

    int pick(int n) { return chooser.Random(n); }

    const SpinField& shownField(const std::string& name) const {
        return sheet.state().entry.*(*spinFieldNamed(name));
    }

    // The player types into a field the way the window delivers it: focus, text, leave.
    void typeInto(const std::string& name, const std::string& text) {
        if (!shownField(name).enabled) return;
        FieldInput f = field(sheet, name);
        f.focusIn();
        f.edit(text);
        f.focusOut();
    }

    // A drop or assistive technology changes an open field's text without giving it the focus.
    void editWithoutFocus(const std::string& name) {
        if (shownField(name).enabled && shownField(name).visible) field(sheet, name).edit(randomAmountText());
    }

    void stepEnabled(const std::string& name, bool up) {
        if (!shownField(name).enabled) return;
        up ? field(sheet, name).stepUp() : field(sheet, name).stepDown();
    }

    // A throw by its access key while a field still holds typed text.
    void throwFromTheKeyboard(const std::string& name) {
        if (!shownField(name).enabled) return;
        FieldInput f = field(sheet, name);
        f.focusIn();
        f.edit(randomAmountText());
        sheet.clickButton1();
        f.focusOut();
    }

    std::string anAmount() { return "BetAmt" + std::to_string(1 + pick(3)); }

    std::string randomAmountText() {
        switch (pick(6)) {
            case 0: return "";
            case 1: {
                // Appended, not "-" + string: GCC 12 warns wrongly about that sum in Release.
                std::string negative = "-";
                return negative += std::to_string(pick(1000));
            }
            case 2: return std::to_string(pick(3000000));
            default: return std::to_string(1 + pick(200));
        }
    }

    void placeRandomBets() {
        for (int c = 1; c <= 3; ++c) {
            sheet.pickBet(c, pick(10));
            typeInto("BetAmt" + std::to_string(c), randomAmountText());
        }
        typeInto("Value1", std::to_string(pick(14)));
        typeInto("Value2", std::to_string(pick(8)));
        typeInto("Value3a", std::to_string(1 + pick(6)));
    }

    // Any one thing a player can do, the throw and Ok most often.
    void act() {
        switch (pick(13)) {
            case 0: case 1: case 2: sheet.clickButton1(); break;
            case 3: case 4: sheet.clickDie(1 + pick(3)); break;
            case 5: sheet.pickBet(1 + pick(3), pick(10)); break;
            case 6: typeInto(anAmount(), randomAmountText()); break;
            case 7: stepEnabled(anAmount(), pick(2) == 0); break;
            case 8: throwFromTheKeyboard(anAmount()); break;
            case 9: if (pick(20) == 0) sheet.New1Click(); break;
            case 10: if (pick(20) == 0) pick(2) ? sheet.BigBucks1Click() : sheet.LittleGame1Click(); break;
            case 11: editWithoutFocus(anAmount()); break;
            default: sheet.Quote1Click(); break;
        }
    }

    Tsheet& sheet;
    RandomSource& chooser;
};

class LongGames : public ::testing::Test {
protected:
    LongGames() : seed(testSeed()), platform(seed), chooser(seed ^ 0x9e3779b97f4a7c15ULL) {
        sheet.FormShow();
    }

    // Every invariant of a game; the first one broken, or nothing.
    std::string broken() const { return brokenInvariant(sheet, platform.tooltipsOn()); }

    const std::uint64_t seed;
    ScriptedPlatform platform;
    RandomSource chooser;
    Tsheet sheet{platform};
    RandomPlayer player{sheet, chooser};
};

TEST_F(LongGames, RoundsKeepMoneyMoodAndRatesInBounds) {
    SCOPED_TRACE("PILVO_TEST_SEED=" + std::to_string(seed));
    std::int32_t lowestMood = 0, highestMood = 0;
    void (Tsheet::*const levels[])() = {&Tsheet::LittleGame1Click, &Tsheet::Intermediate1Click,
                                         &Tsheet::BigBucks1Click};
    for (int round = 0; round < 20000; ++round) {
        if (round % 2000 == 0) (sheet.*levels[round / 2000 % 3])();
        player.placeRandomBets();
        sheet.clickButton1();
        if (roundState(sheet) == RoundState::Choosing) sheet.clickDie(1 + player.pick(3));
        sheet.clickButton1();
        const std::string fault = broken();
        ASSERT_TRUE(fault.empty()) << fault << " after round " << round;
        lowestMood = std::min(lowestMood, sheet.state().mood);
        highestMood = std::max(highestMood, sheet.state().mood);
    }
    // The run must have reached what it checks: adapted moods both ways and finished games.
    EXPECT_LT(lowestMood, 0);
    EXPECT_GT(highestMood, 0);
    EXPECT_GT(platform.messages.size(), 10U);
}

TEST_F(LongGames, AnySequenceOfActionsLeavesTheControlsInAStateOfTheRound) {
    SCOPED_TRACE("PILVO_TEST_SEED=" + std::to_string(seed));
    std::set<RoundState> visited;
    for (int action = 0; action < 100000; ++action) {
        player.act();
        const std::string fault = broken();
        ASSERT_TRUE(fault.empty()) << fault << " after action " << action;
        visited.insert(roundState(sheet));
    }
    EXPECT_EQ(visited.size(), 5U) << "every state of a round was reached";
}

// A game saved at any moment between actions and loaded into a new sheet shows the same and, with
// the same chance and the same actions, goes on exactly as the original does.
TEST_F(LongGames, AGameSavedAndLoadedGoesOnAsTheOriginal) {
    SCOPED_TRACE("PILVO_TEST_SEED=" + std::to_string(seed));
    std::set<Phase> savedIn;
    // Three alike may take a while to come; the game goes on until it has been saved there too.
    for (int save = 0; save < 400 || (savedIn.size() < 5 && save < 4000); ++save) {
        for (int skip = player.pick(30); skip > 0; --skip) player.act();
        const std::string text = saveGame(sheet);
        ScriptedPlatform samePlatform = platform;
        RandomSource sameChooser = chooser;
        Tsheet loaded{samePlatform};
        ASSERT_TRUE(loadGame(loaded, text)) << text;
        savedIn.insert(loaded.state().phase);
        ASSERT_EQ(describe(loaded), describe(sheet)) << text;
        ASSERT_EQ(brokenInvariant(loaded, samePlatform.tooltipsOn()), "") << text;
        ASSERT_EQ(saveGame(loaded), text);
        RandomPlayer same{loaded, sameChooser};
        for (int next = 0; next < 20; ++next) {
            player.act();
            same.act();
            ASSERT_EQ(describe(loaded), describe(sheet)) << "action " << next << " after loading\n" << text;
            ASSERT_EQ(samePlatform.messages, platform.messages);
        }
    }
    EXPECT_EQ(savedIn.size(), 5U) << "games were saved in every phase between actions";
}

}  // namespace
}  // namespace pilvo::testing
