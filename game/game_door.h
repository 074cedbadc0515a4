// The one way into a game for every front end. The player's moves go in as values; what follows
// comes out as steps, in the order the player sees them: each message a rule shows, with the game
// as it stood when the message opened, then the game after the move. Nothing waits inside a rule:
// a front end shows the steps one after another and waits for the player to close each message
// before it shows the next.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform.h"
#include "player_input.h"
#include "sheet_rules.h"
#include "sheet_view.h"

namespace pilvo {

struct Step {
    SheetView view;
    std::string message;  // empty in the last step, which is the game after the move

    friend bool operator==(const Step&, const Step&) = default;
};

struct Outcome {
    bool accepted = true;  // false for a move naming nothing the game has, which changes nothing
    std::vector<Step> steps;
    bool quits = false;  // the program ends once the player has closed the messages
    // The control the move puts the focus on once its steps are shown, empty for none: the first
    // in the tab order when the window first shows and when a new game starts from the menu.
    std::string focus;
};

class GameDoor {
public:
    explicit GameDoor(Services& services);
    GameDoor(const GameDoor&) = delete;
    GameDoor& operator=(const GameDoor&) = delete;

    Outcome play(const PlayerInput& move);
    // The game as it stands, with the round told since the view before.
    SheetView view();

    Tsheet& sheet() { return sheet_; }
    const Tsheet& sheet() const { return sheet_; }

    // The game as text between two moves (saved_game.h); empty before the window has first shown.
    std::string save() const;
    // Goes on with a saved game, told as nothing new; false, the game as it was, for a text that
    // holds none.
    bool load(std::string_view text);

private:
    // The rules' platform: chance, tooltips and help go straight to the machine, while messages
    // and quitting are held back for the outcome.
    class Recorder : public Platform {
    public:
        Recorder(GameDoor& door, Services& services) : door_(door), services_(services) {}
        int Random(int n) override { return services_.Random(n); }
        void SetTooltipsEnabled(bool on) override { services_.SetTooltipsEnabled(on); }
        void ShowHelp() override { services_.ShowHelp(); }
        void ShowMessage(const std::string& text) override;
        void Terminate() override { door_.quits_ = true; }

    private:
        GameDoor& door_;
        Services& services_;
    };

    Recorder recorder_;
    Tsheet sheet_;
    GameState told_;
    std::vector<Step> held_;
    bool quits_ = false;
};

}  // namespace pilvo
