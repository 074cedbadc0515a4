// Deciding and settling a bet, and the payoff of a round's three bets under each boss.
#include "bet_rules.h"

namespace pilvo {

namespace {

bool isEven(std::int32_t v) { return v % 2 == 0; }
bool inRange(std::int32_t v, std::int32_t low, std::int32_t high) { return v >= low && v <= high; }
bool isConsecutive(std::int32_t a, std::int32_t b) { return a == b + 1 || b == a + 1; }
// Faces wrap round: 5 becomes 6, and 6 becomes 1 because 6 % 6 + 1 is 1.
std::int32_t raised(std::int32_t v) { return v % 6 + 1; }

// s is the sum of the two dice, 2 to 12. A sum of 7 loses both kind 2 and kind 3, while kinds 4
// and 5 split the whole range between them.
bool totalWins(int kind, std::int32_t s, std::int64_t expected) {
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
bool singleWins(int kind, std::int32_t v, std::int64_t expected) {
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

// Kind 8 is the exact opposite of kind 7, so a double such as (3, 3) wins it, and so does (6, 1),
// since faces don't wrap here. Kind 9 ignores order: with 2 and 5 expected, (5, 2) wins as well.
bool bothWins(int kind, std::int32_t a, std::int32_t b, std::int64_t x, std::int64_t y) {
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

// A single-die bet tests each die on its own, so a roll of (2, 3) wins both kind 0 and kind 1 of
// category 2.
bool betWins(const RoundBets& bets, int category, int kind, std::int32_t a, std::int32_t b) {
    switch (category) {
        case 1: return totalWins(kind, a + b, bets.expectedTotal);
        case 2: return singleWins(kind, a, bets.expectedDie) || singleWins(kind, b, bets.expectedDie);
        default: return bothWins(kind, a, b, bets.expectedA, bets.expectedB);
    }
}

// Each category is settled and truncated to whole money before the three are added, so the sum can
// differ from one division at the end.
Money sumOfBets(const RoundBets& bets, const RateTable& rates, std::int32_t a, std::int32_t b) {
    const Money total = settleBet(bets, rates, 1, a, b);
    const Money single = settleBet(bets, rates, 2, a, b);
    return total + single + settleBet(bets, rates, 3, a, b);
}

}  // namespace

Money settleBet(const RoundBets& bets, const RateTable& rates, int category, std::int32_t a,
                std::int32_t b) {
    const auto c = static_cast<std::size_t>(category - 1);
    const int kind = bets.kind[c];
    const Money amount = bets.amount[c];
    // The range check on kind must stay ahead of the rate lookup below: an unselected kind of -1
    // loses the whole stake instead of indexing the table.
    if (kind < 0 || kind >= kKinds || !betWins(bets, category, kind, a, b)) return -amount;
    // The product comes first, in 64 bits: a rate of 2700 on a million overflows 32.
    return Money{rates[c][static_cast<std::size_t>(kind)]} * amount / 100;
}

Money payoff(const RoundBets& bets, const RateTable& rates, std::int32_t boss, std::int32_t a,
             std::int32_t b) {
    // A triple is settled before the boss changes anything; otherwise boss 2 with (2, 2) would be
    // settled as (2, 3).
    if (a == b && b == boss) return sumOfBets(bets, rates, a, b);
    if (boss == 2) {
        // The lower die goes up by one, so (3, 5) settles as (4, 5). On a tie b goes up, and which
        // die it is doesn't matter because the bets ignore order.
        if (a < b) a = raised(a); else b = raised(b);
    } else if (boss == 4) {
        a = raised(a);
        b = raised(b);
    }
    const Money sum = sumOfBets(bets, rates, a, b);
    if (boss == 1) return sum / 2;
    // Multiplying first keeps precision: a sum of 10 gives 30 / 4, which is 7. Losses shrink too,
    // and truncation towards zero turns -10 into -7.
    if (boss == 5) return sum * 3 / 4;
    return sum;
}

// Each unordered pair stands for both orders, since every bet treats (a, b) and (b, a) alike.
Money expectedPayoff(const RoundBets& bets, const RateTable& rates) {
    Money total = 0;
    for (std::int32_t i = 1; i <= 6; ++i) {
        for (std::int32_t j = i; j <= 6; ++j) {
            // Boss 3 has no branch in payoff, so this is the plain sum of the bets for the pair as
            // it lies.
            const Money p = payoff(bets, rates, 3, i, j);
            // The 6 doubles count once and the 15 mixed pairs twice, which makes the 36 that the
            // total is divided by.
            total += i == j ? p : 2 * p;
        }
    }
    return total / 36;
}

// The face below the old one takes the old face's chance.
int thrownFace(int oldFace, int draw) {
    // Draws 0 to 5 map to faces 1 to 6. With an old face of 4, draws 2 and 3 both give 3; with an
    // old face of 1, which has no face below it, draws 0 and 1 both give 2.
    const int r = draw + 1;
    if (r != oldFace) return r;
    return r == 1 ? 2 : r - 1;
}

}  // namespace pilvo
