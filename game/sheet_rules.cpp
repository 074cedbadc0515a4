// The sheet itself: its controls showing the state, a new game, the money labels, the bet
// controls opening and closing, and the menu commands.
#include "sheet_rules.h"

namespace pilvo {

const std::array<const char*, 5> kQuotes{
    "Nothing Ventured, Nothing Gained.",
    "Everything comes to those who Wait.",
    "Effectiveness and Efficiency go hand in hand.",
    "Relaxation and Laziness are different.",
    "Don't work hard, work smart.",
};

const char* const kAboutText = "Pilvo Dice " PILVO_VERSION ", MIT licence";

Tsheet::Tsheet(Platform& platform) : platform_(platform) {
    for (auto* v : {&Value1, &Value2, &Value3a, &Value3b}) {
        v->visible = false;
        v->enabled = false;
    }
    for (int c = 1; c <= kCategories; ++c) {
        betAmount(c).onEnter = [this, c] { betAmountEnter(c); };
        betAmount(c).setClampWhenBoundsMeet(true);
        betAmount(c).setPlayerLimit([this, c] { return moneyLeftFor(c); });
    }
    showRound();
}

DieModel& Tsheet::dieModel(int number) { return number == 1 ? Dice1 : number == 2 ? Dice2 : Dice3; }
const DieModel& Tsheet::die(int number) const {
    return number == 1 ? Dice1 : number == 2 ? Dice2 : Dice3;
}

void Tsheet::resume(const GameState& state) {
    state_ = state;
    staked_.reset();
    if (state_.phase != Phase::Opened && state_.phase != Phase::Betting) staked_ = readBets();
    showRound();
}

// The dice, the button, the status line and whether the bets are open follow from the phase.
void Tsheet::showRound() {
    const RoundView view = roundView(state_);
    for (int n = 1; n <= 3; ++n) {
        DieModel& d = dieModel(n);
        d.face = state_.face(n);
        d.colour = view.blueDie == n ? kBlue : kGreen;
        d.enabled = view.diceEnabled;
    }
    Button1.caption.assign(view.caption);
    Button1.enabled = view.buttonEnabled;
    Stat.text.assign(view.status).append(view.statusEnd);
    SetBetWindow(view.betsOpen);
}

// A message shows the game as it stands at that moment; the rule goes on without waiting for it.
void Tsheet::tell(const std::string& text) {
    showRound();
    platform_.ShowMessage(text);
}

void Tsheet::Startgame() {
    startGame(state_);
    staked_.reset();
    ReportStatus();
    ShowRates();
    for (int c = 1; c <= kCategories; ++c) betAmount(c).setValue(10);
    showRound();
    platform_.SetTooltipsEnabled(true);
}

void Tsheet::ReportStatus() {
    lbank.caption = "Bank: $" + std::to_string(state_.bank);
    lprevious.caption = "Previous Round: $" + std::to_string(state_.previousRound);
    lcurrent.caption = "Current Round: $" + std::to_string(state_.currentRound);
    lround.caption = "Round: " + std::to_string(state_.roundNo + 1);
}

// Enabling leaves the expected-value fields alone: a field still shown for kind 9 stays
// disabled until the player picks in its list again.
void Tsheet::SetBetWindow(bool enabled) {
    for (int c = 1; c <= kCategories; ++c) betList(c).enabled = enabled;
    for (int c = 1; c <= kCategories; ++c) betAmount(c).enabled = enabled;
    if (!enabled) {
        for (auto* v : {&Value1, &Value2, &Value3a, &Value3b}) v->enabled = false;
    }
}

void Tsheet::FormShow() {
    state_.level = 0;
    Startgame();
}

void Tsheet::chooseLevel(std::uint8_t level) {
    state_.level = level;
    showLevelMarks();
    Startgame();
}

void Tsheet::showLevelMarks() {
    LittleGame1.checked = state_.level == 0;
    Intermediate1.checked = state_.level == 1;
    BigBucks1.checked = state_.level == 2;
}

void Tsheet::Exit1Click() {
    if (platform_.Random(5) == 1) tell("Is there is fire, I don't know about?");
    platform_.Terminate();
}

void Tsheet::Rules1Click() { platform_.ShowHelp(); }

void Tsheet::Quote1Click() {
    const int q = platform_.Random(5);
    tell(std::string(kQuotes[static_cast<std::size_t>(q)]) + " #" + std::to_string(state_.mood));
}

void Tsheet::About1Click() { tell(kAboutText); }

}  // namespace pilvo
