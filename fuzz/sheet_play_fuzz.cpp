// Fuzzes play on the headless sheet: sequences of throws, die clicks, Ok, bet picks, typed amounts
// and expected values, step buttons and menu commands, with the dice drawn from the input too.
// After every action the game's invariants must hold, and each action must do what it says.
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "byte_reader.h"
#include "invariants.h"
#include "player_input.h"
#include "saved_game.h"
#include "scripted_platform.h"
#include "sheet_rules.h"
#include "sheet_view.h"

namespace {

using pilvo::SpinField;
using pilvo::Tsheet;
using pilvo::fuzz::ByteReader;
using pilvo::fuzz::require;
using pilvo::testing::ScriptedPlatform;

// Stops the run when the sheet breaks a rule.
void requireNone(const std::string& broken) {
    if (!broken.empty()) pilvo::fuzz::fail(broken.c_str());
}

using Kind = pilvo::PlayerInput::Kind;

// The player: what the input asks for, done through the controls as the window would.
class Player {
public:
    Player(Tsheet& sheet, ScriptedPlatform& platform, ByteReader& in) : s_(sheet), p_(platform), in_(in) {}

    void act() {
        p_.messages.clear();
        const int action = in_.below(17);
        if (action <= 2) return pressButton();
        switch (action) {
            case 3: return clickDie();
            case 4: return s_.pickBet(in_.below(3) + 1, in_.below(10));
            case 5: return type(amountField());
            case 6: return type(valueField());
            case 7: return step();
            case 8: return leaveField();
            case 9: return menu([this] { s_.New1Click(); });
            case 10: return menu([this] { s_.LittleGame1Click(); });
            case 11: return menu([this] { s_.Intermediate1Click(); });
            case 12: return menu([this] { s_.BigBucks1Click(); });
            case 13: return quote();
            case 14: return changesNothing([this] { s_.About1Click(); });
            case 15: return editWithoutFocus();
            default: return changesNothing([this] { s_.Rules1Click(); });
        }
    }

    // A control that is disabled or hidden loses the focus, and leaving applies the clamp.
    void dropLostFocus() {
        if (!focused_.empty() && (!field(focused_).enabled || !field(focused_).visible)) leaveField();
    }

private:
    Tsheet& s_;
    ScriptedPlatform& p_;

    // The messages of the current action, one a line.
    std::string told() const {
        std::string all;
        for (const std::string& m : p_.messages) all += m + '\n';
        return all;
    }
    ByteReader& in_;
    std::string focused_;  // the name of the field with the focus; empty for none

    const SpinField& field(const std::string& name) const {
        return s_.state().entry.*(*pilvo::spinFieldNamed(name));
    }
    void send(pilvo::PlayerInput::Kind kind, const std::string& name, std::string text = {}) {
        pilvo::applyInput(s_, pilvo::PlayerInput::field(kind, name, std::move(text)));
    }
    std::string amountField() { return "BetAmt" + std::to_string(in_.below(3) + 1); }
    std::string valueField() {
        const char* names[] = {"Value1", "Value2", "Value3a", "Value3b"};
        return names[in_.below(4)];
    }

    template <typename Command>
    void changesNothing(Command command) {
        const std::string before = pilvo::testing::describe(s_);
        command();
        require(pilvo::testing::describe(s_) == before, "this action changes nothing in the game");
    }

    template <typename Command>
    void menu(Command command) {
        command();
        requireNone(pilvo::testing::brokenNewGame(s_));
    }

    void pressButton() {
        if (s_.state().phase == pilvo::Phase::Choosing) return changesNothing([this] { s_.clickButton1(); });
        const bool ok = s_.state().thrown();
        const std::int32_t round = s_.state().roundNo;
        const bool houseTurn = s_.state().houseTurn;
        s_.clickButton1();
        if (ok) checkSettled(round, houseTurn);
    }

    void checkSettled(std::int32_t round, bool houseTurn) {
        const std::string messages = told();
        const bool won = messages.find("You Won!") != std::string::npos;
        const bool lost = messages.find("You lost! Try Again.") != std::string::npos;
        if (won || lost) {
            require(!(won && lost), "a game ends in a win or a loss, not both");
            if (won) {
                require(messages.find("It took you " + std::to_string(round + 1) + " rounds.") != std::string::npos,
                        "the win message counts the rounds played");
            }
            return requireNone(pilvo::testing::brokenNewGame(s_));
        }
        require(s_.state().roundNo == round + 1 && s_.state().houseTurn != houseTurn, "a round that goes on passes the turn");
        require(s_.state().currentRound >= 3 && s_.state().bank >= s_.state().bankFloor + s_.state().fee,
                "a game goes on only while the player can stake and the bank is above its floor");
        for (int c = 1; c <= pilvo::kCategories; ++c) {
            require(s_.state().entry.amount(c).value() == 1, "the next round's amounts start at 1");
        }
    }

    void clickDie() {
        const int number = in_.below(3) + 1;
        const auto die = [this, number] { return pilvo::viewOf(s_.state()).dice[static_cast<std::size_t>(number - 1)]; };
        if (!s_.state().thrown() || !die().enabled) return changesNothing([this, number] { s_.clickDie(number); });
        s_.clickDie(number);
        require(die().isBoss(), "a clicked die becomes the boss");
    }

    // Typing gives the field the focus first, as a click or Tab would; only digits and signs pass.
    void type(const std::string& name) {
        if (!field(name).enabled || !field(name).visible) return;
        if (focused_ != name) {
            if (!focused_.empty()) leaveField();
            send(Kind::FocusIn, name);
            focused_ = name;
        }
        static constexpr char kTypeable[] = "0123456789+-";
        std::string typed = in_.text(10);
        for (char& ch : typed) ch = kTypeable[static_cast<unsigned char>(ch) % (sizeof kTypeable - 1)];
        send(Kind::Edit, name, typed);
    }

    // A drop or assistive technology sets an open field's text without giving it the focus; the
    // text may hold anything a drop carries.
    void editWithoutFocus() {
        const std::string name = in_.below(2) == 0 ? amountField() : valueField();
        if (!field(name).enabled || !field(name).visible) return;
        send(Kind::Edit, name, in_.text(12));
    }

    void leaveField() {
        if (!focused_.empty()) send(Kind::FocusOut, focused_);
        focused_.clear();
    }

    // The arrow buttons step a field without giving it the focus.
    void step() {
        const std::string name = in_.below(2) == 0 ? amountField() : valueField();
        if (!field(name).enabled || !field(name).visible) return;
        send(in_.below(2) == 0 ? Kind::StepUp : Kind::StepDown, name);
    }

    void quote() {
        const std::string mood = std::to_string(s_.state().mood);
        changesNothing([this] { s_.Quote1Click(); });
        bool known = false;
        for (const char* q : pilvo::kQuotes) known = known || told() == q + (" #" + mood + '\n');
        require(known, "a quote ends in the house's mood");
    }
};

}  // namespace

// Between actions, the game saved and loaded into a new sheet shows the same and saves the same.
void requireSavedAsIs(const Tsheet& sheet) {
    const std::string text = pilvo::saveGame(sheet);
    ScriptedPlatform platform;
    Tsheet loaded(platform);
    if (!pilvo::loadGame(loaded, text)) {
        std::fprintf(stderr, "%s", text.c_str());
        pilvo::fuzz::fail("a saved game loads");
    }
    require(pilvo::testing::describe(loaded) == pilvo::testing::describe(sheet), "a loaded game shows as saved");
    require(pilvo::saveGame(loaded) == text, "a loaded game saves as it was saved");
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    // Chance comes from the input while it lasts, then from a fixed seed.
    pilvo::RandomSource fallback(7);
    ScriptedPlatform platform([&in, &fallback](int n) {
        require(n >= 1, "chance is asked for at least one outcome");
        return in.empty() ? fallback.Random(n) : in.below(n);
    });
    Tsheet sheet(platform);
    sheet.FormShow();
    requireNone(pilvo::testing::brokenNewGame(sheet));
    Player player(sheet, platform, in);
    while (!in.empty()) {
        player.act();
        player.dropLostFocus();
        requireNone(pilvo::testing::brokenInvariant(sheet, platform.tooltipsOn()));
        requireSavedAsIs(sheet);
    }
    return 0;
}
