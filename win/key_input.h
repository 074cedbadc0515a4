// A key press as the game names it (keys.h), read from the window messages Windows sends for it.
#pragma once

#include <windows.h>

#include <optional>

#include "keys.h"

namespace win {

// The key a WM_KEYDOWN, WM_SYSKEYDOWN or WM_CHAR stands for, or none: a modifier pressed alone, a
// key that types a character (its WM_CHAR names it, once the layout has made the character), or
// the character a named key types (its WM_KEYDOWN named it).
std::optional<pilvo::Key> keyOf(const MSG& msg);

}  // namespace win
