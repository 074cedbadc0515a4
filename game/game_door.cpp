// The door: a move runs through the rules, the focus settles, and the steps come out, each telling
// a screen reader what changed since the one before. A move that leaves messages open is kept with
// the chance it drew, so that a saved game plays it again to the same message after a reload.
#include "game_door.h"

#include <algorithm>

#include "menu_table.h"
#include "round_report.h"
#include "round_view.h"
#include "saved_game.h"
#include "text_lines.h"
#include "window_table.h"

namespace pilvo {
namespace {

using Kind = PlayerInput::Kind;
using text_lines::Reader;
using text_lines::Writer;

constexpr std::string_view kHeader = "pilvo-dice-door 1";
constexpr std::string_view kBareGame = "pilvo-dice-game ";
constexpr int kButton = controlId("Button1");
// What a step is made of outside a move: the game shown anew, from no control.
const PlayerInput kNoMove;

// The rules end a message's lines with CR LF; a step breaks them with LF alone.
void writeLines(std::string& broken, std::string_view text) {
    broken.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        broken += text[i];
    }
}

// Appends a part of what is told, a blank before it when something was told already.
std::string& toldNext(std::string& told) {
    if (!told.empty()) told += ' ';
    return told;
}

// The list (1..3) of a control, 0 for a control that is none.
std::size_t listOf(int id) {
    for (std::size_t c = 0; id >= 0 && c < kLists.size(); ++c) {
        if (kLists[c] == kControls[static_cast<std::size_t>(id)].name) return c + 1;
    }
    return 0;
}

long placeOrNone(std::size_t place) { return place == PlayerInput::kNoPlace ? -1 : static_cast<long>(place); }

std::size_t placeFrom(long number) { return number < 0 ? PlayerInput::kNoPlace : static_cast<std::size_t>(number); }

void writeMove(Writer& w, const PlayerInput& m) {
    w.line("move") << static_cast<int>(m.kind) << m.number << m.entry << placeOrNone(m.anchor) << placeOrNone(m.caret);
    w.line("name").rest(m.name);
    w.line("text").rest(m.text);
    const Key& k = m.key;
    w.line("key") << int{k.letter} << int{k.shift} << int{k.alt} << int{k.ctrl} << int{k.meta} << int{k.repeat};
    w.rest(k.name);
}

bool readMove(Reader& r, PlayerInput& m) {
    int kind = -1, letter = 0;
    long anchor = 0, caret = 0;
    r.line("move") >> kind >> m.number >> m.entry >> anchor >> caret;
    r.end();
    r.line("name").rest(m.name);
    r.line("text").rest(m.text);
    Key& k = m.key;
    r.line("key") >> letter >> k.shift >> k.alt >> k.ctrl >> k.meta >> k.repeat;
    r.rest(k.name);
    // A place is written as -1 for none, one way only.
    const bool known = kind >= 0 && kind < static_cast<int>(Kind::CloseMessage) && letter >= 0 && letter < 128 &&
                       anchor >= -1 && caret >= -1;
    m.kind = known ? static_cast<Kind>(kind) : Kind::Show;
    k.letter = static_cast<char>(known ? letter : 0);
    m.anchor = placeFrom(anchor);
    m.caret = placeFrom(caret);
    return r.ok() && known;
}

}  // namespace

int GameDoor::Recorder::Random(int n) {
    int drawn = 0;
    if (door_.replaying_.empty()) {
        drawn = services_.Random(n);
    } else if (door_.replaying_.front().first != n) {
        door_.replayFailed_ = true;
    } else {
        drawn = door_.replaying_.front().second;
        door_.replaying_.pop_front();
        if (drawn < 0 || drawn >= n) door_.replayFailed_ = true, drawn = 0;
    }
    door_.drawn_.emplace_back(n, drawn);
    return drawn;
}

void GameDoor::Recorder::ShowMessage(const std::string& text) {
    if (door_.stepCount_ == 1) door_.before_ = *door_.lastTold_;
    door_.makeStep(door_.sheet_.state(), text);
}

GameDoor::GameDoor(Services& services) : recorder_(*this, services), sheet_(recorder_), playing_(&kNoMove) { showOnly(); }

void GameDoor::showOnly() {
    startMove();
    dropMessages();
    finishSteps();
    Step& shown = lastStep();
    shown.view.report.clear();
    shown.view.announce.clear();
    shown.changed = ViewChanges::all();
    open_.reset();
    quitsAfterMessages_ = false;
}

void GameDoor::resume(const GameState& state) {
    sheet_.resume(state);
    showOnly();
}

Outcome GameDoor::refused() const {
    Outcome outcome;
    outcome.accepted = false;
    return outcome;
}

KeyDoes GameDoor::keyUse(const Key& key) const { return keyAction(view(), key, messageOpen()).does; }

Outcome GameDoor::play(const PlayerInput& move) {
    const bool closes = move.kind == Kind::CloseMessage ||
                        (move.kind == Kind::Key && keyAction(view(), move.key, messageOpen()).does == KeyDoes::CloseMessage);
    if (closes) return closeMessage();
    // While a message is open the window takes no input.
    if (messageOpen()) return refused();
    drawn_.clear();
    Outcome outcome = run(move);
    if (!outcome.accepted || outcome.steps.empty()) return outcome;
    ++generation_;
    quitsAfterMessages_ = quits_ && messageOpen();
    outcome.quits = quits_ && !messageOpen();
    if (messageOpen()) {
        open_ = OpenMove{before_, move, drawn_};
    } else {
        open_.reset();
    }
    return outcome;
}

// Runs the move and returns its steps; none for a key the game leaves alone or one that changes
// nothing. The move is looked at where it is while it runs, and is no longer afterwards.
Outcome GameDoor::run(const PlayerInput& move) {
    playing_ = &move;
    const Outcome outcome = runPlaying(move);
    playing_ = &kNoMove;
    return outcome;
}

Outcome GameDoor::runPlaying(const PlayerInput& move) {
    focusedByPlayer_ = kNoControl;
    pickedList_ = 0;
    heldField_ = kNoControl;
    help_ = quits_ = false;
    dropMessages();
    startMove();
    Outcome outcome;
    if (move.kind == Kind::Key) {
        if (!runKey(move.key, outcome)) return outcome;
    } else {
        outcome.accepted = applyInput(sheet_, move);
        if (!outcome.accepted) return outcome;
        if (move.kind == Kind::Focus || move.kind == Kind::FocusIn) focusedByPlayer_ = sheet_.state().focus;
        if (move.kind == Kind::Pick && sheet_.state().entry.listsEnabled) pickedList_ = move.number;
    }
    // The window's first show and a new game from the menu start on the first list.
    if (move.kind == Kind::Show || (move.kind == Kind::Menu && startsGame(move.name))) sheet_.focusControl(kTabOrder[0]);
    sheet_.settleFocus();
    noteHeldField(*lastTold_);
    finishSteps();
    outcome.steps = steps();
    outcome.help = help_;
    return outcome;
}

void GameDoor::finishSteps() {
    makeStep(sheet_.state(), {});
    at_ = 0;
    markToolkitChanges(steps_[firstStep_].changed);
}

void GameDoor::dropMessages() {
    firstStep_ += stepCount_ - 1;
    stepCount_ = 1;
    at_ = 0;
}

// The last step stays as it is, the message's, and the game goes on in a copy of it after it. When
// the steps reach the end of their room they move back to its start, seldom enough that the room
// stays small.
void GameDoor::holdMessage(std::string_view message) {
    constexpr std::size_t kRoom = 8;
    if (firstStep_ + stepCount_ == steps_.size()) {
        if (steps_.size() >= kRoom && firstStep_ >= stepCount_) {
            const auto first = steps_.begin() + static_cast<std::ptrdiff_t>(firstStep_);
            std::swap_ranges(first, first + static_cast<std::ptrdiff_t>(stepCount_), steps_.begin());
            firstStep_ = 0;
        } else {
            steps_.emplace_back();
        }
    }
    Step& held = lastStep();
    ++stepCount_;
    lastStep() = held;
    writeLines(held.message, message);
}

// A toolkit changes a control the player works before the game has a say: the text typed, the
// entry picked, a level's check mark, the focus. The control a move came from is drawn again
// whether the game took the move or not, so that it shows what the game holds.
void GameDoor::markToolkitChanges(ViewChanges& changed) const {
    const PlayerInput& move = *playing_;
    switch (move.kind) {
    case Kind::Pick:
        if (move.number >= 1 && move.number <= kCategories) changed.mark(kListIds[static_cast<std::size_t>(move.number - 1)]);
        break;
    case Kind::Menu: changed.levels |= isLevel(move.name); break;
    case Kind::Focus:
    case Kind::FocusIn:
    case Kind::FocusOut: changed.focus = true; break;
    default: break;
    }
    const int named = move.name.empty() ? kNoControl : controlId(move.name);  // most moves name none
    if (named != kNoControl) changed.mark(named);
}

// Returns whether the key changed the game.
bool GameDoor::runKey(const Key& key, Outcome& outcome) {
    const KeyAction action = keyAction(view(), key);
    outcome.key = action.does;
    outcome.openMenu = action.menu;
    const int focus = sheet_.state().focus;
    const FieldOf* field = focus < 0 ? nullptr : spinFieldNamed(kControls[static_cast<std::size_t>(focus)].name);
    const std::size_t list = listOf(focus);
    switch (action.does) {
    case KeyDoes::FocusNext:
    case KeyDoes::FocusPrevious:
        focusedByPlayer_ = sheet_.nextInTabOrder(action.does == KeyDoes::FocusPrevious);
        sheet_.focusControl(focusedByPlayer_, true);
        return true;
    case KeyDoes::PressButton: sheet_.clickButton1(); return true;
    case KeyDoes::ButtonByLetter:
        focusedByPlayer_ = kButton;
        sheet_.focusControl(kButton, true);
        sheet_.clickButton1();
        return true;
    case KeyDoes::PickPrevious:
    case KeyDoes::PickNext:
    case KeyDoes::PickFirst:
    case KeyDoes::PickLast: {
        const int now = sheet_.state().entry.picked[list - 1];
        const int to = action.does == KeyDoes::PickPrevious ? std::max(now - 1, 0)
                       : action.does == KeyDoes::PickNext   ? std::min(now + 1, kKinds - 1)
                       : action.does == KeyDoes::PickFirst  ? 0
                                                            : kKinds - 1;
        if (to == now) return false;
        sheet_.pickBet(static_cast<int>(list), to);
        pickedList_ = static_cast<int>(list);
        return true;
    }
    case KeyDoes::StepUp:
    case KeyDoes::StepDown: sheet_.stepField(*field, action.does == KeyDoes::StepUp); return true;
    case KeyDoes::ChooseBoss: sheet_.clickDie(action.number); return true;
    default: return false;
    }
}

Outcome GameDoor::closeMessage() {
    if (!messageOpen()) return refused();
    ++at_;
    ++generation_;
    Outcome outcome;
    outcome.key = KeyDoes::CloseMessage;
    outcome.steps = steps().subspan(at_);
    if (!messageOpen()) {
        open_.reset();
        outcome.quits = std::exchange(quitsAfterMessages_, false);
    }
    return outcome;
}

// The field the move took the focus from, when it stays open with a text leaving held to its bounds.
void GameDoor::noteHeldField(const GameState& before) {
    const int left = before.focus;
    const FieldOf* field = left < 0 ? nullptr : spinFieldNamed(kControls[static_cast<std::size_t>(left)].name);
    const GameState& now = sheet_.state();
    if (!field || now.focus == left || !focusableIn(now, left)) return;
    if ((now.entry.*(*field)).text() != (before.entry.*(*field)).text()) heldField_ = left;
}

// A message shows the window as it stood with the focus settled as the move will settle it; what
// it tells is what changed since the step before. The step of a message is kept as it was, while
// the last step goes on to the game after the move.
void GameDoor::makeStep(const GameState& state, std::string_view message) {
    const GameState* shown = &state;
    if (!focusableIn(state, state.focus)) {
        settledFocus_ = state;
        settledFocus_.focus = focusableIn(state, kButton) ? kButton : kNoControl;
        shown = &settledFocus_;
    }
    Step& step = lastStep();
    const bool asked = message.empty() && playing_->kind == Kind::Menu && startsGame(playing_->name);
    // Before the view's update, which keeps the state shown in place of the one told last.
    writeReport(step.view.report, *lastTold_, *shown, asked);
    const int focusBefore = lastTold_->focus;
    step.changed = maker_.update(step.view, *shown);
    // The rethrow's message tells the new faces itself.
    tell(step.view, *shown, focusBefore, message.empty() || shown->phase != Phase::Settling);
    lastTold_ = &maker_.madeOf();
    shownAsItIs_ = shown == &state;
    if (!message.empty()) holdMessage(message);
}

// The maker's state is the game's since the last step unless its focus was settled for the view
// alone: then it is the one before the move, without a copy.
void GameDoor::startMove() {
    if (shownAsItIs_) {
        lastTold_ = &maker_.madeOf();
        return;
    }
    moveStart_ = sheet_.state();
    lastTold_ = &moveStart_;
}

// The round since the step before, when it is told; the entry a list was set to; and the button's
// caption when the game has just given the button the focus. All in one text: a screen reader
// would not speak the button the focus lands on to its end when a text of the game's follows at
// once. A button the player moved to, or one that keeps the focus with a new caption, is left to
// the screen reader.
void GameDoor::tell(SheetView& view, const GameState& now, int focusBefore, bool withReport) const {
    std::string& told = view.announce;
    told.clear();
    if (withReport) told += view.report;
    if (pickedList_ > 0 && !toldByToolkit_.listEntry) {
        const std::size_t end = told.size();
        appendSpokenEntry(toldNext(told), view.lists[static_cast<std::size_t>(pickedList_ - 1)]);
        if (told.size() == end + (end > 0 ? 1 : 0)) told.resize(end);
    }
    if (heldField_ >= 0 && !toldByToolkit_.fieldValue) {
        const std::size_t i = static_cast<std::size_t>(std::find_if(kSpinFields.begin(), kSpinFields.end(), [this](const auto& f) {
            return f.first == kControls[static_cast<std::size_t>(heldField_)].name;
        }) - kSpinFields.begin());
        // TRANSLATORS: told by a screen reader when leaving a field held what was typed to the most
        // the player may stake: the field's name, then its value.
        appendFilled(toldNext(told), tr("{field} {value}."), {{"field", view.fields[i].name}, {"value", view.fields[i].text}});
    }
    if (now.focus == kButton && focusBefore != kButton && focusedByPlayer_ != kButton) {
        std::string plain = view.button.caption;
        std::erase(plain, '&');
        // TRANSLATORS: told by a screen reader when the focused button changes its caption.
        appendFilled(toldNext(told), tr("{caption} button."), {{"caption", plain}});
    }
}

std::string GameDoor::save() const {
    if (sheet_.state().phase == Phase::Opened) return {};
    Writer w;
    w.line(kHeader);
    w.line("generation") << generation_;
    if (open_) {
        writeMove(w, open_->move);
        w.line("draws");
        for (const auto& [n, drawn] : open_->draws) w << n << drawn;
        w.line("shown") << at_;
    }
    return w.text() + saveGame(open_ ? open_->before : sheet_.state());
}

bool GameDoor::load(std::string_view text) {
    if (text.substr(0, kBareGame.size()) == kBareGame) {
        if (!loadGame(sheet_, text)) return false;
        generation_ = 0;
        sheet_.settleFocus();  // an older game kept no focus
        showOnly();
        return true;
    }
    Reader r(text);
    std::uint64_t generation = 0;
    r.line(kHeader).end();
    r.line("generation") >> generation;
    r.end();
    std::optional<OpenMove> open;
    std::size_t shownAt = 0;
    if (r.nextIs("move")) {
        open.emplace();
        if (!readMove(r, open->move)) return false;
        r.line("draws");
        while (r.ok() && !r.atLineEnd()) {
            std::pair<int, int> draw;
            r >> draw.first >> draw.second;
            open->draws.push_back(draw);
        }
        r.line("shown") >> shownAt;
        r.end();
    }
    if (!r.ok()) return false;
    const GameState was = sheet_.state();
    const std::vector<Step> steps = steps_;
    const std::size_t firstStep = firstStep_, stepCount = stepCount_;
    const std::size_t at = at_;
    const std::optional<OpenMove> wasOpen = open_;
    const bool quits = quitsAfterMessages_;
    if (!loadGame(sheet_, r.remaining())) return false;
    if (!open) {
        generation_ = generation;
        showOnly();
        return true;
    }
    open->before = sheet_.state();
    showOnly();  // a key does what it does in the window as the game stood
    if (!replay(*open, shownAt)) {
        sheet_.resume(was);
        steps_ = steps;
        firstStep_ = firstStep;
        stepCount_ = stepCount;
        maker_.forget();  // its view is no longer the one shown
        shownAsItIs_ = false;
        at_ = at;
        open_ = wasOpen;
        quitsAfterMessages_ = quits;
        return false;
    }
    generation_ = generation;
    return true;
}

// Plays a kept move again with the chance it drew, back to the message that was open.
bool GameDoor::replay(const OpenMove& open, std::size_t shownAt) {
    replaying_.assign(open.draws.begin(), open.draws.end());
    replayFailed_ = false;
    drawn_.clear();
    const Outcome outcome = run(open.move);
    const bool same = outcome.accepted && !replayFailed_ && replaying_.empty() && shownAt + 1 < outcome.steps.size();
    replaying_.clear();
    if (!same) return false;
    at_ = shownAt;
    Step& shown = steps_[firstStep_ + at_];
    shown.view.report.clear();
    shown.view.announce.clear();
    shown.changed = ViewChanges::all();
    open_ = open;
    quitsAfterMessages_ = quits_;
    return true;
}

}  // namespace pilvo
