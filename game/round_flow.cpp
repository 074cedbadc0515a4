// A round: the throw, the choice of the boss by either side, Ok with the settlement and the
// house's adaptation, and the end of a game.
#include "bet_rules.h"
#include "house.h"
#include "messages.h"
#include "rates.h"
#include "sheet_rules.h"

namespace pilvo {
namespace {

// The game's messages end their lines with CR LF.
std::string messageLines(const std::string& text) {
    std::string lines;
    for (const char ch : text) {
        if (ch == '\n') lines += '\r';
        lines += ch;
    }
    return lines;
}

}  // namespace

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
    syncBetWindow();
}

// A die never shows its old face again.
void Tsheet::ThrowDie(int number) {
    int& face = state_.faces[static_cast<std::size_t>(number - 1)];
    face = thrownFace(face, platform_.Random(6));
}

void Tsheet::EvaluateOptions() {
    chooseBoss(houseChoice(betsInForce(), state_.rates, state_.faces));
    state_.phase = Phase::HouseChosen;
    syncBetWindow();
}

void Tsheet::chooseBoss(int number) { state_.boss = number; }

// The player may click another die, or the same again, until pressing Ok. A die clicked through
// its handler while the dice are locked moves the boss but leaves them locked.
void Tsheet::diceClick(int number) {
    if (!state_.thrown()) return;
    chooseBoss(number);
    const bool playersChoice = state_.phase == Phase::Choosing || state_.phase == Phase::Chosen;
    state_.phase = playersChoice ? Phase::Chosen : Phase::HouseChosen;
    syncBetWindow();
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
    syncBetWindow();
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
    syncBetWindow();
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
        tell(messageLines(fill(tr("The two dices have been rethrown.\nTheir new values are {first},{second}."),
                               {{"first", std::to_string(state_.face(normal[0]))},
                                {"second", std::to_string(state_.face(normal[1]))}})));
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
    const std::string_view won = platform_.Random(4) == 1 ? tr("About time! You Won!\nLet's see you do that again.")
                                                          : tr("You Won!\nLet's see you do that again.");
    const auto rounds = static_cast<unsigned long>(state_.roundNo);
    // TRANSLATORS: the game says "rounds" even of one round, which no game can end in.
    const std::string_view took = trn("It took you {rounds} rounds.", "It took you {rounds} rounds.", rounds);
    tell(messageLines(std::string(won) + "\n" + fill(took, {{"rounds", std::to_string(rounds)}})));
    Startgame();
}

void Tsheet::YouLose() {
    tell(messageLines(std::string(platform_.Random(3) == 1 ? tr("Pilvo Dice ISN'T Wilvo Nice\nYou lost! Try Again.\n")
                                                           : tr("You lost! Try Again.\n"))));
    Startgame();
}

}  // namespace pilvo
