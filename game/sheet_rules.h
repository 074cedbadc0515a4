// The rules as the window's handlers: the player's input to the controls and the menu, under their
// own names, over the game's state (game_state.h), which holds the bets as entered. The rules change
// the state (bet_rules.h, house.h, rates.h); what the window shows is computed from it
// (sheet_view.h), so a game can be played and checked without a display.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "catalogue.h"
#include "controls.h"
#include "game_state.h"
#include "platform.h"
#include "round_bets.h"
#include "round_view.h"

namespace pilvo {

// One of the seven spin fields of the bets.
using FieldOf = SpinField BetEntry::*;

// The spin fields under the names every front end gives them, in window order.
inline constexpr std::array<std::pair<std::string_view, FieldOf>, 7> kSpinFields{{
    {"BetAmt1", &BetEntry::BetAmt1}, {"BetAmt2", &BetEntry::BetAmt2}, {"BetAmt3", &BetEntry::BetAmt3},
    {"Value1", &BetEntry::Value1},   {"Value2", &BetEntry::Value2},   {"Value3a", &BetEntry::Value3a},
    {"Value3b", &BetEntry::Value3b},
}};

class Tsheet {
public:
    explicit Tsheet(Platform& platform);
    Tsheet(const Tsheet&) = delete;
    Tsheet& operator=(const Tsheet&) = delete;

    // --- The game's state ---------------------------------------------------------------------
    const GameState& state() const { return state_; }
    // Goes on from the given state. A round thrown in that state with no stakes recorded stands on
    // the bets its entry holds.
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
    // A spin field: the focus comes or goes, the text is edited (only a text it accepts) or the
    // selection moved, a step up or down; entering an amount bounds it by the money the other two
    // leave.
    void enterField(FieldOf field, bool byKeyboard = false);
    void leaveField(FieldOf field);
    void editField(FieldOf field, std::string_view text, std::size_t anchor = std::string::npos,
                   std::size_t caret = std::string::npos);
    void selectField(FieldOf field, std::size_t anchor, std::size_t caret);
    void stepField(FieldOf field, bool up);
    // A value as typing it and leaving would give it, without leaving (assistive technology).
    void setField(FieldOf field, SpinField::Value value);

    // --- The window's focus (window_focus.cpp), by a control's place in kControls ------------
    // The player gives a list, a field or the button the focus, by a click or the keyboard; a
    // closed control refuses it. A field left commits its edit; a field entered bounds an amount,
    // and entered by the keyboard selects its text. -1 takes the focus to no control.
    void focusControl(int id, bool byKeyboard = false);
    // After every move: the focus on a control that closed goes to the button while it is open, or
    // to nothing; and once the button opens with nothing focused, it takes the focus.
    void settleFocus();
    // Whether the control can hold the focus now: an open list, field or button.
    bool focusable(int id) const;
    // The next open control in the Tab order after the focused one, round the end (or before it,
    // backwards); the focused one when no other is open.
    int nextInTabOrder(bool backwards) const;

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

    BetEntry& entry() { return state_.entry; }
    // The bets the rules take: from the throw until the round is over, those staked at the
    // throw, whatever the controls hold since; otherwise the controls' bets at the moment.
    RoundBets betsInForce() const { return state_.staked ? *state_.staked : readBets(); }
    void Startgame();
    void Button1Click();
    void YouWin();
    void YouLose();
    void readBet(int category, RoundBets& bets) const;
    void syncBetWindow();
    void tell(const std::string& text);
    void throwDice();
    void chooseBoss(int number);
    void settleRound();
    void diceClick(int number);
    void betChange(int category);
    void betAmountEnter(int category);
    Money moneyLeftFor(int category) const;
    SpinField::Value playerLimit(FieldOf field) const;
    Money otherAmounts(int category, Money least = std::numeric_limits<Money>::min()) const;
    void commitBets();
    void chooseLevel(std::uint8_t level);
};

// What the player may set the field to at most, on top of its bounds: for an amount, the money the
// other two amounts leave, each counted as at least the 1 it will be staked as; no limit for an
// expected value.
SpinField::Value playerLimit(const GameState& state, FieldOf field);

// Whether the control (by its place in kControls) can hold the focus in that state: an open list,
// field or button.
bool focusableIn(const GameState& state, int id);

extern const std::array<const char*, 5> kQuotes;
// The About box's line, with the version.
std::string aboutText();

}  // namespace pilvo
