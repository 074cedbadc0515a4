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
    const Money p1 = payoffAsBoss(faces[0], faces[1], faces[2]);
    const Money p2 = payoffAsBoss(faces[1], faces[0], faces[2]);
    const Money p3 = payoffAsBoss(faces[2], faces[0], faces[1]);
    if (p2 >= p1 && p3 >= p1) return 1;
    if (p1 >= p2 && p3 >= p2) return 2;
    return 3;
}

}  // namespace pilvo
