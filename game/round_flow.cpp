// A round: the throw, the choice of the boss by either side, Ok with the settlement and the
// house's adaptation, and the end of a game.
#include "bet_rules.h"
#include "house.h"
#include "rates.h"
#include "sheet_rules.h"

namespace pilvo {

void Tsheet::Button1Click() {
    if (state_.thrown()) {
        settleRound();
    } else {
        throwDice();
    }
}

void Tsheet::throwDice() {
    commitBets();
    state_.staked = readBets();
    state_.boss = 0;
    state_.phase = Phase::Choosing;
    for (int n = 1; n <= 3; ++n) ThrowDie(n);
    const auto& f = state_.faces;
    if (f[0] == f[1] && f[1] == f[2]) {
        state_.phase = Phase::AllAlike;
    } else if (state_.houseTurn) {
        return EvaluateOptions();  // which shows the house's choice
    }
    showRound();
}

// A die never shows its old face again.
void Tsheet::ThrowDie(int number) {
    int& face = state_.faces[static_cast<std::size_t>(number - 1)];
    face = thrownFace(face, platform_.Random(6));
}

void Tsheet::EvaluateOptions() {
    chooseBoss(houseChoice(betsInForce(), state_.rates, state_.faces));
    state_.phase = Phase::HouseChosen;
    showRound();
}

void Tsheet::chooseBoss(int number) { state_.boss = number; }

// The player may click another die, or the same again, until pressing Ok. A die clicked through
// its handler while the dice are locked moves the boss but leaves them locked.
void Tsheet::diceClick(int number) {
    if (!state_.thrown()) return;
    chooseBoss(number);
    const bool playersChoice = state_.phase == Phase::Choosing || state_.phase == Phase::Chosen;
    state_.phase = playersChoice ? Phase::Chosen : Phase::HouseChosen;
    showRound();
}

void Tsheet::clickDie(int number) {
    if (roundView(state_).diceEnabled) diceClick(number);
}

void Tsheet::clickButton1() {
    for (const auto& [name, field] : kSpinFields) {
        if ((entry().*field).focused()) (entry().*field).commitEdit(playerLimit(field));
    }
    if (roundView(state_).buttonEnabled) Button1Click();
}

void Tsheet::settleRound() {
    state_.phase = Phase::Settling;
    CalculatePayoff();
    ++state_.roundNo;
    state_.phase = Phase::Settled;
    showRound();
    // The player must be able to pay the next fee and still stake 1 on each of the three bets.
    if (state_.currentRound < state_.fee + 3) return YouLose();
    if (state_.bank < state_.bankFloor) return YouWin();
    if (state_.roundNo == 5) platform_.SetTooltipsEnabled(false);
    RateEvaluation();
    takeFee(state_);
    state_.houseTurn = !state_.houseTurn;
    ReportStatus();
    state_.boss = 0;
    state_.phase = Phase::Betting;
    state_.staked.reset();
    showRound();
    for (int c = 1; c <= kCategories; ++c) entry().amount(c).setValue(1);
}

// With no boss (three alike) the first two dice settle with no effect.
void Tsheet::CalculatePayoff() {
    const int boss = state_.boss;
    const std::array<int, 2> normal = normalDice(boss);
    const std::int32_t bossFace = boss != 0 ? state_.face(boss) : 3;
    if (bossFace == 6) {
        ThrowDie(normal[0]);
        ThrowDie(normal[1]);
        tell("The two dices have been rethrown.\r\nTheir new values are " +
             std::to_string(state_.face(normal[0])) + "," + std::to_string(state_.face(normal[1])) + ".");
    }
    settle(state_, GetPayoff(bossFace, state_.face(normal[0]), state_.face(normal[1])));
}

void Tsheet::RateEvaluation() {
    const RoundBets bets = betsInForce();
    if (state_.houseTurn) {
        adaptRates(state_, bets);
        ShowRates();
    } else {
        recordRound(state_, bets);
    }
}

void Tsheet::YouWin() {
    std::string text;
    if (platform_.Random(4) == 1) text = "About time! ";
    text += "You Won!\r\nLet's see you do that again.";
    text += "\r\nIt took you " + std::to_string(state_.roundNo) + " rounds.";
    tell(text);
    Startgame();
}

void Tsheet::YouLose() {
    std::string text;
    if (platform_.Random(3) == 1) text = "Pilvo Dice ISN'T Wilvo Nice\r\n";
    text += "You lost! Try Again.\r\n";
    tell(text);
    Startgame();
}

}  // namespace pilvo
