// The round-state table: what the button, the dice, the bet controls and the status line show in
// each phase of a round.
#include "round_view.h"

namespace pilvo {

const std::array<const char*, 6> kBossTexts{
    N_("Boss 1 will reduce your gain or loss by half."),
    N_("Boss 2 will add one to the lower dice."),
    N_("Boss 3 has no effect."),
    N_("Boss 4 will add one to both dice."),
    N_("Boss 5 will reduce your gain or loss by a quarter."),
    N_("Boss 6 will rethrow the other two dices."),
};

bool GameState::thrown() const {
    return phase == Phase::Choosing || phase == Phase::Chosen || phase == Phase::HouseChosen ||
           phase == Phase::AllAlike;
}

namespace {

void showBossEffect(RoundView& v, const GameState& s) {
    v.status = kBossTexts[static_cast<std::size_t>(s.face(s.boss) - 1)];
    v.pressOk = true;
}

// Pressing Ok leaves the status line as the choice of the boss left it.
void showTheChoice(RoundView& v, const GameState& s) {
    if (s.boss != 0) {
        showBossEffect(v, s);
    } else {
        v.status = kAllAlike;
    }
}

}  // namespace

RoundView roundView(const GameState& s) {
    RoundView v;
    v.caption = kOkCaption;
    v.buttonEnabled = buttonEnabledIn(s.phase);
    switch (s.phase) {
        case Phase::Opened:
            v.caption = kThrowCaption;
            v.status = N_("Place Bets");
            break;
        case Phase::Betting:
            v.caption = kThrowCaption;
            v.status = kPlaceBets;
            break;
        case Phase::Choosing:
            v.betsOpen = false;
            v.bossKeys = true;
            v.status = kChooseBoss;
            break;
        case Phase::Chosen:
            v.betsOpen = false;
            v.bossKeys = true;
            v.blueDie = s.boss;
            showBossEffect(v, s);
            break;
        case Phase::HouseChosen:
            v.diceEnabled = false;
            v.betsOpen = false;
            v.blueDie = s.boss;
            showBossEffect(v, s);
            break;
        case Phase::AllAlike:
            v.diceEnabled = false;
            v.betsOpen = false;
            v.status = kAllAlike;
            break;
        case Phase::Settling:  // the boss stays blue until the money has moved
            v.betsOpen = false;
            v.blueDie = s.boss;
            showTheChoice(v, s);
            break;
        case Phase::Settled:
            showTheChoice(v, s);
            break;
    }
    return v;
}

}  // namespace pilvo
