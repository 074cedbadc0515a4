// The menu bar: Game (new game, the three levels, exit) and Help (help, quote, about).
#pragma once

#include <functional>

#include "sheet_rules.h"

class QMenuBar;

// Fills the bar; each command runs its handler on the sheet, then `after`. Every menu, item and
// separator is named as the game names it (Game1, New1, N1, LittleGame1, ...).
void buildMainMenu(QMenuBar& bar, pilvo::Tsheet& sheet, const std::function<void()>& after);
