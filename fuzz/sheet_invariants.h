// The rules that hold after every player action on the sheet, whatever the player did before.
#pragma once

#include <string>

#include "sheet_rules.h"

namespace pilvo::fuzz {

// Money, mood, rates, labels, level marks, turn, amounts, and the state table's row.
void checkInvariants(const Tsheet& sheet, bool tooltipsOn);
// The state a new game opens in.
void checkNewGame(const Tsheet& sheet);
// Everything a player can see or the rules keep, as text, to tell whether an action changed any.
std::string describe(const Tsheet& sheet);

}  // namespace pilvo::fuzz
