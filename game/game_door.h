// The one way into a game for every front end. The player's moves go in as values, keys and the
// closing of a message included; what follows comes out as steps, in the order the player sees
// them: each message a rule shows, over the game as it stood when the message opened, then the
// game after the move. The door shows one step at a time: a step with a message stays until the
// player closes it, and while it stays the window takes no other input. Nothing waits inside a
// rule, and nothing a front end draws is decided outside the door: the focus, what a key does,
// what a screen reader is told, tooltips, help and quitting all come out of it.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "keys.h"
#include "platform.h"
#include "player_input.h"
#include "sheet_rules.h"
#include "sheet_view.h"

namespace pilvo {

struct Step {
    SheetView view;
    std::string message;  // its lines broken by "\n"; empty in the last step, the game after the move
    ViewChanges changed;  // what its view changed from the step shown before it

    friend bool operator==(const Step&, const Step&) = default;
};

struct Outcome {
    bool accepted = true;  // false for a move naming nothing the game has, which changes nothing
    // The steps still to show: the first now, each next one once the player closes the message of
    // the one before; none when nothing changed. They are the door's own, good until the next move.
    std::span<const Step> steps;
    bool quits = false;  // the program ends now that the last of a move's messages is closed
    bool help = false;   // the help opens
    // For a key: whether the focused control's own handling gets it (Pass), it beeps (Refuse), or
    // the game used it.
    KeyDoes key = KeyDoes::Nothing;
    std::string_view openMenu;  // the menu a key opens, empty for none
};

class GameDoor {
public:
    explicit GameDoor(Services& services);
    GameDoor(const GameDoor&) = delete;
    GameDoor& operator=(const GameDoor&) = delete;

    Outcome play(const PlayerInput& move);
    // What the window shows now: a message still open over its view, or the game as it stands.
    const Step& shown() const { return steps()[at_]; }
    const SheetView& view() const { return shown().view; }
    bool messageOpen() const { return at_ + 1 < stepCount_; }
    // What the key would do now, without doing it, for a front end that must tell its toolkit at
    // once whether the key is used.
    KeyDoes keyUse(const Key& key) const;
    // The game after the last move, messages still open or not.
    const GameState& state() const { return sheet_.state(); }
    // Goes on from the given state, told as nothing new (tests and tools set a game up with it).
    void resume(const GameState& state);
    // How many moves this game has taken since it began, through every reload; a kept game with a
    // higher count is newer.
    std::uint64_t generation() const { return generation_; }
    // What the front end's toolkit tells assistive technology itself, which the door then leaves
    // out of what it tells: a list's new entry (a browser's lists do), and a field's new value as
    // the focus leaves it (Qt's fields do, a browser's do not).
    struct ToldByToolkit {
        bool listEntry = false;
        bool fieldValue = true;
    };
    void setToldByToolkit(ToldByToolkit told) { toldByToolkit_ = told; }

    // The game as text between two moves, messages still open included (saved_game.h); empty
    // before the window has first shown.
    std::string save() const;
    // Goes on with a saved game, its open messages shown again as they were, told as nothing new;
    // false, the game as it was, for a text that holds none.
    bool load(std::string_view text);

private:
    // The rules' platform: chance comes from the machine and is written down as it is drawn, while
    // messages, help and quitting are held back for the outcome.
    class Recorder : public Platform {
    public:
        Recorder(GameDoor& door, Services& services) : door_(door), services_(services) {}
        int Random(int n) override;
        void SetTooltipsEnabled(bool) override {}  // the view says whether tooltips show
        void ShowHelp() override { door_.help_ = true; }
        void ShowMessage(const std::string& text) override;
        void Terminate() override { door_.quits_ = true; }

    private:
        GameDoor& door_;
        Services& services_;
    };

    // A move whose messages are still open: enough to play it again, with the same chance, after a
    // reload.
    struct OpenMove {
        GameState before;
        PlayerInput move;
        std::vector<std::pair<int, int>> draws;  // each Random(n) asked, with its answer
    };

    std::span<const Step> steps() const { return std::span<const Step>(steps_).subspan(firstStep_, stepCount_); }
    Step& lastStep() { return steps_[firstStep_ + stepCount_ - 1]; }
    // Leaves the last step alone, the one the next move's steps start from.
    void dropMessages();
    void holdMessage(std::string_view message);
    Outcome run(const PlayerInput& move);
    Outcome runPlaying(const PlayerInput& move);
    // Makes the steps of the move just run: the messages held, then the game after it.
    void finishSteps();
    void markToolkitChanges(ViewChanges& changed) const;
    bool runKey(const Key& key, Outcome& outcome);
    Outcome closeMessage();
    Outcome refused() const;
    // Brings the last step's view, the one the window shows after a move, up to the state, with
    // what it tells since the step before.
    // A message is held as a step of its own.
    void makeStep(const GameState& state, std::string_view message);
    void noteHeldField(const GameState& before);
    void tell(SheetView& view, const GameState& now, int focusBefore, bool withReport) const;
    // The state before the move is the one told last until the move makes a step.
    void startMove();
    // Shows the game as it stands, with no message open and nothing told.
    void showOnly();
    bool replay(const OpenMove& open, std::size_t shownAt);

    Recorder recorder_;
    Tsheet sheet_;
    ViewMaker maker_;
    // The steps of the last move, stepCount_ of steps_ from firstStep_; the last, the game after it,
    // is kept up to date from move to move. The others in steps_ are kept for their room, so that a
    // message's step written over one needs no new memory.
    std::vector<Step> steps_{1};
    std::size_t firstStep_ = 0;
    std::size_t stepCount_ = 1;
    std::size_t at_ = 0;
    std::uint64_t generation_ = 0;
    bool quitsAfterMessages_ = false;
    ToldByToolkit toldByToolkit_;
    std::optional<OpenMove> open_;
    // What the move being played does, for its steps and its outcome.
    const PlayerInput* playing_;  // while it runs; between moves, one that names nothing
    GameState moveStart_;         // the state before the move, when the maker's is not
    const GameState* lastTold_ = &moveStart_;  // the state the last step was made of, or the one before the move
    bool shownAsItIs_ = false;    // the last step was made of the game's state, not one with the focus settled
    GameState before_;            // the state before the move, while its messages are open
    GameState settledFocus_;      // a state with the focus settled for its view
    int focusedByPlayer_ = -1;    // the control the player moved the focus to, if any
    int pickedList_ = 0;          // the list (1..3) the player picked in, if any
    int heldField_ = -1;          // the field left open whose text leaving held to its bounds
    bool help_ = false;
    bool quits_ = false;
    std::vector<std::pair<int, int>> drawn_;
    // Chance to draw instead of the machine's while a kept move is played again.
    std::deque<std::pair<int, int>> replaying_;
    bool replayFailed_ = false;
};

}  // namespace pilvo
