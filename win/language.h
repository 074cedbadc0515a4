// The game speaks the user's Windows display language where a catalogue of it ships beside the
// program (locale\de\LC_MESSAGES\pilvo-dice.mo), English otherwise.
#pragma once

#include <string>

namespace win {

// Reads the catalogue of the first of the user's display languages the program has, and returns
// its name ("de"), which names the help's folder too; empty for English.
std::string useDisplayLanguage(const std::wstring& programFolder);

}  // namespace win
