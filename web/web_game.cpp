// The rules in the browser: one game behind its door, seeded from the page, and its steps as plain
// JavaScript objects (embind). A move returns at once with the step to show; a step with a message
// stays until the player closes it, which is a move of its own. What a key does, where the focus
// goes, how texts fit and what a screen reader hears all come from here.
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
#include "text_fit.h"
#include "window_table.h"

namespace {

using emscripten::val;
using pilvo::PlayerInput;

class PageServices : public pilvo::Services {
public:
    explicit PageServices(std::uint64_t seed) : random_(seed) {}
    int Random(int n) override { return random_.Random(n); }

private:
    pilvo::RandomSource random_;
};

struct Game {
    explicit Game(std::uint64_t seed) : services(seed), door(services) {}
    PageServices services;
    pilvo::GameDoor door;
};

std::unique_ptr<Game> game;

val text(std::string_view s) { return val(std::string(s)); }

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
    v.set("name", m.name);
    v.set("description", m.description);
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
    v.set("name", m.name);
    v.set("description", m.description);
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
    v.set("anchor", static_cast<double>(m.anchor));
    v.set("caret", static_cast<double>(m.caret));
    v.set("name", m.name);
    v.set("description", m.description);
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
    for (std::size_t i = 0; i < s.lists.size(); ++i) lists.set(text(pilvo::kLists[i]), list(s.lists[i]));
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
    v.set("announce", s.announce);
    val levels = val::object();
    std::size_t level = 0;
    for (const pilvo::Menu& menu : pilvo::kMenus) {
        for (const pilvo::MenuItem& item : menu.items) {
            if (item.level) levels.set(text(item.name), checkItem(s.levels[level++]));
        }
    }
    v.set("levels", levels);
    v.set("focus", text(pilvo::focusName(s)));
    v.set("tooltips", s.tooltips);
    return v;
}

val step(const pilvo::Step& s) {
    val v = val::object();
    v.set("view", toPage(s.view));
    v.set("message", s.message);
    return v;
}

const char* keyUseName(pilvo::KeyDoes does) {
    if (does == pilvo::KeyDoes::Pass) return "pass";
    if (does == pilvo::KeyDoes::Refuse) return "refuse";
    return "used";
}

// { accepted, steps: [{ view, message }], quits, help, key, openMenu }: the steps still to show,
// the first now; none when nothing changed.
val outcomeOf(const pilvo::Outcome& played) {
    val steps = val::array();
    for (const pilvo::Step& s : played.steps) steps.call<void>("push", step(s));
    val outcome = val::object();
    outcome.set("accepted", played.accepted);
    outcome.set("steps", steps);
    outcome.set("quits", played.quits);
    outcome.set("help", played.help);
    outcome.set("key", keyUseName(played.key));
    outcome.set("openMenu", text(played.openMenu));
    return outcome;
}

// What the window shows now: { view, message }, the message empty when none is open.
val shown() { return step(game->door.shown()); }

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

// The hints of the controls by name, the menus, the longest text a field takes and the timing of
// a held spin button.
val windowTable() {
    val hints = val::object();
    for (const pilvo::Control& c : pilvo::kControls) {
        if (!c.hint.empty()) hints.set(text(c.name), text(pilvo::tr(c.hint)));
    }
    val v = val::object();
    v.set("hints", hints);
    v.set("menus", menuTable());
    v.set("longestText", static_cast<double>(pilvo::SpinField::kLongestText));
    v.set("repeatDelay", pilvo::kRepeatDelayMs);
    v.set("repeatInterval", pilvo::kRepeatIntervalMs);
    return v;
}

// Text measured by the page: measure(text) gives its width in pixels.
class PageMeasure : public pilvo::TextMeasure {
public:
    explicit PageMeasure(val measure) : measure_(std::move(measure)) {}
    double width(std::string_view s) const override { return measure_(text(s)).as<double>(); }

private:
    val measure_;
};

// Where each label goes in the desktop-sized window: by name, { left, top, width, height, text },
// the text broken into lines by "\n".
val fitLabels(val captions, val measure, int lineHeight) {
    std::array<pilvo::LabelModel, 11> labels;
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i].caption = captions[text(pilvo::kLabels[i])].as<std::string>();
    const auto fits = pilvo::fitLabels(labels, PageMeasure(std::move(measure)), lineHeight);
    val placed = val::object();
    for (std::size_t i = 0; i < fits.size(); ++i) {
        val fit = val::object();
        fit.set("left", fits[i].left);
        fit.set("top", fits[i].top);
        fit.set("width", fits[i].width);
        fit.set("height", fits[i].height);
        fit.set("text", fits[i].text);
        placed.set(text(pilvo::kLabels[i]), fit);
    }
    return placed;
}

std::string closedListText(const std::string& entry, double room, double shortRoom, val measure) {
    return pilvo::closedListText(entry, room, shortRoom, PageMeasure(std::move(measure)));
}

// A new game seeded from the page; the game itself starts with the window's first show.
void start(std::uint32_t seedLow, std::uint32_t seedHigh) {
    game = std::make_unique<Game>((std::uint64_t{seedHigh} << 32U) | seedLow);
    // A browser's list tells a screen reader the entry it shows as it changes; a field does not
    // tell a value the page writes in it.
    game->door.setToldByToolkit({true, false});
}

pilvo::Key keyOf(const val& k) {
    pilvo::Key key;
    key.name = k["name"].as<std::string>();
    const std::string letter = k["letter"].as<std::string>();
    key.letter = letter.size() == 1 ? letter[0] : 0;
    key.shift = k["shift"].as<bool>();
    key.alt = k["alt"].as<bool>();
    key.ctrl = k["ctrl"].as<bool>();
    key.meta = k["meta"].as<bool>();
    key.repeat = k["repeat"].as<bool>();
    return key;
}

// One move of the player, by its command word; anchor and caret, -1 for none, give the selection
// an edit or a select leaves.
val play(const std::string& command, const std::string& name, int number, int entry, const std::string& typed,
         double anchor, double caret) {
    PlayerInput move;
    if (!pilvo::readInputKind(command, move.kind)) {
        pilvo::Outcome refused;
        refused.accepted = false;
        return outcomeOf(refused);
    }
    move.name = name;
    move.number = number;
    move.entry = entry;
    move.text = typed;
    if (anchor >= 0) move.anchor = static_cast<std::size_t>(anchor);
    if (caret >= 0) move.caret = static_cast<std::size_t>(caret);
    return outcomeOf(game->door.play(move));
}

// A key pressed: { name, letter, shift, alt, ctrl, meta, repeat }.
val pressKey(val key) { return outcomeOf(game->door.play(PlayerInput::press(keyOf(key)))); }

// What the key would do now: "pass" (the control's own), "refuse" (a beep), or "used".
std::string keyUse(val key) { return keyUseName(game->door.keyUse(keyOf(key))); }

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
bool loadText(const std::string& kept) { return game->door.load(kept); }
double generation() { return static_cast<double>(game->door.generation()); }

}  // namespace

EMSCRIPTEN_BINDINGS(pilvo_dice) {
    emscripten::function("start", &start);
    emscripten::function("play", &play);
    emscripten::function("pressKey", &pressKey);
    emscripten::function("keyUse", &keyUse);
    emscripten::function("shown", &shown);
    emscripten::function("dieShape", &dieShape);
    emscripten::function("windowTable", &windowTable);
    emscripten::function("fitLabels", &fitLabels);
    emscripten::function("closedListText", &closedListText);
    emscripten::function("saveGame", &saveText);
    emscripten::function("loadGame", &loadText);
    emscripten::function("generation", &generation);
    emscripten::function("catalogueNames", &catalogueNames);
    emscripten::function("useCatalogue", &useCatalogue);
    emscripten::function("tr", &translate);
}
