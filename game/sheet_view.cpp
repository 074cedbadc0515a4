// The view, kept up to date part by part. A part is built again when its part of the state, or the
// language, changed; what it builds is written over the view's own texts, so that a text of the
// same length or shorter needs no new memory, and a control is marked changed only when what it
// shows differs.
#include "sheet_view.h"

#include <type_traits>
#include <utility>

#include "messages.h"
#include "player_input.h"
#include "round_view.h"
#include "sheet_rules.h"
#include "window_table.h"

namespace pilvo {
namespace {

template <std::size_t N>
constexpr std::array<const Control*, N> controlsOf(const std::array<int, N>& ids) {
    std::array<const Control*, N> controls{};
    for (std::size_t i = 0; i < N; ++i) controls[i] = &kControls[static_cast<std::size_t>(ids[i])];
    return controls;
}
constexpr auto kDieControls = controlsOf(kDieIds);
constexpr auto kListControls = controlsOf(kListIds);
constexpr auto kFieldControls = controlsOf(kFieldIds);
static_assert(kControls.size() <= 32, "a control's change is one bit of 32");

// The captions the labels beside the lists and fields show, which do not change in a game.
struct FixedLabel {
    std::size_t label;
    std::string_view context, text;
};
constexpr std::array<FixedLabel, 7> kFixedLabels{{
    {4, {}, N_("Total of Normal Dice")},
    {5, {}, N_("Value of a Single Dice")},
    {6, {}, N_("Both Dices are")},
    // TRANSLATORS: before the field for the total the player expects.
    {7, "expected total", NC_("expected total", "Total = ")},
    // TRANSLATORS: the heading of the column of amounts staked.
    {8, "amounts", NC_("amounts", "Bets ")},
    // TRANSLATORS: before the field for the value of one normal die the player expects.
    {9, "expected die", NC_("expected die", "Dice = ")},
    // TRANSLATORS: before the two fields for the values of both normal dice the player expects.
    {10, "expected dice", NC_("expected dice", "Dices = ")},
}};

// Sets a value the view shows; true when that changed it. A plain value is written either way,
// without a branch the processor would guess wrong half the time.
template <typename T>
bool put(T& into, const T& value) {
    if constexpr (std::is_trivially_copyable_v<T>) {
        const bool changed = !(into == value);
        into = value;
        return changed;
    } else {
        if (into == value) return false;
        into = value;
        return true;
    }
}

bool put(std::string& into, std::string_view text) {
    if (into == text) return false;
    into.assign(text);
    return true;
}

std::string_view captionOf(const SheetView& view, std::string_view label) {
    const std::string& caption = view.labels[labelIndex(label)].caption;
    const std::size_t first = caption.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return std::string_view(caption).substr(first, caption.find_last_not_of(' ') + 1 - first);
}

}  // namespace

ViewChanges ViewChanges::all() {
    ViewChanges changes;
    changes.controls = (1U << kControls.size()) - 1;
    changes.listEntries = static_cast<std::uint8_t>((1U << kLists.size()) - 1);
    changes.levels = changes.focus = changes.tooltips = true;
    return changes;
}

// One update: the state before and after, and what it changed.
struct ViewMaker::Update {
    ViewMaker& maker;
    SheetView& view;
    const GameState& s;
    const GameState& was;
    const bool full;
    const RoundView round = roundView(s);
    ViewChanges changes;

    void mark(bool changed, int id) {
        if (changed) changes.mark(id);
    }

    // Before the first report the money labels show their bare captions.
    void money() {
        static constexpr std::array<const char*, 4> kBare{N_("Round"), N_("Bank:  $"), N_("Previous Round: $"),
                                                          N_("Current Round: $")};
        if (full) {
            maker.moneyTexts_[0].set(tr("Round: {round}"), "round", {});
            maker.moneyTexts_[1].set(tr("Bank: ${money}"), "money", {});
            maker.moneyTexts_[2].set(tr("Previous Round: ${money}"), "money", {});
            maker.moneyTexts_[3].set(tr("Current Round: ${money}"), "money", {});
        } else if (s.shown == was.shown) {
            return;
        }
        for (std::size_t i = 0; i < kBare.size(); ++i) {
            if (!full && s.shown && was.shown) {
                moneyMoved(i, amountsOf(*s.shown)[i], amountsOf(*was.shown)[i]);
                continue;
            }
            std::string& text = maker.scratch_;
            if (!s.shown) {
                text.assign(tr(kBare[i]));
            } else {
                maker.moneyTexts_[i].writeTo(text, Decimal(amountsOf(*s.shown)[i]));
            }
            mark(put(view.labels[i].caption, text), kLabelIds[i]);
        }
    }

    static std::array<Money, 4> amountsOf(const MoneyLabels& m) { return {m.round, m.bank, m.previousRound, m.currentRound}; }

    // A money label's text is the same but for its amount.
    void moneyMoved(std::size_t i, Money now, Money before) {
        const OneValueText& text = maker.moneyTexts_[i];
        if (now == before || !text.placed()) return;
        text.rewriteValue(view.labels[i].caption, Decimal(now));
        changes.mark(kLabelIds[i]);
    }

    // An expected value's caption shows with its field, and is enabled as its list left it.
    void fixedLabels() {
        const BetEntry& e = s.entry;
        for (const FixedLabel& fixed : kFixedLabels) {
            LabelModel& label = view.labels[fixed.label];
            bool changed = full && put(label.caption, fixed.context.empty() ? tr(fixed.text) : trc(fixed.context, fixed.text));
            const std::size_t expected = fixed.label == 7 ? 0 : fixed.label == 9 ? 1 : fixed.label == 10 ? 2 : 3;
            if (expected < 3) {
                const SpinField& field = expected == 0 ? e.Value1 : expected == 1 ? e.Value2 : e.Value3a;
                changed |= put(label.visible, field.visible);
                changed |= put(label.enabled, e.captionEnabled[expected]);
            }
            mark(changed, kLabelIds[fixed.label]);
        }
    }

    static std::size_t dieText(int face, bool boss) { return static_cast<std::size_t>(face - 1) * 2 + boss; }

    // What a die is described as, for each face, boss or not.
    void dieTexts() {
        if (!full) return;
        for (int face = 1; face <= 6; ++face) {
            for (const bool boss : {false, true}) {
                std::string& text = maker.faceTexts_[dieText(face, boss)];
                text.clear();
                // TRANSLATORS: what a screen reader says of a die: its face, and whether it is the boss.
                appendFilled(text, boss ? tr("Face {face}, boss") : tr("Face {face}"), {{"face", Decimal(face)}});
            }
        }
    }

    void dice() {
        for (std::size_t n = 0; n < kDice.size(); ++n) {
            DieModel& die = view.dice[n];
            bool changed = put(die.face, s.faces[n]);
            changed |= put(die.colour, round.blueDie == static_cast<int>(n + 1) ? kBlue : kGreen);
            changed |= put(die.enabled, round.diceEnabled);
            if (full) changed |= put(die.name, tr(kDieControls[n]->hint));
            // The texts are made anew only in full, so the same one is still shown.
            const std::size_t text = dieText(die.face, die.isBoss());
            const bool otherText = std::exchange(maker.faceShown_[n], text) != text;
            if (full) {
                changed |= put(die.description, maker.faceTexts_[text]);
            } else if (otherText) {
                die.description = maker.faceTexts_[text];  // its face or its colour changed with it
            }
            mark(changed, kDieIds[n]);
        }
    }

    // Each kind with the rate it pays now; nothing before the first game. A list is named by the
    // label beside it, and described by the entry it shows and its hint.
    void lists() {
        for (std::size_t c = 0; c < kCategories; ++c) {
            ListModel& list = view.lists[c];
            const Control& control = *kListControls[c];
            bool changed = put(list.enabled, s.entry.listsEnabled);
            bool shown = put(list.selected, s.entry.picked[c]);
            if (full) changed |= put(list.name, captionOf(view, control.labelledBy));
            const bool opened = s.phase == Phase::Opened;
            const bool allAnew = full || opened != (was.phase == Phase::Opened);
            if (allAnew || s.rates[c] != was.rates[c]) {
                const std::size_t entries = opened ? 0 : kKinds;
                bool entriesMoved = list.items.size() != entries;
                list.items.resize(entries);
                // An entry is its kind's name and rate, so only one whose rate moved is new.
                for (std::size_t k = 0; k < entries; ++k) {
                    if (allAnew) {
                        writeBetEntry(maker.scratch_, c, k, s.rates[c][k]);
                        entriesMoved |= put(list.items[k], maker.scratch_);
                    } else if (s.rates[c][k] != was.rates[c][k]) {
                        rewriteBetRate(list.items[k], s.rates[c][k]);
                        entriesMoved = true;
                    }
                }
                shown |= entriesMoved;
                if (entriesMoved) changes.listEntries |= static_cast<std::uint8_t>(1U << c);
            }
            if (shown || full) {
                std::string& text = maker.scratch_;
                text.clear();
                appendSpokenEntry(text, list);
                if (!text.empty()) text += ". ";
                text += tr(control.hint);
                shown |= put(list.description, text);
            }
            changed |= shown;
            mark(changed, kListIds[c]);
        }
    }

    static bool sameText(const SpinField& a, const SpinField& b) { return a.sameText(b); }

    // Whether a field shows the same in both but for its text; its value is read from its text and
    // its bounds. All are compared, without a branch for each.
    static bool boundsAlike(const SpinField& a, const SpinField& b) {
        bool differ = a.enabled != b.enabled;
        differ |= a.visible != b.visible;
        differ |= a.focused() != b.focused();
        differ |= a.lower() != b.lower();
        differ |= a.upper() != b.upper();
        differ |= a.step() != b.step();
        differ |= a.anchor() != b.anchor();
        differ |= a.caret() != b.caret();
        return !differ;
    }

    // Writes all a field shows but its text; true when that changed it.
    static bool showBounds(FieldView& field, const SpinField& spin) {
        bool changed = put(field.value, spin.value());
        changed |= put(field.lower, spin.lower());
        changed |= put(field.upper, spin.upper());
        changed |= put(field.step, spin.step());
        changed |= put(field.enabled, spin.enabled);
        changed |= put(field.visible, spin.visible);
        changed |= put(field.focused, spin.focused());
        changed |= put(field.anchor, spin.anchor());
        changed |= put(field.caret, spin.caret());
        return changed;
    }

    // A field is named as the window's table says; its hint, a whole sentence with the least and
    // the most the player can reach, is its description. Entering an amount does not change the most
    // it takes, and an expected value's most is its upper bound.
    void fields() {
        static_assert(kSpinFields[0].second == &BetEntry::BetAmt1 && kSpinFields[1].second == &BetEntry::BetAmt2 &&
                      kSpinFields[2].second == &BetEntry::BetAmt3, "the amounts come first");
        const BetEntry &e = s.entry, &w = was.entry;
        // Each text is compared once: the amounts' move the most they take, and any text is shown.
        std::array<bool, kSpinFields.size()> textStayed{};
        for (std::size_t i = 0; i < kSpinFields.size(); ++i) {
            textStayed[i] = sameText(e.*kSpinFields[i].second, w.*kSpinFields[i].second);
        }
        const bool amountLimitsMoved =
            s.currentRound != was.currentRound || !(textStayed[0] && textStayed[1] && textStayed[2]);
        for (std::size_t i = 0; i < kSpinFields.size(); ++i) {
            const FieldOf member = kSpinFields[i].second;
            const SpinField &spin = e.*member, &old = w.*member;
            const bool limitMoved = i < std::size_t{kCategories} && amountLimitsMoved;
            const bool alike = !full && textStayed[i] && boundsAlike(spin, old);
            // Most moves leave most fields alone.
            if (alike && !limitMoved) continue;
            FieldView& field = view.fields[i];
            const Control& control = *kFieldControls[i];
            bool changed = false;
            if (full) {
                changed = put(field.text, spin.text());
                changed |= showBounds(field, spin);
            } else if (!alike) {
                // The view shows the state it was made of, so it shows something new, and a text that
                // stayed is shown already.
                if (!textStayed[i]) field.text.assign(spin.text());
                showBounds(field, spin);
                changed = true;
            }
            if (full) {
                std::string& name = maker.scratch_;
                name.assign(captionOf(view, control.labelledBy)).append(tr(control.nameSuffix));
                changed |= put(field.name, name);
            }
            // The most depends on the field's own bounds, and an amount's on the money and the others.
            if (!full && !limitMoved && spin.lower() == old.lower() && spin.upper() == old.upper()) {
                mark(changed, kFieldIds[i]);
                continue;
            }
            const SpinField::Value highest = spin.highestByPlayer(playerLimit(s, member));
            OneValueText& described = maker.fieldTexts_[i];
            if (full || spin.lower() != old.lower()) {
                // TRANSLATORS: what a screen reader reads of a field after its name: its hint, and the
                // least and the most the player may set it to.
                described.set(tr("{hint}, from {lower} to {upper}."), "upper",
                              {{"hint", tr(control.hint)}, {"lower", Decimal(spin.lower())}});
                maker.describedUpper_[i] = highest;
                described.writeTo(maker.scratch_, Decimal(highest));
                changed |= put(field.description, maker.scratch_);
            } else if (put(maker.describedUpper_[i], highest) && described.placed()) {
                described.rewriteValue(field.description, Decimal(highest));
                changed = true;
            }
            mark(changed, kFieldIds[i]);
        }
    }

    void button() {
        const RoundView& before = maker.madeRound_;
        bool changed = put(view.button.enabled, round.buttonEnabled);
        if (full || before.caption != round.caption) changed |= put(view.button.caption, tr(round.caption));
        mark(changed, kButtonId);
        if (full || before.status != round.status || before.pressOk != round.pressOk) {
            std::string& text = maker.scratch_;
            text.assign(tr(round.status));
            if (round.pressOk) text.append("  ").append(tr(kPressOk));
            mark(put(view.status, text), kStatusId);
        }
    }

    void rest() {
        for (std::size_t level = 0; level < view.levels.size(); ++level) {
            CheckItemModel& item = view.levels[level];
            if (full) changes.levels |= put(item.caption, tr(kLevelCaptions[level]));
            changes.levels |= put(item.checked, s.markedLevel == level);
        }
        view.bossKeys = round.bossKeys;
        changes.focus = put(view.focus, s.focus);
        // Tooltips go off after the fifth round of a game and come back with the next game.
        changes.tooltips = put(view.tooltips, s.roundNo < 5);
    }
};

ViewChanges ViewMaker::update(SheetView& view, const GameState& state) {
    const bool full = !made_ || language_ != catalogueChanges();
    Update update{*this, view, state, madeOf_, full, roundView(state), {}};
    update.dieTexts();
    update.money();
    update.fixedLabels();
    update.dice();
    update.lists();
    update.fields();
    update.button();
    update.rest();
    madeOf_ = state;
    madeRound_ = update.round;
    made_ = true;
    language_ = catalogueChanges();
    return update.changes;
}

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

void appendSpokenEntry(std::string& out, const ListModel& list) {
    if (list.selected < 0 || static_cast<std::size_t>(list.selected) >= list.items.size()) return;
    const std::size_t start = out.size();
    for (const char ch : list.items[static_cast<std::size_t>(list.selected)]) {
        if (ch != ' ' || (out.size() > start && out.back() != ' ')) out += ch;
    }
}

std::string spokenEntry(const ListModel& list) {
    std::string spoken;
    appendSpokenEntry(spoken, list);
    return spoken;
}

SheetView viewOf(const GameState& state) {
    SheetView view;
    ViewMaker().update(view, state);
    return view;
}

}  // namespace pilvo
