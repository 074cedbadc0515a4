// What each phase of a round shows: the button, the dice, the bet controls and the status line.
#pragma once

#include <array>

#include "game_state.h"
#include "messages.h"

namespace pilvo {

// Texts are the game's own constants, so showing a view allocates nothing.
struct RoundView {
    const char* caption = nullptr;
    bool buttonEnabled = true;
    bool diceEnabled = true;
    int blueDie = 0;        // 1..3, or 0 when every die is green
    bool betsOpen = true;   // the lists and the amounts; a closed window also closes expected values
    bool bossKeys = false;  // the keys 1 to 3 pick the boss
    const char* status = "";
    bool pressOk = false;   // the status is followed by "  Press OK", after a boss's effect
};

RoundView roundView(const GameState& state);
// Its button alone, which the focus asks after on every move: closed only while a boss is chosen.
constexpr bool buttonEnabledIn(Phase phase) { return phase != Phase::Choosing; }

// Texts the players see, shared by the rules and their tests; in English, translated as shown.
inline constexpr const char* kPlaceBets = N_("Place Bets and Throw Dice");
inline constexpr const char* kThrowCaption = N_("&Throw Dice");
inline constexpr const char* kOkCaption = N_("Ok");
inline constexpr const char* kChooseBoss = N_("Click one of the dice to make it the boss");
inline constexpr const char* kAllAlike = N_("Press Ok; No Boss to be selected, all dice are same.");
inline constexpr const char* kPressOk = N_("Press OK");
extern const std::array<const char*, 6> kBossTexts;  // by face - 1
// The levels' captions in the Game menu, "&" before each access letter, by level.
inline constexpr std::array<const char*, 3> kLevelCaptions{N_("&Small Change"), N_("&Intermediate"), N_("&Big Bucks")};

}  // namespace pilvo
