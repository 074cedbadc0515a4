// Plays a script of a player's clicks and keys on the rules, seeded as the browser page seeds
// them, and prints after every step what the window shows: the texts of every label, list, field,
// die and the button, the status line, the level's check mark and each message. The browser test
// plays the same script on the page and compares what the page shows with this.
//
// A script line is one action: "seed N", "pick BetN ENTRY", "type FIELD TEXT", "click Button1",
// "click DiceN", "click FIELD-up" or "click FIELD-down", "key alt+t", "key N" (a die), "key up" or
// "key down" (in the focused field), and "menu ITEM". Blank lines and lines from '#' are skipped.
// A click on a list, a field or the button gives it the focus; a field's arrows and the dice take
// none; where the focus goes after that, and what a key does, is the game's.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game_door.h"
#include "random_source.h"

namespace {

using pilvo::PlayerInput;

class ReplayServices : public pilvo::Services {
public:
    explicit ReplayServices(std::uint64_t seed) : random_(seed) {}
    int Random(int n) override { return random_.Random(n); }

private:
    pilvo::RandomSource random_;
};

std::string withoutAccessMarks(std::string caption) {
    std::erase(caption, '&');
    return caption;
}

std::string state(bool enabled, bool visible) {
    if (!visible) return " (hidden)";
    return enabled ? "" : " (disabled)";
}

// What the window shows, one control a line.
void printWindow(const pilvo::SheetView& s) {
    for (std::size_t i = 0; i < s.labels.size(); ++i) {
        const pilvo::LabelModel& label = s.labels[i];
        std::cout << pilvo::kLabels[i] << ": " << label.caption << state(label.enabled, label.visible) << "\n";
    }
    for (std::size_t n = 0; n < s.dice.size(); ++n) {
        const pilvo::DieModel& die = s.dice[n];
        std::cout << "Dice" << n + 1 << ": face " << die.face << (die.isBoss() ? ", boss" : "")
                  << state(die.enabled, true) << "\n";
    }
    for (std::size_t c = 0; c < s.lists.size(); ++c) {
        const pilvo::ListModel& list = s.lists[c];
        std::cout << "Bet" << c + 1 << ": entry " << list.selected << state(list.enabled, list.visible) << "\n";
        for (const std::string& item : list.items) std::cout << "  " << item << "\n";
    }
    for (std::size_t i = 0; i < s.fields.size(); ++i) {
        const pilvo::FieldView& field = s.fields[i];
        std::cout << pilvo::kSpinFields[i].first << ": " << field.text << state(field.enabled, field.visible) << "\n";
    }
    std::cout << "Button1: " << withoutAccessMarks(s.button.caption) << state(s.button.enabled, true) << "\n";
    std::cout << "Stat: " << s.status << "\n";
    for (const pilvo::CheckItemModel& level : s.levels) {
        if (level.checked) std::cout << "level: " << withoutAccessMarks(level.caption) << "\n";
    }
}

// The rules behind a window: the player's clicks give the focus as they do in the window, keys go
// to the game, and each message is closed as it shows.
class Replay {
public:
    explicit Replay(std::uint64_t seed) : services_(seed), door_(services_) { send(PlayerInput::show()); }

    bool play(const std::string& action, const std::string& target, const std::string& rest) {
        if (action == "pick") return pick(target, rest);
        if (action == "type") return type(target, rest);
        if (action == "click") return click(target);
        if (action == "key") return key(target);
        if (action == "menu") return send(PlayerInput::menu(target));
        return false;
    }
    const pilvo::SheetView& view() const { return door_.view(); }

private:
    bool send(const PlayerInput& move) {
        pilvo::Outcome outcome = door_.play(move);
        while (!outcome.steps.empty() && !outcome.steps.front().message.empty()) {
            std::cout << "message: " << outcome.steps.front().message << "\n";
            outcome = door_.play(PlayerInput::closeMessage());
        }
        if (outcome.help) std::cout << "help shown\n";
        if (outcome.quits) std::cout << "terminated\n";
        return true;
    }
    bool pick(const std::string& list, const std::string& entry) {
        if (list.size() != 4 || list.rfind("Bet", 0) != 0) return false;
        send(PlayerInput::focus(list));
        return send(PlayerInput::pick(list[3] - '0', std::stoi(entry)));
    }
    // A click into the field, its text selected and typed over.
    bool type(const std::string& name, const std::string& text) {
        if (!pilvo::spinFieldNamed(name)) return false;
        send(PlayerInput::focus(name));
        return send(PlayerInput::edit(name, text, text.size(), text.size()));
    }
    bool click(const std::string& target) {
        if (target == "Button1") {
            send(PlayerInput::focus(target));
            return send(PlayerInput::button());
        }
        if (target.size() == 5 && target.rfind("Dice", 0) == 0) return send(PlayerInput::die(target[4] - '0'));
        const auto dash = target.rfind('-');
        if (dash == std::string::npos || !pilvo::spinFieldNamed(target.substr(0, dash))) return false;
        const std::string arrow = target.substr(dash + 1);
        if (arrow != "up" && arrow != "down") return false;
        return send(PlayerInput::field(arrow == "up" ? PlayerInput::Kind::StepUp : PlayerInput::Kind::StepDown,
                                       target.substr(0, dash)));
    }
    bool key(const std::string& key) {
        pilvo::Key pressed;
        if (key == "alt+t") {
            pressed.name = "t";
            pressed.letter = 't';
            pressed.alt = true;
        } else if (key == "1" || key == "2" || key == "3") {
            pressed.name = key;
            pressed.letter = key[0];
        } else if (key == "up" || key == "down") {
            pressed.name = key == "up" ? "Up" : "Down";
        } else {
            return false;
        }
        return send(PlayerInput::press(pressed));
    }

    ReplayServices services_;
    pilvo::GameDoor door_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: pilvo-replay SCRIPT\n";
        return 2;
    }
    std::ifstream script(argv[1]);
    if (!script) {
        std::cerr << "pilvo-replay: cannot read " << argv[1] << "\n";
        return 2;
    }
    std::unique_ptr<Replay> replay;
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string action, target, rest;
        words >> action >> target;
        std::getline(words >> std::ws, rest);
        std::cout << "== " << line << "\n";
        if (action == "seed") {
            replay = std::make_unique<Replay>(std::stoull(target));
        } else if (!replay || !replay->play(action, target, rest)) {
            std::cerr << argv[1] << ":" << number << ": cannot play '" << line << "'\n";
            return 1;
        }
        printWindow(replay->view());
    }
    return 0;
}
