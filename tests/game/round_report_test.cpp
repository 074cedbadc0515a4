// The round told in words: each step of a round is told once, with the faces, the boss and who
// chose it, its effect, a rethrow, and the money of the round. The bets are a new game's: even
// total, even single die, different dice, 10 on each.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "round_report.h"
#include "scripted_platform.h"
#include "state_builder.h"

namespace pilvo::testing {
namespace {

// Messages are where a round pauses to be told: the rethrow, and the end of a game.
class TellingPlatform : public ScriptedPlatform {
public:
    std::function<void()> onMessage;
    void ShowMessage(const std::string& text) override {
        ScriptedPlatform::ShowMessage(text);
        if (onMessage) onMessage();
    }
};

enum class Act { Throw, Pick, Ok, NewGame };

struct Step {
    Act act;
    std::array<int, 3> faces{};  // Throw: the faces thrown; Ok: the rethrown normal dice, if any
    std::vector<std::string> heard;
};

struct Story {
    const char* name;
    Money money = 0;  // the player's money before the round; 0 keeps a new game's
    bool houseTurn = false;
    std::vector<Step> steps;
};

void PrintTo(const Story& story, std::ostream* out) { *out << story.name; }

class RoundReport : public ::testing::TestWithParam<Story> {
protected:
    RoundReport() {
        sheet.FormShow();
        platform.onMessage = [this] { tell(); };
    }

    void tell() {
        const std::string text = reportRound(last, sheet.state());
        last = sheet.state();
        if (!text.empty()) heard.push_back(text);
    }

    void play(const Step& step) {
        switch (step.act) {
            case Act::Throw:
                throwFaces(sheet, platform, step.faces[0], step.faces[1], step.faces[2]);
                break;
            case Act::Pick: sheet.clickDie(step.faces[0]); break;
            case Act::Ok:
                if (step.faces[0] != 0) queueFaces(platform, {step.faces[0], step.faces[1]});
                sheet.clickButton1();
                break;
            case Act::NewGame: sheet.New1Click(); break;
        }
        tell();
    }

    TellingPlatform platform;
    Tsheet sheet{platform};
    GameState last;
    std::vector<std::string> heard;
};

const char* const kPickKeys = " Choose the boss with the key 1, 2 or 3.";

const Story kStories[] = {
    {"PlayerPicksAQuarter", 0, false,
     {{Act::Throw, {2, 3, 5}, {std::string("Dice thrown: 2, 3 and 5.") + kPickKeys}},
      {Act::Pick, {3}, {"You chose die 3, showing 5, as the boss. Boss 5 will reduce your gain or loss by a quarter. Press Ok."}},
      // (2, 3) pays -10 + 6 + 6 = 2, cut by a quarter to 1.
      {Act::Ok, {}, {"You won $1 in round 1. After the next round's fee of $10 you have $1981. The bank has $50019. Place Bets and Throw Dice."}}}},
    {"PlayerChangesTheBoss", 0, false,
     {{Act::Throw, {2, 3, 5}, {std::string("Dice thrown: 2, 3 and 5.") + kPickKeys}},
      {Act::Pick, {1}, {"You chose die 1, showing 2, as the boss. Boss 2 will add one to the lower dice. Press Ok."}},
      {Act::Pick, {1}, {}},
      {Act::Pick, {2}, {"You chose die 2, showing 3, as the boss. Boss 3 has no effect. Press Ok."}}}},
    {"SixRethrowsTheNormalDice", 0, false,
     {{Act::Throw, {2, 3, 6}, {std::string("Dice thrown: 2, 3 and 6.") + kPickKeys}},
      {Act::Pick, {3}, {"You chose die 3, showing 6, as the boss. Boss 6 will rethrow the other two dices. Press Ok."}},
      // (4, 1) pays -10 + 6 + 6.
      {Act::Ok, {4, 1}, {"Rethrown: die 1 shows 4, die 2 shows 1.",
                         "You won $2 in round 1. After the next round's fee of $10 you have $1982. The bank has $50018. Place Bets and Throw Dice."}}}},
    {"SixInTheMiddleRethrowsTheOuterDice", 0, false,
     {{Act::Throw, {5, 6, 2}, {std::string("Dice thrown: 5, 6 and 2.") + kPickKeys}},
      {Act::Pick, {2}, {"You chose die 2, showing 6, as the boss. Boss 6 will rethrow the other two dices. Press Ok."}},
      // (1, 1) pays +10 - 10 - 10.
      {Act::Ok, {1, 1}, {"Rethrown: die 1 shows 1, die 3 shows 1.",
                         "You lost $10 in round 1. After the next round's fee of $10 you have $1970. The bank has $50030. Place Bets and Throw Dice."}}}},
    // The house's turn is set at the start, and it picks the boss paying least: (2, 3) cut by a
    // quarter pays 1; boss 2 and boss 3 leave 2.
    {"HousePicksWithTheThrow", 0, true,
     {{Act::Throw, {2, 3, 5}, {"Dice thrown: 2, 3 and 5. The house chose die 3, showing 5, as the boss. Boss 5 will reduce your gain or loss by a quarter. Press Ok."}}}},
    {"AllAlikeHasNoBoss", 0, false,
     {{Act::Throw, {4, 4, 4}, {"Dice thrown: 4, 4 and 4. All three are the same, so there is no boss. Press Ok."}},
      // (4, 4) pays +10 + 6 - 10.
      {Act::Ok, {}, {"You won $6 in round 1. After the next round's fee of $10 you have $1986. The bank has $50014. Place Bets and Throw Dice."}}}},
    {"BossTwoRaisesTheLowerDie", 0, false,
     {{Act::Throw, {2, 5, 1}, {std::string("Dice thrown: 2, 5 and 1.") + kPickKeys}},
      {Act::Pick, {1}, {"You chose die 1, showing 2, as the boss. Boss 2 will add one to the lower dice. Press Ok."}},
      // (5, 2): -10 + 6 + 6 = 2.
      {Act::Ok, {}, {"You won $2 in round 1. After the next round's fee of $10 you have $1982. The bank has $50018. Place Bets and Throw Dice."}}}},
    {"LastRoundIsToldBeforeItsMessage", 12, false,
     {{Act::Throw, {1, 1, 3}, {std::string("Dice thrown: 1, 1 and 3.") + kPickKeys}},
      {Act::Pick, {3}, {"You chose die 3, showing 3, as the boss. Boss 3 has no effect. Press Ok."}},
      // (1, 1) loses 10 of the 12: not enough for the fee and three stakes, so the game is lost.
      {Act::Ok, {}, {"You lost $10 in round 1. You have $2. The bank has $50020.",
                     "A new game. You have $1990, the bank has $50010. The level is Small Change. Place Bets and Throw Dice."}}}},
    {"NewGameInTheMiddleOfARound", 0, false,
     {{Act::Throw, {2, 3, 5}, {std::string("Dice thrown: 2, 3 and 5.") + kPickKeys}},
      {Act::NewGame, {}, {"A new game. You have $1990, the bank has $50010. The level is Small Change. Place Bets and Throw Dice."}},
      {Act::NewGame, {}, {}}}},
};

TEST_P(RoundReport, TellsEachStepOnce) {
    const Story& story = GetParam();
    StateBuilder start = from(sheet).housesTurn(story.houseTurn);
    if (story.money != 0) start.money(story.money, sheet.state().bank);
    start.applyTo(sheet);
    last = sheet.state();
    for (const Step& step : story.steps) {
        heard.clear();
        play(step);
        EXPECT_EQ(heard, step.heard) << "after step " << (&step - story.steps.data() + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Stories, RoundReport, ::testing::ValuesIn(kStories),
                         [](const auto& row) { return std::string(row.param.name); });

// A round the house played ends with its lists back at their first kinds, at the rates it has just
// set; a player's round leaves the lists alone and says nothing of them.
struct RatesCase {
    const char* name;
    bool housesRound;
    std::int32_t firstTotalRate;  // the new rate of "Even" on the total; the base rate is 100
    const char* told;
};

void PrintTo(const RatesCase& c, std::ostream* out) { *out << c.name; }

class RoundReportRates : public ::testing::TestWithParam<RatesCase> {};

TEST_P(RoundReportRates, TellsTheListsAfterTheHousesRound) {
    const RatesCase& c = GetParam();
    GameState before;
    before.phase = c.housesRound ? Phase::HouseChosen : Phase::Chosen;
    before.houseTurn = c.housesRound;
    before.boss = 3;
    before.faces = {2, 3, 5};
    before.fee = 10;
    before.previousRound = before.currentRound = 1990;
    before.bank = 50010;
    before.baseRates = before.rates = kBaseRates;
    GameState now = before;
    now.phase = Phase::Betting;
    now.houseTurn = !c.housesRound;
    now.boss = 0;
    now.roundNo = 1;
    now.currentRound = 1980;
    now.bank = 50020;
    now.rates[0][0] = c.firstTotalRate;
    EXPECT_EQ(reportRound(before, now),
              std::string("You won nothing and lost nothing in round 1. After the next round's fee of $10 you "
                          "have $1980. The bank has $50020.") + c.told + " Place Bets and Throw Dice.");
}

const RatesCase kRatesCases[] = {
    {"NewRates", true, 95, " The house changed its rates. The bets are back to Even 95%, Even 67% and Different 60%."},
    {"SameRates", true, 100, " The bets are back to Even 100%, Even 67% and Different 60%."},
    {"PlayersRound", false, 100, ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, RoundReportRates, ::testing::ValuesIn(kRatesCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace pilvo::testing
