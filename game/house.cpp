// The house's choice of boss: the die whose effect pays the player least.
#include "house.h"

#include <optional>

#include "bet_rules.h"

namespace pilvo {

int houseChoice(const RoundBets& bets, const RateTable& rates, const std::array<int, 3>& faces) {
    std::optional<Money> rethrow;  // the same estimate for every die showing 6, worked out once
    auto payoffAsBoss = [&](int boss, int a, int b) {
        if (boss != 6) return payoff(bets, rates, boss, a, b);
        if (!rethrow) rethrow = expectedPayoff(bets, rates);
        return *rethrow;
    };
    auto payoffOfDie = [&](int boss) {
        const auto face = [&](int die) { return faces[static_cast<std::size_t>(die - 1)]; };
        const std::array<int, 2> normal = normalDice(boss);
        return payoffAsBoss(face(boss), face(normal[0]), face(normal[1]));
    };
    const Money p1 = payoffOfDie(1);
    const Money p2 = payoffOfDie(2);
    const Money p3 = payoffOfDie(3);
    if (p2 >= p1 && p3 >= p1) return 1;
    if (p1 >= p2 && p3 >= p2) return 2;
    return 3;
}

}  // namespace pilvo
