/*
 * Runs each move to its end in one call and stores every message shown on the way with a view
 * taken at that moment. Taking a view compares the state with told_ and then moves told_ forward,
 * so successive steps each report just what happened since the step before.
 */
#include "game_door.h"

#include <utility>

#include "menu_table.h"
#include "round_report.h"
#include "window_table.h"
#include "saved_game.h"

namespace pilvo {

// recorder_ feeds sheet_, and sheet_ feeds told_, so the members must stay declared in that order.
GameDoor::GameDoor(Services& services) : recorder_(*this, services), sheet_(recorder_), told_(sheet_.state()) {}

void GameDoor::Recorder::ShowMessage(const std::string& text) { door_.held_.push_back({door_.view(), text}); }

Outcome GameDoor::play(const PlayerInput& move) {
    held_.clear();
    quits_ = false;
    Outcome outcome;
    outcome.accepted = applyInput(sheet_, move);
    outcome.steps = std::exchange(held_, {});
    outcome.steps.push_back({view(), {}});
    outcome.quits = quits_;
    const bool newGame = move.kind == PlayerInput::Kind::Show || (move.kind == PlayerInput::Kind::Menu && startsGame(move.name));
    if (outcome.accepted && newGame) outcome.focus = kTabOrder[0];
    return outcome;
}

SheetView GameDoor::view() {
    SheetView view = viewOf(sheet_.state());
    view.report = reportRound(told_, sheet_.state());
    told_ = sheet_.state();
    return view;
}

std::string GameDoor::save() const {
    return sheet_.state().phase == Phase::Opened ? std::string() : saveGame(sheet_);
}

bool GameDoor::load(std::string_view text) {
    if (!loadGame(sheet_, text)) return false;
    told_ = sheet_.state();
    return true;
}

}  // namespace pilvo
