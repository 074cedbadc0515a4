// The rules that hold at any moment of a game, whatever the player did before: checked after every
// action by the long random games and by the play fuzzer.
#pragma once

#include <string>

#include "sheet_rules.h"

namespace pilvo::testing {

// The first rule the sheet breaks, or an empty text: money, mood, rates, labels, level marks,
// turn, tooltips, bet entry, the stakes of a thrown round and the state table's row.
std::string brokenInvariant(const Tsheet& sheet, bool tooltipsOn);
// The first rule of a new game the sheet breaks, or an empty text.
std::string brokenNewGame(const Tsheet& sheet);
// Everything a player can see or the rules keep, as text, to tell whether an action changed any.
std::string describe(const Tsheet& sheet);

}  // namespace pilvo::testing
