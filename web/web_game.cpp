// The rules in the browser: the page's services behind the platform interface, one game behind
// its door, and its views as plain JavaScript objects (embind). A move returns its steps at once:
// the page shows them in order and waits for each message box to close itself, so no rule waits.
#include <emscripten.h>
#include <emscripten/bind.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "die_shape.h"
#include "game_door.h"
#include "menu_table.h"
#include "messages.h"
#include "random_source.h"
#include "window_table.h"

namespace {

using emscripten::val;
using pilvo::PlayerInput;

// The page supplies these as Module.platform (core.js).
EM_JS(void, pageSetTooltipsEnabled, (bool on), { Module.platform.setTooltipsEnabled(!!on); });
EM_JS(void, pageShowHelp, (), { Module.platform.showHelp(); });

class PageServices : public pilvo::Services {
public:
    explicit PageServices(std::uint64_t seed) : random_(seed) {}
    int Random(int n) override { return random_.Random(n); }
    void SetTooltipsEnabled(bool on) override { pageSetTooltipsEnabled(on); }
    void ShowHelp() override { pageShowHelp(); }

private:
    pilvo::RandomSource random_;
};

struct Game {
    explicit Game(std::uint64_t seed) : services(seed), door(services) {}
    PageServices services;
    pilvo::GameDoor door;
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

val field(const pilvo::FieldView& m) {
    val v = val::object();
    v.set("text", m.text);
    v.set("value", static_cast<double>(m.value));
    v.set("lower", static_cast<double>(m.lower));
    v.set("upper", static_cast<double>(m.upper));
    v.set("step", static_cast<double>(m.step));
    v.set("enabled", m.enabled);
    v.set("visible", m.visible);
    v.set("focused", m.focused);
    return v;
}

val checkItem(const pilvo::CheckItemModel& m) {
    val v = val::object();
    v.set("caption", m.caption);
    v.set("checked", m.checked);
    return v;
}

// Everything the page shows, and the round told since the view before.
val toPage(const pilvo::SheetView& s) {
    val v = val::object();
    val labels = val::object();
    for (std::size_t i = 0; i < s.labels.size(); ++i) labels.set(std::string(pilvo::kLabels[i]), label(s.labels[i]));
    v.set("labels", labels);
    val dice = val::array();
    for (const pilvo::DieModel& d : s.dice) dice.call<void>("push", die(d));
    v.set("dice", dice);
    val lists = val::object();
    for (std::size_t i = 0; i < s.lists.size(); ++i) lists.set("Bet" + std::to_string(i + 1), list(s.lists[i]));
    v.set("lists", lists);
    val fields = val::object();
    for (std::size_t i = 0; i < s.fields.size(); ++i) fields.set(std::string(pilvo::kSpinFields[i].first), field(s.fields[i]));
    v.set("fields", fields);
    val button = val::object();
    button.set("caption", s.button.caption);
    button.set("enabled", s.button.enabled);
    v.set("button", button);
    v.set("status", s.status);
    v.set("report", s.report);
    val levels = val::object();
    const char* const levelNames[] = {"LittleGame1", "Intermediate1", "BigBucks1"};
    for (std::size_t i = 0; i < s.levels.size(); ++i) levels.set(levelNames[i], checkItem(s.levels[i]));
    v.set("levels", levels);
    v.set("bossKeys", s.bossKeys);
    v.set("focusRefuge", s.focusRefuge);
    return v;
}

val view() { return toPage(game->door.view()); }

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

val text(std::string_view s) { return val(std::string(s)); }

// The menus in order, each { name, caption, items }, an item { name, caption, separator, level },
// the captions in the player's language.
val menuTable() {
    val menus = val::array();
    for (const pilvo::Menu& m : pilvo::kMenus) {
        val items = val::array();
        for (const pilvo::MenuItem& i : m.items) {
            val item = val::object();
            item.set("name", text(i.name));
            item.set("caption", text(pilvo::tr(i.caption)));
            item.set("separator", i.command == nullptr);
            item.set("level", i.level);
            items.call<void>("push", item);
        }
        val menu = val::object();
        menu.set("name", text(m.name));
        menu.set("caption", text(pilvo::tr(m.caption)));
        menu.set("items", items);
        menus.call<void>("push", menu);
    }
    return menus;
}

// Each label's place and the room its text may take, in the order they are laid out.
val labelRooms() {
    val rooms = val::object();
    for (const pilvo::LabelRoom& r : pilvo::kLabelRooms) {
        const pilvo::ControlPlace* place = pilvo::placeOf(r.name);
        val room = val::object();
        room.set("left", place->left);
        room.set("top", place->top);
        room.set("height", place->height);
        room.set("leftmost", r.leftmost);
        room.set("rightmost", r.rightmost);
        room.set("above", std::string(r.above));
        rooms.set(std::string(r.name), room);
    }
    return rooms;
}

// The hints of the controls by name, each field's name as the label and suffix it is made of, the
// labels' rooms and the menus.
val windowTable() {
    val hints = val::object();
    for (const pilvo::ControlPlace& p : pilvo::kControlPlaces) {
        if (!p.hint.empty()) hints.set(std::string(p.name), text(pilvo::tr(p.hint)));
    }
    val names = val::object();
    for (const pilvo::FieldName& f : pilvo::kFieldNames) {
        val parts = val::array();
        parts.call<void>("push", std::string(f.label));
        parts.call<void>("push", text(pilvo::tr(f.suffix)));
        names.set(std::string(f.field), parts);
    }
    val v = val::object();
    v.set("hints", hints);
    v.set("fieldNames", names);
    v.set("labelRooms", labelRooms());
    v.set("menus", menuTable());
    return v;
}

bool acceptsTyped(int codePoint) { return pilvo::SpinField::acceptsTyped(static_cast<char32_t>(codePoint)); }

// A new game seeded from the page; the game itself starts with the window's first show.
void start(std::uint32_t seedLow, std::uint32_t seedHigh) {
    game = std::make_unique<Game>((std::uint64_t{seedHigh} << 32U) | seedLow);
}

// One move of the player: { accepted, steps: [{ view, message }], quits }, accepted false when it
// names nothing the game has.
val play(const std::string& command, const std::string& name, int number, int entry, const std::string& text) {
    PlayerInput move;
    val outcome = val::object();
    if (!pilvo::readInputKind(command, move.kind)) {
        outcome.set("accepted", false);
        outcome.set("steps", val::array());
        outcome.set("quits", false);
        outcome.set("focus", std::string());
        return outcome;
    }
    move.name = name;
    move.number = number;
    move.entry = entry;
    move.text = text;
    const pilvo::Outcome played = game->door.play(move);
    val steps = val::array();
    for (const pilvo::Step& step : played.steps) {
        val s = val::object();
        s.set("view", toPage(step.view));
        s.set("message", step.message);
        steps.call<void>("push", s);
    }
    outcome.set("accepted", played.accepted);
    outcome.set("steps", steps);
    outcome.set("quits", played.quits);
    outcome.set("focus", played.focus);
    return outcome;
}

// The catalogues to look for, best first, for the browser's languages (navigator.languages).
val catalogueNames(const std::string& languages) {
    val names = val::array();
    for (const std::string& name : pilvo::catalogueNames(languages)) names.call<void>("push", name);
    return names;
}

// The game speaks the language of a catalogue's bytes from now on; false for bytes that hold none.
bool useCatalogue(const std::string& bytes) {
    auto messages = pilvo::Messages::read(bytes);
    if (!messages) return false;
    pilvo::useMessages(std::move(messages));
    return true;
}

// One of the page's own texts in the player's language.
std::string translate(const std::string& text) { return std::string(pilvo::tr(text)); }

std::string saveText() { return game->door.save(); }
bool loadText(const std::string& text) { return game->door.load(text); }

}  // namespace

EMSCRIPTEN_BINDINGS(pilvo_dice) {
    emscripten::function("start", &start);
    emscripten::function("play", &play);
    emscripten::function("view", &view);
    emscripten::function("acceptsTyped", &acceptsTyped);
    emscripten::function("dieShape", &dieShape);
    emscripten::function("windowTable", &windowTable);
    emscripten::function("saveGame", &saveText);
    emscripten::function("loadGame", &loadText);
    emscripten::function("catalogueNames", &catalogueNames);
    emscripten::function("useCatalogue", &useCatalogue);
    emscripten::function("tr", &translate);
}
