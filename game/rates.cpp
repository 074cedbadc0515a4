// The house adapts: after the player's boss round it records the bets; after its own boss round it
// compares the two, updates its mood, lowers the rates of the kinds the player used and scales all.
#include "rates.h"

#include <algorithm>

#include "ext_real.h"

namespace pilvo {

namespace {

ExtReal real(Money v) { return ExtReal::fromInteger(v); }

bool atLeastAQuarter(Money gain, Money stakes) {
    return compare(real(gain) / real(stakes), real(1) / real(4)) >= 0;
}

// How boldly the player staked in the recorded round compared with this one moves the mood:
// a little up while the ratio stays below 3, down by up to 10 once it reaches 4 or more.
std::int32_t moodFromStakeRatio(std::int64_t t) {
    std::int64_t h = 3 - std::clamp<std::int64_t>(t, -10, 10);  // beyond that h is clamped anyway
    if (h < 0) h = 2 * h;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(h, -10, 5));
}

using WideRates = std::array<std::array<std::int64_t, kKinds>, kCategories>;

void updateMood(GameState& s, Money S, Money D) {
    s.mood /= 2;
    const Money bankShare = s.bank * 10 / (s.currentRound + s.bank);
    s.mood = static_cast<std::int32_t>(bankShare) + s.mood - 5;
    const ExtReal ratio = (real(S) / real(s.saved.previous)) * (real(s.previousRound) / real(D));
    s.mood = std::clamp(s.mood + moodFromStakeRatio(ratio.truncate()), -30, 30);
}

// Each kind used loses the share of the money staked on it, and 5 or 15 points more.
void lowerUsedKinds(WideRates& rates, const GameState& s, const RoundBets& bets, Money S, Money D) {
    const int o = atLeastAQuarter(s.saved.gain, S) ? 15 : 5;
    for (std::size_t c = 0; c < kCategories; ++c) {
        std::int64_t& r = rates[c][s.saved.kind[c]];
        r = r - r * s.saved.amount[c] / s.saved.previous - o;
    }
    const int v = atLeastAQuarter(s.currentRound - s.previousRound, D) ? 15 : 5;
    for (std::size_t c = 0; c < kCategories; ++c) {
        std::int64_t& r = rates[c][static_cast<std::size_t>(bets.kind[c])];
        const std::int64_t p = (real(r) * real(bets.amount[c])).truncate();
        r = r - p / s.previousRound - v;
    }
}

}  // namespace

void recordRound(GameState& s, const RoundBets& bets) {
    for (std::size_t c = 0; c < kCategories; ++c) {
        s.saved.kind[c] = static_cast<std::uint8_t>(bets.kind[c]);
        s.saved.amount[c] = bets.amount[c];
    }
    s.saved.gain = s.currentRound - s.previousRound;
    s.saved.previous = s.previousRound;
}

// Amounts are at least 1 and both money values are positive here, so no divisor is zero.
void adaptRates(GameState& s, const RoundBets& bets) {
    const Money S = s.saved.amount[0] + s.saved.amount[1] + s.saved.amount[2];
    const Money D = bets.amount[0] + bets.amount[1] + bets.amount[2];
    updateMood(s, S, D);

    // Rates are worked in 64 bits: a rate times an amount overflows 32 at the highest level.
    WideRates rates{};
    for (std::size_t c = 0; c < kCategories; ++c) std::copy(s.rates[c].begin(), s.rates[c].end(), rates[c].begin());
    lowerUsedKinds(rates, s, bets, S, D);

    const std::int64_t J = 100 + s.mood + (20 - s.mood) / 2;
    for (std::size_t i = 0; i < kKinds; ++i) {
        for (std::size_t c = 0; c < kCategories; ++c) {
            // A rate at or below zero scales to at most zero and ends at 1 either way.
            const std::int64_t scaled = std::max<std::int64_t>(rates[c][i], 0) * J / 100;
            const std::int64_t ceiling = 3 * std::int64_t{s.baseRates[c][i]};
            s.rates[c][i] = static_cast<std::int32_t>(scaled < 1 ? 1 : std::min(scaled, ceiling));
        }
    }
}

}  // namespace pilvo
