// The game as the window sees it: the controls as models, and the handlers of the player's input
// and the menu under their own names. The state of the game is a value (game_state.h) that the
// rules change (bet_rules.h, house.h, rates.h); after every step the controls show it
// (round_view.h), so a game can be played and checked without a display.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue.h"
#include "controls.h"
#include "game_state.h"
#include "platform.h"
#include "round_bets.h"
#include "round_view.h"

namespace pilvo {

class Tsheet {
public:
    explicit Tsheet(Platform& platform);
    Tsheet(const Tsheet&) = delete;
    Tsheet& operator=(const Tsheet&) = delete;

    // --- Controls: what the window shows, and the bet entry it forwards input to ------------
    LabelModel lround{"Round"}, lbank{"Bank:  $"}, lprevious{"Previous Round: $"},
        lcurrent{"Current Round: $"};
    DieModel Dice1, Dice2, Dice3;
    LabelModel Label1{"Total of Normal Dice"}, Label2{"Value of a Single Dice"},
        Label3{"Both Dices are"}, Label5{"Bets "};
    LabelModel Label4{"Total = ", false}, Label6{"Dice = ", false}, Label7{"Dices = ", false};
    ListModel Bet1, Bet2, Bet3;
    SpinField BetAmt1{10, 1, 2000, 10}, BetAmt2{10, 1, 2000, 10}, BetAmt3{10, 1, 2000, 10};
    SpinField Value1{2, 2, 12, 1}, Value2{1, 1, 6, 1}, Value3a{1, 1, 6, 1}, Value3b{1, 1, 6, 1};
    ButtonModel Button1{"&Throw Dice"};
    StatusModel Stat{"Place Bets"};
    CheckItemModel LittleGame1{"&Small Change", true}, Intermediate1{"&Intermediate"},
        BigBucks1{"&Big Bucks"};

    // Category 1..3 and die 1..3, in window order.
    ListModel& betList(int category);
    SpinField& betAmount(int category);
    const ListModel& betList(int category) const;
    const SpinField& betAmount(int category) const;
    const DieModel& die(int number) const;
    // Whether the keys 1 to 3 pick the boss now.
    bool bossKeysEnabled() const { return roundView(state_).bossKeys; }

    // --- The game's state ---------------------------------------------------------------------
    const GameState& state() const { return state_; }
    // Goes on from the given state, the controls showing it; the money labels keep what the last
    // report wrote until the next one. A round thrown in that state stands on the bets the
    // controls hold at this call.
    void resume(const GameState& state);
    // The bets as the controls hold them now.
    RoundBets readBets() const;

    // --- The rules, taking the bets in force at the moment of the call ----------------------
    Money Calc(int category, std::int32_t a, std::int32_t b) const;
    Money GetPayoff(std::int32_t boss, std::int32_t a, std::int32_t b) const;
    Money GetExpPayoff() const;
    void ShowRates();
    void ThrowDie(int number);
    void CalculatePayoff();
    void ReportStatus();
    void SetBetWindow(bool enabled);
    void EvaluateOptions();
    void RateEvaluation();

    // --- The player's input as the controls deliver it ----------------------------------------
    // A disabled control ignores it, and a list pick changes the selection before its change event
    // runs. A press of the button commits the edit in progress in a focused field first, as
    // leaving the field would, so a throw started from the keyboard never settles on raw typed
    // text.
    void pickBet(int category, int index);
    void clickDie(int number);
    void clickButton1();

    // --- Menu commands ------------------------------------------------------------------------
    void FormShow();
    void New1Click() { Startgame(); }
    void LittleGame1Click() { chooseLevel(0); }
    void Intermediate1Click() { chooseLevel(1); }
    void BigBucks1Click() { chooseLevel(2); }
    void Exit1Click();
    void Rules1Click();
    void Quote1Click();
    void About1Click();

private:
    friend std::string saveGame(const Tsheet& sheet);
    friend bool loadGame(Tsheet& sheet, std::string_view text);

    Platform& platform_;
    GameState state_;
    std::optional<RoundBets> staked_;  // the bets of the round thrown, until it is over

    // The bets the rules take: from the throw until the round is over, those staked at the
    // throw, whatever the controls hold since; otherwise the controls' bets at the moment.
    RoundBets betsInForce() const { return staked_ ? *staked_ : readBets(); }
    void Startgame();
    void Button1Click();
    void YouWin();
    void YouLose();
    DieModel& dieModel(int number);
    void readBet(int category, RoundBets& bets) const;
    void fillRateLists();
    void showRound();
    void tell(const std::string& text);
    void throwDice();
    void chooseBoss(int number);
    void settleRound();
    void diceClick(int number);
    void betChange(int category);
    void betAmountEnter(int category);
    Money moneyLeftFor(int category) const;
    Money otherAmounts(int category, Money least = std::numeric_limits<Money>::min()) const;
    void commitBets();
    void chooseLevel(std::uint8_t level);
    void showLevelMarks();
};

extern const std::array<const char*, 5> kQuotes;
extern const char* const kAboutText;

}  // namespace pilvo
