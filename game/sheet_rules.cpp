// The sheet itself: a new game, the money labels, the bet controls opening and closing, and the
// menu commands.
#include "sheet_rules.h"

#include "messages.h"

namespace pilvo {

const std::array<const char*, 5> kQuotes{
    N_("Nothing Ventured, Nothing Gained."),
    N_("Everything comes to those who Wait."),
    N_("Effectiveness and Efficiency go hand in hand."),
    N_("Relaxation and Laziness are different."),
    N_("Don't work hard, work smart."),
};

std::string aboutText() { return fill(tr("Pilvo Dice {version}, MIT licence"), {{"version", PILVO_VERSION}}); }

Tsheet::Tsheet(Platform& platform) : platform_(platform) { syncBetWindow(); }

void Tsheet::resume(const GameState& state) {
    state_ = state;
    if (!state_.thrown()) {
        state_.staked.reset();
    } else if (!state_.staked) {
        state_.staked = readBets();
    }
    syncBetWindow();
}

// The bet controls open and close with the phase; the rest of what the window shows follows from
// the state as it is drawn.
void Tsheet::syncBetWindow() { SetBetWindow(roundView(state_).betsOpen); }

// A message shows the game as it stands at that moment; the rule goes on without waiting for it.
void Tsheet::tell(const std::string& text) {
    syncBetWindow();
    platform_.ShowMessage(text);
}

void Tsheet::Startgame() {
    startGame(state_);
    state_.staked.reset();
    ReportStatus();
    ShowRates();
    for (int c = 1; c <= kCategories; ++c) entry().amount(c).setValue(10);
    syncBetWindow();
    platform_.SetTooltipsEnabled(true);
}

void Tsheet::ReportStatus() {
    state_.shown = MoneyLabels{state_.bank, state_.previousRound, state_.currentRound, state_.roundNo + 1};
}

// Enabling leaves the expected-value fields alone: a field still shown for kind 9 stays
// disabled until the player picks in its list again.
void Tsheet::SetBetWindow(bool enabled) {
    BetEntry& e = entry();
    e.listsEnabled = enabled;
    for (int c = 1; c <= kCategories; ++c) e.amount(c).enabled = enabled;
    if (!enabled) {
        for (auto* v : {&e.Value1, &e.Value2, &e.Value3a, &e.Value3b}) v->enabled = false;
    }
}

void Tsheet::FormShow() {
    state_.level = 0;
    Startgame();
}

void Tsheet::chooseLevel(std::uint8_t level) {
    state_.level = level;
    state_.markedLevel = level;
    Startgame();
}

void Tsheet::Exit1Click() {
    if (platform_.Random(5) == 1) tell(std::string(tr("Is there is fire, I don't know about?")));
    platform_.Terminate();
}

void Tsheet::Rules1Click() { platform_.ShowHelp(); }

void Tsheet::Quote1Click() {
    const int q = platform_.Random(5);
    tell(std::string(tr(kQuotes[static_cast<std::size_t>(q)])) + " #" + std::to_string(state_.mood));
}

void Tsheet::About1Click() { tell(aboutText()); }

}  // namespace pilvo
