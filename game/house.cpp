// The house's choice of boss: the die whose effect pays the player least.
#include <optional>

#include "sheet_rules.h"

namespace pilvo {

// The mean payoff over every pair of normal dice, for a boss that rethrows them. Each unordered
// pair stands for both orders, since every bet treats (a, b) and (b, a) alike.
Money Tsheet::GetExpPayoff() const {
    Money total = 0;
    for (std::int32_t i = 1; i <= 6; ++i) {
        for (std::int32_t j = i; j <= 6; ++j) {
            const Money p = GetPayoff(3, i, j);
            total += i == j ? p : 2 * p;
        }
    }
    return total / 36;
}

void Tsheet::EvaluateOptions() {
    std::optional<Money> rethrow;  // the same estimate for every die showing 6, worked out once
    auto payoffAsBoss = [this, &rethrow](const DieModel& boss, const DieModel& a, const DieModel& b) {
        if (boss.face != 6) return GetPayoff(boss.face, a.face, b.face);
        if (!rethrow) rethrow = GetExpPayoff();
        return *rethrow;
    };
    const Money p1 = payoffAsBoss(Dice1, Dice2, Dice3);
    const Money p2 = payoffAsBoss(Dice2, Dice1, Dice3);
    const Money p3 = payoffAsBoss(Dice3, Dice1, Dice2);
    // The earliest die in window order among those paying least.
    if (p2 >= p1 && p3 >= p1) {
        Dice1Click();
    } else if (p1 >= p2 && p3 >= p2) {
        Dice2Click();
    } else {
        Dice3Click();
    }
    for (int n = 1; n <= 3; ++n) die(n).enabled = false;
}

}  // namespace pilvo
