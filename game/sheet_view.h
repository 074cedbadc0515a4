// Everything a front end draws, as plain values computed from the game's state: each control's
// caption, value, bounds, flags, entries and what assistive technology names it, the status line,
// the level's check marks, which control has the focus, whether tooltips show, whether the keys 1
// to 3 pick the boss, and what to tell a screen reader now. Controls come in the order of the
// window's table (kLabels, kDice, kLists, kSpinFields).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "controls.h"
#include "game_state.h"
#include "round_view.h"
#include "sheet_rules.h"
#include "window_table.h"

namespace pilvo {

namespace view_places {
template <std::size_t N>
constexpr std::array<int, N> idsOf(const std::array<std::string_view, N>& names) {
    std::array<int, N> ids{};
    for (std::size_t i = 0; i < N; ++i) ids[i] = controlId(names[i]);
    return ids;
}
}  // namespace view_places

// Where a view's controls stand in the window's table, in the view's order, which is how a change
// names them.
inline constexpr auto kLabelIds = view_places::idsOf(kLabels);
inline constexpr auto kDieIds = view_places::idsOf(kDice);
inline constexpr auto kListIds = view_places::idsOf(kLists);
inline constexpr auto kFieldIds = [] {
    std::array<int, kSpinFields.size()> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = controlId(kSpinFields[i].first);
    return ids;
}();
inline constexpr int kButtonId = controlId("Button1");
inline constexpr int kStatusId = controlId("Stat");

struct FieldView {
    std::string text;
    std::int64_t value = 0, lower = 0, upper = 0, step = 1;
    bool enabled = true;
    bool visible = true;
    bool focused = false;
    std::size_t anchor = 0, caret = 0;  // the selection, in characters
    std::string name;                   // what assistive technology names it
    std::string description;            // its hint

    friend bool operator==(const FieldView&, const FieldView&) = default;
};

struct SheetView {
    std::array<LabelModel, 11> labels;
    std::array<DieModel, 3> dice;
    std::array<ListModel, 3> lists;  // Bet1..Bet3
    std::array<FieldView, 7> fields;
    ButtonModel button;
    std::string status;
    std::array<CheckItemModel, 3> levels;  // LittleGame1, Intermediate1, BigBucks1
    bool bossKeys = false;
    int focus = -1;        // the control with the focus, by its place in kControls; -1 for none
    bool tooltips = true;  // hints show as tooltips
    // What a screen reader is told as this view shows: the round since the view before in words
    // (the report), then the entry a list was set to and the caption of a button that takes the
    // focus or changes it there; both empty in viewOf().
    std::string report;
    std::string announce;

    friend bool operator==(const SheetView&, const SheetView&) = default;
};

// What a view changed from the one shown before it: a flag for each control of the window's
// table, set when anything it shows or tells assistive technology changed, and one each for the
// level marks, the focus and whether tooltips show. A list's entries have a flag of their own, so
// that a list whose pick or state alone changed is not filled again. What a view tells a screen
// reader is new with every view, and is not counted.
struct ViewChanges {
    std::uint32_t controls = 0;  // bit n for the control at place n of kControls
    std::uint8_t listEntries = 0;  // bit c for the list at place c of the view's lists
    bool levels = false;
    bool focus = false;
    bool tooltips = false;

    static ViewChanges all();
    bool control(int id) const { return id >= 0 && (controls >> id & 1U) != 0; }
    bool entries(std::size_t list) const { return (listEntries >> list & 1U) != 0; }
    bool any() const { return controls != 0 || listEntries != 0 || levels || focus || tooltips; }
    void mark(int id) { controls |= 1U << id; }

    friend bool operator==(const ViewChanges&, const ViewChanges&) = default;
};

// The view of a state, built in full.
SheetView viewOf(const GameState& state);
FieldView fieldView(const SpinField& field);

// Keeps one view up to date as a game goes on: each update builds again only the parts whose part
// of the state changed since the last (a list's entries only when its rates or the language
// change), writing over the texts the view holds, and says which controls show something new.
// Its report and announcement are left as they are.
class ViewMaker {
public:
    // Brings the view, the one this maker last updated, up to the state; in full the first time,
    // after forget(), and after the language changed.
    ViewChanges update(SheetView& view, const GameState& state);
    // The next update builds in full, for a view changed elsewhere.
    void forget() { made_ = false; }
    // The state of the last update.
    const GameState& madeOf() const { return madeOf_; }

private:
    struct Update;
    GameState madeOf_;
    RoundView madeRound_;
    bool made_ = false;
    unsigned long language_ = 0;
    std::array<SpinField::Value, 7> describedUpper_{};  // the most each field's description tells
    std::array<std::string, 12> faceTexts_;             // a die's description, by face and boss
    std::array<std::size_t, 3> faceShown_{};            // the one each die's description is
    std::array<OneValueText, 4> moneyTexts_;            // the money labels' captions
    std::array<OneValueText, 7> fieldTexts_;            // the fields' descriptions, but for the most
    std::string scratch_;
};

// The name of the control with the view's focus, empty for none.
std::string_view focusName(const SheetView& view);
// A list's entry as a screen reader hears it: without the blanks that line up the rates.
std::string spokenEntry(const ListModel& list);
void appendSpokenEntry(std::string& out, const ListModel& list);

}  // namespace pilvo
