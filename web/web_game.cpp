// The rules in the browser: the page's services behind the platform interface, one game, its
// view as a plain JavaScript object (embind) and the player's input through one exported function.
// A handler that shows a message waits for the page's message box to close (Asyncify), so the
// game never goes on behind it; that is why input is an export called with ccall's async option
// rather than an embind function, whose calls cannot be suspended.
#include <emscripten.h>
#include <emscripten/bind.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "die_shape.h"
#include "player_input.h"
#include "random_source.h"
#include "round_report.h"
#include "saved_game.h"
#include "sheet_rules.h"

namespace {

using emscripten::val;
using pilvo::PlayerInput;

// The page supplies these as Module.platform (core.js).
EM_ASYNC_JS(void, pageShowMessage, (const char* text), {
    await Module.platform.showMessage(UTF8ToString(text));
});
EM_JS(void, pageSetTooltipsEnabled, (bool on), { Module.platform.setTooltipsEnabled(!!on); });
EM_JS(void, pageShowHelp, (), { Module.platform.showHelp(); });
EM_JS(void, pageTerminate, (), { Module.platform.terminate(); });

class PagePlatform : public pilvo::Platform {
public:
    explicit PagePlatform(std::uint64_t seed) : random_(seed) {}
    int Random(int n) override { return random_.Random(n); }
    void ShowMessage(const std::string& text) override { pageShowMessage(text.c_str()); }
    void SetTooltipsEnabled(bool on) override { pageSetTooltipsEnabled(on); }
    void ShowHelp() override { pageShowHelp(); }
    void Terminate() override { pageTerminate(); }

private:
    pilvo::RandomSource random_;
};

struct Game {
    explicit Game(std::uint64_t seed) : platform(seed), sheet(platform), told(sheet.state()) {}
    PagePlatform platform;
    pilvo::Tsheet sheet;
    pilvo::GameState told;  // the state the last view reported
};

std::unique_ptr<Game> game;

val label(const pilvo::LabelModel& m) {
    val v = val::object();
    v.set("caption", m.caption);
    v.set("visible", m.visible);
    v.set("enabled", m.enabled);
    return v;
}

val die(const pilvo::DieModel& m) {
    val v = val::object();
    v.set("face", m.face);
    v.set("boss", m.isBoss());
    v.set("enabled", m.enabled);
    return v;
}

val list(const pilvo::ListModel& m) {
    val items = val::array();
    for (const std::string& item : m.items) items.call<void>("push", item);
    val v = val::object();
    v.set("items", items);
    v.set("selected", m.selected);
    v.set("enabled", m.enabled);
    v.set("visible", m.visible);
    return v;
}

val field(const pilvo::SpinField& m) {
    val v = val::object();
    v.set("text", m.text());
    v.set("value", static_cast<double>(m.value()));
    v.set("lower", static_cast<double>(m.lower()));
    v.set("upper", static_cast<double>(m.upper()));
    v.set("step", static_cast<double>(m.step()));
    v.set("enabled", m.enabled);
    v.set("visible", m.visible);
    v.set("focused", m.focused());
    return v;
}

val checkItem(const pilvo::CheckItemModel& m) {
    val v = val::object();
    v.set("caption", m.caption);
    v.set("checked", m.checked);
    return v;
}

val labels(const pilvo::Tsheet& s) {
    val v = val::object();
    for (const auto& [name, member] : pilvo::kLabels) v.set(std::string(name), label(s.*member));
    return v;
}

val fields(const pilvo::Tsheet& s) {
    val v = val::object();
    for (const auto& [name, member] : pilvo::kSpinFields) v.set(std::string(name), field(s.*member));
    return v;
}

// Everything the page shows, and the round told since the last view.
val view() {
    const pilvo::Tsheet& s = game->sheet;
    val v = val::object();
    v.set("labels", labels(s));
    val dice = val::array();
    for (int n = 1; n <= 3; ++n) dice.call<void>("push", die(s.die(n)));
    v.set("dice", dice);
    val lists = val::object();
    lists.set("Bet1", list(s.Bet1));
    lists.set("Bet2", list(s.Bet2));
    lists.set("Bet3", list(s.Bet3));
    v.set("lists", lists);
    v.set("fields", fields(s));
    val button = val::object();
    button.set("caption", s.Button1.caption);
    button.set("enabled", s.Button1.enabled);
    v.set("button", button);
    v.set("status", s.Stat.text);
    v.set("report", pilvo::reportRound(game->told, s.state()));
    game->told = s.state();
    val levels = val::object();
    levels.set("LittleGame1", checkItem(s.LittleGame1));
    levels.set("Intermediate1", checkItem(s.Intermediate1));
    levels.set("BigBucks1", checkItem(s.BigBucks1));
    v.set("levels", levels);
    v.set("bossKeys", s.bossKeysEnabled());
    return v;
}

val points(std::span<const pilvo::die_shape::Point> shape) {
    val v = val::array();
    for (const pilvo::die_shape::Point& p : shape) {
        val point = val::array();
        point.call<void>("push", p.x);
        point.call<void>("push", p.y);
        v.call<void>("push", point);
    }
    return v;
}

// The die's faces on its design grid, and its pips on the unit square of the top face by face - 1.
val dieShape() {
    namespace shape = pilvo::die_shape;
    val v = val::object();
    v.set("front", points(shape::kFront));
    v.set("side", points(shape::kSide));
    v.set("top", points(shape::kTop));
    val pips = val::array();
    for (int face = 1; face <= 6; ++face) pips.call<void>("push", points(shape::pips(face)));
    v.set("pips", pips);
    v.set("pipRadius", shape::kPipRadius);
    return v;
}

bool acceptsTyped(int codePoint) { return pilvo::SpinField::acceptsTyped(static_cast<char32_t>(codePoint)); }

}  // namespace

extern "C" {

// A new game object seeded from the page; the game itself starts with the window's first show.
EMSCRIPTEN_KEEPALIVE void pilvo_start(std::uint32_t seedLow, std::uint32_t seedHigh) {
    game = std::make_unique<Game>((std::uint64_t{seedHigh} << 32U) | seedLow);
}

// One input of the player; returns 0 when it names nothing the game has.
EMSCRIPTEN_KEEPALIVE int pilvo_input(const char* command, const char* name, int number, int entry,
                                     const char* text) {
    PlayerInput input;
    if (!game || !pilvo::readInputKind(command, input.kind)) return 0;
    input.name = name;
    input.number = number;
    input.entry = entry;
    input.text = text;
    return pilvo::applyInput(game->sheet, input) ? 1 : 0;
}

}  // extern "C"

// The game between two inputs as text, for the page to keep, or nothing while a rule is half done
// (a message of the settlement is open), as such a game cannot be gone on with; and going on with
// a kept one, told as nothing new (the page shows it as it stands).
std::string saveText() {
    const pilvo::Phase phase = game->sheet.state().phase;
    const bool between = phase != pilvo::Phase::Opened && phase != pilvo::Phase::Settling &&
                         phase != pilvo::Phase::Settled;
    return between ? pilvo::saveGame(game->sheet) : std::string();
}
bool loadText(const std::string& text) {
    if (!pilvo::loadGame(game->sheet, text)) return false;
    game->told = game->sheet.state();
    return true;
}

EMSCRIPTEN_BINDINGS(pilvo_dice) {
    emscripten::function("view", &view);
    emscripten::function("acceptsTyped", &acceptsTyped);
    emscripten::function("dieShape", &dieShape);
    emscripten::function("saveGame", &saveText);
    emscripten::function("loadGame", &loadText);
}
