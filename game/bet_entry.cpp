// The bet controls: reading the bets from them, the bet lists, picks, and the amounts' bounds.
#include <algorithm>

#include "bet_rules.h"
#include "sheet_rules.h"

namespace pilvo {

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

// Expected values count whether or not their fields are shown, and only for kind 9.
void Tsheet::readBet(int category, RoundBets& bets) const {
    const auto c = static_cast<std::size_t>(category - 1);
    bets.kind[c] = betList(category).selected;
    bets.amount[c] = betAmount(category).value();
    if (bets.kind[c] != 9) return;
    if (category == 1) bets.expectedTotal = Value1.value();
    if (category == 2) bets.expectedDie = Value2.value();
    if (category == 3) {
        bets.expectedA = Value3a.value();
        bets.expectedB = Value3b.value();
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

void Tsheet::ShowRates() {
    fillRateLists();
    for (int c = 1; c <= kCategories; ++c) betList(c).select(0);
    for (auto* v : {&Value1, &Value2, &Value3a, &Value3b}) v->visible = false;
    for (auto* l : {&Label4, &Label6, &Label7}) l->visible = false;
}

// Each list's entries: the kinds with the rates they pay now; nothing is selected.
void Tsheet::fillRateLists() {
    for (int c = 1; c <= kCategories; ++c) betList(c).clear();
    for (std::size_t i = 0; i < kKinds; ++i) {
        for (std::size_t c = 0; c < kCategories; ++c) {
            betList(static_cast<int>(c) + 1).add(kBetNames[c][i] + std::to_string(state_.rates[c][i]) + "%");
        }
    }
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
    betAmount(category).setUpperBound(std::max<Money>(state_.currentRound - otherAmounts(category), 1));
}

// What the player may still stake on one category: the money less the other two amounts, each
// counted as at least the 1 it will be staked as. Committing the three fields in turn against this
// keeps their sum within the money whatever their texts held, as long as the money is at least 3.
Money Tsheet::moneyLeftFor(int category) const { return state_.currentRound - otherAmounts(category, 1); }

// The amounts of the other two categories as their fields read now, each counted as at least
// `least` (by default, as it reads).
Money Tsheet::otherAmounts(int category, Money least) const {
    Money others = 0;
    for (int c = 1; c <= kCategories; ++c) {
        if (c != category) others += std::max<Money>(betAmount(c).value(), least);
    }
    return others;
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
