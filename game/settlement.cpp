// Throwing the dice, the boss's effects and the settlement of a round.
#include "sheet_rules.h"

namespace pilvo {

namespace {
// Six wraps round to one: 6 % 6 + 1 is 1, while 3 gives 4.
std::int32_t raised(std::int32_t v) { return v % 6 + 1; }
}  // namespace

const std::array<const char*, 6> kBossTexts{
    "Boss 1 will reduce your gain or loss by half.",
    "Boss 2 will add one to the lower dice.",
    "Boss 3 has no effect.",
    "Boss 4 will add one to both dice.",
    "Boss 5 will reduce your gain or loss by a quarter.",
    "Boss 6 will rethrow the other two dices.",
};

// A die never shows its old face again; the face below the old one takes its chance instead.
void Tsheet::ThrowDie(DieModel& die) {
    int r = platform_.Random(6) + 1;
    // A repeated 4 becomes 3; a repeated 1 has no face below it and becomes 2.
    if (r == die.face) r = r == 1 ? 2 : r - 1;
    die.face = r;
}

Money Tsheet::GetPayoff(std::int32_t boss, std::int32_t a, std::int32_t b) const {
    auto sumOfBets = [this](std::int32_t x, std::int32_t y) {
        const Money total = Calc(1, x, y);
        const Money single = Calc(2, x, y);
        return total + single + Calc(3, x, y);
    };
    // Three alike pay in full, before any effect: three 4s are not raised to 5s.
    if (a == b && b == boss) return sumOfBets(a, b);
    if (boss == 2) {
        // Equal dice raise b, so 5 and 5 count as 5 and 6.
        if (a < b) a = raised(a); else b = raised(b);
    } else if (boss == 4) {
        a = raised(a);
        b = raised(b);
    }
    const Money sum = sumOfBets(a, b);
    if (boss == 1) return sum / 2;
    // Multiplying first loses less to whole-number division: 7 gives 21 / 4 = 5, not 1 * 3 = 3.
    if (boss == 5) return sum * 3 / 4;
    return sum;
}

void Tsheet::CalculatePayoff() {
    DieModel* boss = nullptr;
    DieModel* normal[2] = {&Dice1, &Dice2};
    for (int n = 1; n <= 3 && boss == nullptr; ++n) {
        if (!die(n).isBoss()) continue;
        boss = &die(n);
        int k = 0;
        for (int m = 1; m <= 3; ++m) {
            if (m != n) normal[k++] = &die(m);
        }
    }
    // With no boss, face 3 stands in because it changes nothing, and dice 1 and 2 count as the
    // normal ones.
    const std::int32_t bossFace = boss != nullptr ? boss->face : 3;
    // The rethrow comes before GetPayoff, which has no case for 6 and simply pays on the new
    // faces.
    if (bossFace == 6) {
        ThrowDie(*normal[0]);
        ThrowDie(*normal[1]);
        platform_.ShowMessage("The two dices have been rethrown.\r\nTheir new values are " +
                              std::to_string(normal[0]->face) + "," +
                              std::to_string(normal[1]->face) + ".");
    }
    const Money p = GetPayoff(bossFace, normal[0]->face, normal[1]->face);
    // Kept before the payoff is added. A loss is negative, and the same sum leaves the bank, so
    // the two together stay constant.
    PreviousRound = CurrentRound;
    CurrentRound += p;
    Bank -= p;
}

}  // namespace pilvo
