#include "sheet_view.h"

#include <utility>

#include "messages.h"
#include "player_input.h"
#include "round_view.h"
#include "sheet_rules.h"
#include "window_table.h"

namespace pilvo {
namespace {

// Before the first report the money labels show their bare captions.
void showMoney(SheetView& view, const GameState& s) {
    auto& l = view.labels;
    if (!s.shown) {
        l[0].caption = tr("Round");
        l[1].caption = tr("Bank:  $");
        l[2].caption = tr("Previous Round: $");
        l[3].caption = tr("Current Round: $");
        return;
    }
    const MoneyLabels& m = *s.shown;
    l[0].caption = fill(tr("Round: {round}"), {{"round", std::to_string(m.round)}});
    l[1].caption = fill(tr("Bank: ${money}"), {{"money", std::to_string(m.bank)}});
    l[2].caption = fill(tr("Previous Round: ${money}"), {{"money", std::to_string(m.previousRound)}});
    l[3].caption = fill(tr("Current Round: ${money}"), {{"money", std::to_string(m.currentRound)}});
}

std::string_view captionOf(const SheetView& view, std::string_view label) {
    const std::string& caption = view.labels[labelIndex(label)].caption;
    const std::size_t first = caption.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return std::string_view(caption).substr(first, caption.find_last_not_of(' ') + 1 - first);
}

// Each kind with the rate it pays now; nothing before the first game. A list is named by the
// label beside it.
void showLists(SheetView& view, const GameState& s) {
    for (std::size_t c = 0; c < kCategories; ++c) {
        ListModel& list = view.lists[c];
        const Control& control = *controlNamed(kLists[c]);
        list.enabled = s.entry.listsEnabled;
        list.selected = s.entry.picked[c];
        list.name = captionOf(view, control.labelledBy);
        if (s.phase != Phase::Opened) {
            for (std::string& entry : betEntries(c, s.rates[c])) list.add(std::move(entry));
        }
        const std::string entry = spokenEntry(list);
        list.description = (entry.empty() ? entry : entry + ". ") + std::string(tr(control.hint));
    }
}

void showDice(SheetView& view, const GameState& s, const RoundView& round) {
    for (std::size_t n = 0; n < kDice.size(); ++n) {
        DieModel& die = view.dice[n];
        die.face = s.faces[n];
        die.colour = round.blueDie == static_cast<int>(n + 1) ? kBlue : kGreen;
        die.enabled = round.diceEnabled;
        die.name = tr(controlNamed(kDice[n])->hint);
        // TRANSLATORS: what a screen reader says of a die: its face, and whether it is the boss.
        die.description = fill(die.isBoss() ? tr("Face {face}, boss") : tr("Face {face}"), {{"face", std::to_string(die.face)}});
    }
}

// A field is named as the window's table says; its hint, a whole sentence, is its description.
void showFields(SheetView& view, const GameState& s) {
    for (std::size_t i = 0; i < kSpinFields.size(); ++i) {
        FieldView& field = view.fields[i];
        field = fieldView(s.entry.*kSpinFields[i].second);
        const Control& control = *controlNamed(kSpinFields[i].first);
        field.name = std::string(captionOf(view, control.labelledBy)) + std::string(tr(control.nameSuffix));
        // The most is what the player can reach, which entering an amount does not change.
        const SpinField& spin = s.entry.*kSpinFields[i].second;
        const SpinField::Value highest = spin.highestByPlayer(playerLimit(s, kSpinFields[i].second));
        // TRANSLATORS: what a screen reader reads of a field after its name: its hint, and the
        // least and the most the player may set it to.
        field.description = fill(tr("{hint}, from {lower} to {upper}."),
                                 {{"hint", tr(control.hint)}, {"lower", std::to_string(field.lower)},
                                  {"upper", std::to_string(highest)}});
    }
}

}  // namespace

FieldView fieldView(const SpinField& field) {
    FieldView view;
    view.text = field.text();
    view.value = field.value();
    view.lower = field.lower();
    view.upper = field.upper();
    view.step = field.step();
    view.enabled = field.enabled;
    view.visible = field.visible;
    view.focused = field.focused();
    view.anchor = field.anchor();
    view.caret = field.caret();
    return view;
}

std::string_view focusName(const SheetView& view) {
    return view.focus < 0 ? std::string_view() : kControls[static_cast<std::size_t>(view.focus)].name;
}

std::string spokenEntry(const ListModel& list) {
    if (list.selected < 0 || static_cast<std::size_t>(list.selected) >= list.items.size()) return {};
    std::string spoken;
    for (const char ch : list.items[static_cast<std::size_t>(list.selected)]) {
        if (ch != ' ' || (!spoken.empty() && spoken.back() != ' ')) spoken += ch;
    }
    return spoken;
}

SheetView viewOf(const GameState& s) {
    const RoundView round = roundView(s);
    const BetEntry& e = s.entry;
    SheetView view;
    showMoney(view, s);
    view.labels[4] = {std::string(tr("Total of Normal Dice"))};
    view.labels[5] = {std::string(tr("Value of a Single Dice"))};
    view.labels[6] = {std::string(tr("Both Dices are"))};
    // TRANSLATORS: before the field for the total the player expects.
    view.labels[7] = {std::string(trc("expected total", "Total = ")), e.Value1.visible, e.captionEnabled[0]};
    // TRANSLATORS: the heading of the column of amounts staked.
    view.labels[8] = {std::string(trc("amounts", "Bets "))};
    // TRANSLATORS: before the field for the value of one normal die the player expects.
    view.labels[9] = {std::string(trc("expected die", "Dice = ")), e.Value2.visible, e.captionEnabled[1]};
    // TRANSLATORS: before the two fields for the values of both normal dice the player expects.
    view.labels[10] = {std::string(trc("expected dice", "Dices = ")), e.Value3a.visible, e.captionEnabled[2]};
    showDice(view, s, round);
    showLists(view, s);
    showFields(view, s);
    view.button = {std::string(tr(round.caption)), round.buttonEnabled};
    view.status = tr(round.status);
    if (round.pressOk) view.status.append("  ").append(tr(kPressOk));
    for (std::size_t level = 0; level < view.levels.size(); ++level)
        view.levels[level] = {std::string(tr(kLevelCaptions[level])), s.markedLevel == level};
    view.bossKeys = round.bossKeys;
    view.focus = s.focus;
    // Tooltips go off after the fifth round of a game and come back with the next game.
    view.tooltips = s.roundNo < 5;
    return view;
}

}  // namespace pilvo
