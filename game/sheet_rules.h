// The game: the window's controls as models, the state of a game and every rule and handler.
// The rules read their inputs from the controls at the moment they need them and write their
// results back to them, so a game can be played and checked without a display.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "catalogue.h"
#include "controls.h"
#include "platform.h"

namespace pilvo {

class Tsheet {
public:
    explicit Tsheet(Platform& platform);
    Tsheet(const Tsheet&) = delete;
    Tsheet& operator=(const Tsheet&) = delete;

    // --- Controls --------------------------------------------------------------------------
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

    // --- Game state (money in whole dollars) ------------------------------------------------
    Money Bank = 0;
    Money PreviousRound = 0;  // the player's money just before the last settlement
    Money CurrentRound = 0;   // the player's money now
    std::int32_t RoundNo = 0; // rounds completed in this game
    bool HouseTurn = false;   // the house picks the boss on the next throw
    bool Thrown = false;      // from the throw until the player confirms with Ok
    std::uint8_t Level = 0;   // index into kLevelTable
    Money Fee = 0;
    Money BankFloor = 0;      // the player wins when the bank falls below this
    std::array<cStrings, kCategories> BetNames{};
    std::array<RateRow, kCategories> BaseRates{};
    std::array<RateRow, kCategories> Rates{};  // current rates in percent, by category - 1
    std::int32_t Mood = 0;
    // The bets of the last player-boss round, which the following house-boss round adapts from.
    std::array<std::uint8_t, kCategories> SavedKind{};
    std::array<Money, kCategories> SavedAmount{};
    Money SavedGain = 0;
    Money SavedPrevious = 0;

    // --- Category access (category 1..3) ---------------------------------------------------
    ListModel& betList(int category);
    SpinField& betAmount(int category);
    const ListModel& betList(int category) const;
    const SpinField& betAmount(int category) const;
    DieModel& die(int number);  // 1..3, window order
    const DieModel& die(int number) const;

    // --- Bets and their settlement ----------------------------------------------------------
    Money Calc(int category, std::int32_t a, std::int32_t b) const;
    void ShowRates();
    void ThrowDie(DieModel& die);
    Money GetPayoff(std::int32_t boss, std::int32_t a, std::int32_t b) const;
    void CalculatePayoff();

    // --- A game -----------------------------------------------------------------------------
    void Startgame();
    void ReportStatus();
    void SetBetWindow(bool enabled);

    // --- The house ----------------------------------------------------------------------------
    Money GetExpPayoff() const;
    void EvaluateOptions();
    void RateEvaluation();

    // --- Round flow and events ----------------------------------------------------------------
    void Button1Click();
    void Dice1Click() { diceClick(1); }
    void Dice2Click() { diceClick(2); }
    void Dice3Click() { diceClick(3); }
    void ShowBossEffect(std::int32_t face);
    void YouWin();
    void YouLose();
    void Bet1Change() { betChange(1); }
    void Bet2Change() { betChange(2); }
    void Bet3Change() { betChange(3); }
    void BetAmt1Enter() { betAmountEnter(1); }
    void BetAmt2Enter() { betAmountEnter(2); }
    void BetAmt3Enter() { betAmountEnter(3); }
    // The player's input as the controls deliver it: a disabled control ignores it, and a list
    // pick changes the selection before its change event runs. A press of the button commits the
    // edit in progress in a focused field first, as leaving the field would, so a throw started
    // from the keyboard never settles on raw typed text.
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
    Platform& platform_;

    bool betWins(int category, int kind, std::int32_t a, std::int32_t b) const;
    void diceClick(int number);
    void betChange(int category);
    void betAmountEnter(int category);
    Money moneyLeftFor(int category) const;
    void commitBets();
    void chooseLevel(std::uint8_t level);
    void settleRound();
    void recordRound();
    void adaptRates();
};

// Texts the players see, shared by the rules and their tests.
inline constexpr const char* kPlaceBets = "Place Bets and Throw Dice";
inline constexpr const char* kThrowCaption = "&Throw Dice";
inline constexpr const char* kOkCaption = "Ok";
inline constexpr const char* kChooseBoss = "Click one of the dice to make it the boss";
inline constexpr const char* kAllAlike = "Press Ok; No Boss to be selected, all dice are same.";
inline constexpr const char* kPressOk = "  Press OK";
extern const std::array<const char*, 6> kBossTexts;  // by face - 1
extern const std::array<const char*, 5> kQuotes;
extern const char* const kAboutText;

}  // namespace pilvo
