// The bet controls: reading the bets from them, picks, the fields' input, and the amounts' bounds.
#include <algorithm>
#include <utility>

#include "bet_rules.h"
#include "sheet_rules.h"

namespace pilvo {

// Expected values count whether or not their fields are shown, and only for kind 9.
void Tsheet::readBet(int category, RoundBets& bets) const {
    const auto c = static_cast<std::size_t>(category - 1);
    const BetEntry& e = state_.entry;
    bets.kind[c] = e.kind(category);
    bets.amount[c] = e.amount(category).value();
    if (bets.kind[c] != 9) return;
    if (category == 1) bets.expectedTotal = e.Value1.value();
    if (category == 2) bets.expectedDie = e.Value2.value();
    if (category == 3) {
        bets.expectedA = e.Value3a.value();
        bets.expectedB = e.Value3b.value();
    }
}

RoundBets Tsheet::readBets() const {
    RoundBets bets;
    for (int c = 1; c <= kCategories; ++c) readBet(c, bets);
    return bets;
}

Money Tsheet::Calc(int category, std::int32_t a, std::int32_t b) const {
    return settleBet(betsInForce(), state_.rates, category, a, b);
}

Money Tsheet::GetPayoff(std::int32_t boss, std::int32_t a, std::int32_t b) const {
    return payoff(betsInForce(), state_.rates, boss, a, b);
}

Money Tsheet::GetExpPayoff() const { return expectedPayoff(betsInForce(), state_.rates); }

// The lists show the rates in force (sheet_view.h) with the first kind of each picked.
void Tsheet::ShowRates() {
    BetEntry& e = entry();
    e.picked = {0, 0, 0};
    for (auto* v : {&e.Value1, &e.Value2, &e.Value3a, &e.Value3b}) v->visible = false;
}

// The player picks one of the entries; clearing the selection is not a pick. The lists hold no
// entries until the first game starts.
void Tsheet::pickBet(int category, int index) {
    if (!state_.entry.listsEnabled || index < 0) return;
    if (state_.phase != Phase::Opened && index < kKinds) entry().kind(category) = index;
    betChange(category);
}

void Tsheet::betChange(int category) {
    const bool shown = entry().kind(category) == 9;
    auto show = [shown](auto&... fields) {
        ((fields.visible = shown), ...);
        ((fields.enabled = shown), ...);
    };
    BetEntry& e = entry();
    e.captionEnabled[static_cast<std::size_t>(category - 1)] = shown;
    if (category == 1) show(e.Value1);
    if (category == 2) show(e.Value2);
    if (category == 3) show(e.Value3a, e.Value3b);
}

void Tsheet::enterField(FieldOf field, bool byKeyboard) {
    (entry().*field).focusIn(byKeyboard);
    for (int c = 1; c <= kCategories; ++c) {
        if (field == kSpinFields[static_cast<std::size_t>(c - 1)].second) betAmountEnter(c);
    }
}

void Tsheet::leaveField(FieldOf field) { (entry().*field).focusOut(playerLimit(field)); }

void Tsheet::editField(FieldOf field, std::string_view text, std::size_t anchor, std::size_t caret) {
    (entry().*field).edit(text, anchor, caret);
}

void Tsheet::selectField(FieldOf field, std::size_t anchor, std::size_t caret) { (entry().*field).select(anchor, caret); }

void Tsheet::stepField(FieldOf field, bool up) {
    SpinField& f = entry().*field;
    if (up) {
        f.stepUp(playerLimit(field));
    } else {
        f.stepDown(playerLimit(field));
    }
}

void Tsheet::setField(FieldOf field, SpinField::Value value) {
    SpinField& f = entry().*field;
    if (!f.enabled) return;
    f.edit(std::to_string(f.clamp(value)));
    f.commitEdit(playerLimit(field));
}

// An amount the player enters is held to the money the other two leave; an expected value only
// to its bounds.
SpinField::Value Tsheet::playerLimit(FieldOf field) const { return pilvo::playerLimit(state_, field); }

SpinField::Value playerLimit(const GameState& state, FieldOf field) {
    for (int c = 1; c <= kCategories; ++c) {
        if (field != kSpinFields[static_cast<std::size_t>(c - 1)].second) continue;
        Money others = 0;
        for (int other = 1; other <= kCategories; ++other) {
            if (other != c) others += std::max<Money>(state.entry.amount(other).value(), 1);
        }
        return state.currentRound - others;
    }
    return SpinField::kNoLimit;
}

// Bounds an amount by the money the other two amounts leave. A field with nothing left pins at
// a stake of 1 rather than accepting 0, a negative stake, or anything at all.
void Tsheet::betAmountEnter(int category) {
    entry().amount(category).setUpperBound(std::max<Money>(state_.currentRound - otherAmounts(category), 1));
}

// What the player may still stake on one category: the money less the other two amounts, each
// counted as at least the 1 it will be staked as. Committing the three fields in turn against this
// keeps their sum within the money whatever their texts held, as long as the money is at least 3.
Money Tsheet::moneyLeftFor(int category) const {
    return pilvo::playerLimit(state_, kSpinFields[static_cast<std::size_t>(category - 1)].second);
}

// The amounts of the other two categories as their fields read now, each counted as at least
// `least` (by default, as it reads).
Money Tsheet::otherAmounts(int category, Money least) const {
    Money others = 0;
    for (int c = 1; c <= kCategories; ++c) {
        if (c != category) others += std::max<Money>(state_.entry.amount(c).value(), least);
    }
    return others;
}

// The stakes are settled from the fields' texts, which a front end may have changed without the
// focus (a drop, assistive technology): at a throw every field a bet reads is committed as leaving
// it would commit it, so no stake is below 1 or beyond the money.
void Tsheet::commitBets() {
    BetEntry& e = entry();
    for (int c = 1; c <= kCategories; ++c) e.amount(c).commitEdit(moneyLeftFor(c));
    if (e.kind(1) == 9) e.Value1.commitEdit();
    if (e.kind(2) == 9) e.Value2.commitEdit();
    if (e.kind(3) == 9) {
        e.Value3a.commitEdit();
        e.Value3b.commitEdit();
    }
}

}  // namespace pilvo
