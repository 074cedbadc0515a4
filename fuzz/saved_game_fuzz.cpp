// Fuzzes reading a saved game: any text at all is either refused, leaving the sheet (and a door) as
// it was, or gives a game whose every invariant holds and which saves back to the text that was
// read; a game the first version kept saves as this version's text of the same game. A door reads
// the same texts, and its own with a move whose messages were open, likewise.
#include <cstdint>
#include <string>
#include <string_view>

#include "byte_reader.h"
#include "game_door.h"
#include "invariants.h"
#include "saved_game.h"
#include "scripted_platform.h"

namespace {

using pilvo::fuzz::require;

void readBySheet(std::string_view text) {
    pilvo::testing::ScriptedPlatform platform;
    pilvo::Tsheet sheet(platform);
    sheet.FormShow();
    const std::string before = pilvo::testing::describe(sheet);
    if (!pilvo::loadGame(sheet, text)) {
        require(pilvo::testing::describe(sheet) == before, "a refused text changes nothing");
        return;
    }
    const std::string broken = pilvo::testing::brokenInvariant(sheet, platform.tooltipsOn());
    if (!broken.empty()) pilvo::fuzz::fail(broken.c_str());
    const std::string saved = pilvo::saveGame(sheet);
    if (text.substr(0, 18) == "pilvo-dice-game 1\n") {
        pilvo::testing::ScriptedPlatform other;
        pilvo::Tsheet again(other);
        require(pilvo::loadGame(again, saved) && pilvo::saveGame(again) == saved,
                "a game the first version kept reads back as this version saves it");
    } else {
        require(saved == text, "a game read saves as the text it was read from");
    }
}

void readByDoor(std::string_view text) {
    pilvo::testing::ScriptedPlatform platform;
    pilvo::GameDoor door(platform);
    door.play(pilvo::PlayerInput::show());
    const pilvo::Step before = door.shown();
    const std::string saved = door.save();
    if (!door.load(text)) {
        require(door.shown() == before && door.save() == saved, "a text the door refuses changes nothing");
        return;
    }
    require(platform.asked.empty(), "a kept game draws no chance as it is read");
    if (text.substr(0, 17) == "pilvo-dice-door 1") require(door.save() == text, "a door's text saves back as read");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    readBySheet(text);
    readByDoor(text);
    return 0;
}
