// The bet catalogue at work: deciding and settling a bet, the bet lists, and bet entry.
#include "sheet_rules.h"

#include <algorithm>

namespace pilvo {

namespace {

bool isEven(std::int32_t v) { return v % 2 == 0; }
bool inRange(std::int32_t v, std::int32_t low, std::int32_t high) { return v >= low && v <= high; }
bool isConsecutive(std::int32_t a, std::int32_t b) { return a == b + 1 || b == a + 1; }

bool totalWins(int kind, std::int32_t s, SpinField::Value expected) {
    switch (kind) {
        case 0: return isEven(s);
        case 1: return !isEven(s);
        case 2: return s < 7;
        case 3: return s > 7;
        case 4: return inRange(s, 5, 9);
        case 5: return inRange(s, 2, 4) || inRange(s, 10, 12);
        case 6: return inRange(s, 5, 7) || inRange(s, 10, 12);
        case 7: return inRange(s, 2, 4) || inRange(s, 7, 9);
        case 8: return s == 2 || s == 3 || s == 5 || s == 7 || s == 11;
        case 9: return s == expected;
        default: return false;
    }
}

// The single-die bets win when either normal die has the property; kind 9 compares expected.
bool singleWins(int kind, std::int32_t v, SpinField::Value expected) {
    switch (kind) {
        case 0: return isEven(v);
        case 1: return !isEven(v);
        case 2: return v <= 3;
        case 3: return v >= 4;
        case 4: return v == 3 || v == 4;
        case 5: return v == 1 || v == 5;
        case 6: return v == 1 || v == 6;
        case 7: return v == 2 || v == 5;
        case 8: return v == 2 || v == 6;
        case 9: return v == expected;
        default: return false;
    }
}

bool bothWins(int kind, std::int32_t a, std::int32_t b, SpinField::Value x, SpinField::Value y) {
    switch (kind) {
        case 0: return a != b;
        case 1: return a == b;
        case 2: return isEven(a) && isEven(b);
        case 3: return !isEven(a) && !isEven(b);
        case 4: return isEven(a) != isEven(b);
        case 5: return a <= 3 && b <= 3;
        case 6: return a >= 4 && b >= 4;
        case 7: return isConsecutive(a, b);
        case 8: return !isConsecutive(a, b);
        case 9: return (a == x && b == y) || (a == y && b == x);
        default: return false;
    }
}

}  // namespace

ListModel& Tsheet::betList(int category) {
    return category == 1 ? Bet1 : category == 2 ? Bet2 : Bet3;
}
const ListModel& Tsheet::betList(int category) const {
    return category == 1 ? Bet1 : category == 2 ? Bet2 : Bet3;
}
SpinField& Tsheet::betAmount(int category) {
    return category == 1 ? BetAmt1 : category == 2 ? BetAmt2 : BetAmt3;
}
const SpinField& Tsheet::betAmount(int category) const {
    return category == 1 ? BetAmt1 : category == 2 ? BetAmt2 : BetAmt3;
}

bool Tsheet::betWins(int category, int kind, std::int32_t a, std::int32_t b) const {
    switch (category) {
        case 1: return totalWins(kind, a + b, Value1.value());
        case 2: return singleWins(kind, a, Value2.value()) || singleWins(kind, b, Value2.value());
        default: return bothWins(kind, a, b, Value3a.value(), Value3b.value());
    }
}

Money Tsheet::Calc(int category, std::int32_t a, std::int32_t b) const {
    const int kind = betList(category).selected;
    const Money amount = betAmount(category).value();
    if (kind < 0 || kind >= kKinds || !betWins(category, kind, a, b)) return -amount;
    // The product comes first, in 64 bits: a rate of 2700 on a million overflows 32.
    return Money{Rates[category - 1][kind]} * amount / 100;
}

void Tsheet::ShowRates() {
    for (int c = 1; c <= kCategories; ++c) betList(c).clear();
    for (int i = 0; i < kKinds; ++i) {
        for (int c = 1; c <= kCategories; ++c) {
            betList(c).add(BetNames[c - 1][i] + std::to_string(Rates[c - 1][i]) + "%");
        }
    }
    for (int c = 1; c <= kCategories; ++c) betList(c).select(0);
    for (auto* v : {&Value1, &Value2, &Value3a, &Value3b}) v->visible = false;
    for (auto* l : {&Label4, &Label6, &Label7}) l->visible = false;
}

// The player picks one of the entries; clearing the selection is not a pick.
void Tsheet::pickBet(int category, int index) {
    if (!betList(category).enabled || index < 0) return;
    betList(category).select(index);
    betChange(category);
}

void Tsheet::betChange(int category) {
    const bool shown = betList(category).selected == 9;
    auto show = [shown](auto&... controls) {
        ((controls.visible = shown), ...);
        ((controls.enabled = shown), ...);
    };
    if (category == 1) show(Value1, Label4);
    if (category == 2) show(Value2, Label6);
    if (category == 3) show(Label7, Value3a, Value3b);
}

// Bounds an amount by the money the other two amounts leave. A field with nothing left pins at
// a stake of 1 rather than accepting 0, a negative stake, or anything at all.
void Tsheet::betAmountEnter(int category) {
    Money others = 0;
    for (int c = 1; c <= kCategories; ++c) {
        if (c != category) others += betAmount(c).value();
    }
    betAmount(category).setUpperBound(std::max<Money>(CurrentRound - others, 1));
}

// What the player may still stake on one category: the money less the other two amounts, each
// counted as at least the 1 it will be staked as. Committing the three fields in turn against this
// keeps their sum within the money whatever their texts held, as long as the money is at least 3.
Money Tsheet::moneyLeftFor(int category) const {
    Money others = 0;
    for (int c = 1; c <= kCategories; ++c) {
        if (c != category) others += std::max<Money>(betAmount(c).value(), 1);
    }
    return CurrentRound - others;
}

// The stakes are settled from the fields' texts, which a front end may have changed without the
// focus (a drop, assistive technology): at a throw every field a bet reads is committed as leaving
// it would commit it, so no stake is below 1 or beyond the money.
void Tsheet::commitBets() {
    for (int c = 1; c <= kCategories; ++c) betAmount(c).commitEdit();
    if (Bet1.selected == 9) Value1.commitEdit();
    if (Bet2.selected == 9) Value2.commitEdit();
    if (Bet3.selected == 9) {
        Value3a.commitEdit();
        Value3b.commitEdit();
    }
}

}  // namespace pilvo
