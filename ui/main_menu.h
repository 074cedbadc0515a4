// The menu bar: Game (new game, the three levels, exit) and Help (help, quote, about).
#pragma once

#include <functional>
#include <string>

class QMenuBar;

// Fills the bar; each command calls `run` with its item's name. Every menu, item and separator is
// named as the game names it (Game1, New1, N1, LittleGame1, ...), and the game's menu commands
// go by those names.
void buildMainMenu(QMenuBar& bar, const std::function<void(const std::string& item)>& run);
