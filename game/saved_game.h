// A game written as a short text and read back, so a front end can put it away and go on with it
// later: the state, the stakes of a thrown round, and what the controls hold that the rules keep
// (the bets, the fields' texts with their selections, the amounts' bounds, the money labels, the
// level marks, the focus). What the controls show beyond that follows from the state.
//
// The text is lines of a name and whole numbers; a field's text follows its name and numbers
// after a colon. Reading accepts only what a game can hold, so a text from anywhere is safe to read.
#pragma once

#include <string>
#include <string_view>

#include "sheet_rules.h"

namespace pilvo {

std::string saveGame(const Tsheet& sheet);
std::string saveGame(const GameState& state);
// Goes on with the game the text holds; false, with the sheet as it was, when the text is not one
// saveGame wrote or holds what no game can.
bool loadGame(Tsheet& sheet, std::string_view text);

}  // namespace pilvo
