// The house adapts: after the player's boss round it records the bets; after its own boss round it
// compares the two, updates its mood, lowers the rates of the kinds the player used and scales all.
#include <algorithm>

#include "ext_real.h"
#include "sheet_rules.h"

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

}  // namespace

void Tsheet::RateEvaluation() {
    if (HouseTurn) {
        adaptRates();
    } else {
        recordRound();
    }
}

void Tsheet::recordRound() {
    for (int c = 1; c <= kCategories; ++c) {
        SavedKind[c - 1] = static_cast<std::uint8_t>(betList(c).selected);
        SavedAmount[c - 1] = betAmount(c).value();
    }
    SavedGain = CurrentRound - PreviousRound;
    SavedPrevious = PreviousRound;
}

// Amounts are at least 1 and both money values are positive here, so no divisor is zero.
void Tsheet::adaptRates() {
    const Money S = SavedAmount[0] + SavedAmount[1] + SavedAmount[2];
    const Money D = BetAmt1.value() + BetAmt2.value() + BetAmt3.value();

    Mood /= 2;
    const Money bankShare = Bank * 10 / (CurrentRound + Bank);
    Mood = static_cast<std::int32_t>(bankShare) + Mood - 5;
    const ExtReal ratio = (real(S) / real(SavedPrevious)) * (real(PreviousRound) / real(D));
    Mood = std::clamp(Mood + moodFromStakeRatio(ratio.truncate()), -30, 30);

    // Rates are worked in 64 bits: a rate times an amount overflows 32 at the highest level.
    std::array<std::array<std::int64_t, kKinds>, kCategories> rates{};
    for (int c = 0; c < kCategories; ++c) std::copy(Rates[c].begin(), Rates[c].end(), rates[c].begin());

    const int o = atLeastAQuarter(SavedGain, S) ? 15 : 5;
    for (int c = 0; c < kCategories; ++c) {
        std::int64_t& r = rates[c][SavedKind[c]];
        r = r - r * SavedAmount[c] / SavedPrevious - o;
    }
    const int v = atLeastAQuarter(CurrentRound - PreviousRound, D) ? 15 : 5;
    for (int c = 1; c <= kCategories; ++c) {
        std::int64_t& r = rates[c - 1][static_cast<std::size_t>(betList(c).selected)];
        const std::int64_t p = (real(r) * real(betAmount(c).value())).truncate();
        r = r - p / PreviousRound - v;
    }

    const std::int64_t J = 100 + Mood + (20 - Mood) / 2;
    for (int i = 0; i < kKinds; ++i) {
        for (int c = 0; c < kCategories; ++c) {
            // A rate at or below zero scales to at most zero and ends at 1 either way.
            const std::int64_t scaled = std::max<std::int64_t>(rates[c][i], 0) * J / 100;
            const std::int64_t ceiling = 3 * std::int64_t{BaseRates[c][i]};
            Rates[c][i] = static_cast<std::int32_t>(scaled < 1 ? 1 : std::min(scaled, ceiling));
        }
    }
    ShowRates();
}

}  // namespace pilvo
