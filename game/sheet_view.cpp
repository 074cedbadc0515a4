#include "sheet_view.h"

#include <utility>

#include "messages.h"
#include "player_input.h"
#include "round_view.h"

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

// Each kind with the rate it pays now; nothing before the first game.
void showLists(SheetView& view, const GameState& s) {
    for (std::size_t c = 0; c < kCategories; ++c) {
        ListModel& list = view.lists[c];
        list.enabled = s.entry.listsEnabled;
        list.selected = s.entry.picked[c];
        if (s.phase == Phase::Opened) continue;
        for (std::string& entry : betEntries(c, s.rates[c])) list.add(std::move(entry));
    }
}

}  // namespace

FieldView fieldView(const SpinField& field) {
    return {field.text(), field.value(), field.lower(), field.upper(), field.step(),
            field.enabled, field.visible, field.focused()};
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
    for (int n = 1; n <= 3; ++n) {
        view.dice[static_cast<std::size_t>(n - 1)] = {s.face(n), round.blueDie == n ? kBlue : kGreen, round.diceEnabled};
    }
    showLists(view, s);
    for (std::size_t i = 0; i < kSpinFields.size(); ++i) view.fields[i] = fieldView(e.*kSpinFields[i].second);
    view.button = {std::string(tr(round.caption)), round.buttonEnabled};
    view.status = tr(round.status);
    if (round.pressOk) view.status.append("  ").append(tr(kPressOk));
    view.levels = {CheckItemModel{std::string(tr("&Small Change")), s.markedLevel == 0},
                   CheckItemModel{std::string(tr("&Intermediate")), s.markedLevel == 1},
                   CheckItemModel{std::string(tr("&Big Bucks")), s.markedLevel == 2}};
    view.bossKeys = round.bossKeys;
    if (round.buttonEnabled) view.focusRefuge = "Button1";
    return view;
}

}  // namespace pilvo
