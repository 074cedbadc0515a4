// Text between the game, which speaks UTF-8, and Windows, which speaks UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace win {

std::wstring wide(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

}  // namespace win
