// Fuzzes reading a saved game: any text at all is either refused, leaving the sheet as it was, or
// gives a game whose every invariant holds and which saves back to the text that was read.
#include <cstdint>
#include <string>
#include <string_view>

#include "byte_reader.h"
#include "invariants.h"
#include "saved_game.h"
#include "scripted_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using pilvo::fuzz::require;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    pilvo::testing::ScriptedPlatform platform;
    pilvo::Tsheet sheet(platform);
    sheet.FormShow();
    const std::string before = pilvo::testing::describe(sheet);
    if (!pilvo::loadGame(sheet, text)) {
        require(pilvo::testing::describe(sheet) == before, "a refused text changes nothing");
        return 0;
    }
    const std::string broken = pilvo::testing::brokenInvariant(sheet, platform.tooltipsOn());
    if (!broken.empty()) pilvo::fuzz::fail(broken.c_str());
    require(pilvo::saveGame(sheet) == text, "a game read saves as the text it was read from");
    return 0;
}
