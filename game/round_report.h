// The round told in words, for players who listen rather than look: the throw, the boss and who
// chose it, a rethrow, and what the round paid. A report tells what changed between two states of
// the same game, so a front end that reports after every step says every event once.
#pragma once

#include <string>

#include "game_state.h"

namespace pilvo {

// What happened between `before` and `now`, in whole sentences ending with what the player does
// next; empty when nothing worth telling happened. A new game asked for is told as one even when
// the game was new already.
std::string reportRound(const GameState& before, const GameState& now, bool newGameAsked = false);
// The same, written over a text, which reuses the room it has.
void writeReport(std::string& out, const GameState& before, const GameState& now, bool newGameAsked = false);

}  // namespace pilvo
