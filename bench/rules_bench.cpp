// Benchmarks of the rules that run most often: settling one bet, a round's payoff, the house's
// choice of boss, the rate adaptation, and a whole round played through the controls. Each also
// reports the heap allocations its loop made per iteration.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "allocation_counter.h"
#include "game_door.h"
#include "rates.h"
#include "scripted_platform.h"
#include "sheet_rules.h"
#include "state_builder.h"

namespace {

using pilvo::Tsheet;
using pilvo::bench::allocationCount;
using pilvo::Phase;
using pilvo::testing::enter;
using pilvo::testing::from;
using pilvo::testing::ScriptedPlatform;

// A game just started at Small Change: kind 0 in every list, amounts 10, base rates.
struct OpenedGame {
    ScriptedPlatform platform{1};
    Tsheet sheet{platform};
    OpenedGame() {
        platform.recording = false;  // a long run must not grow the platform's records
        sheet.FormShow();
    }
};

// Reports the heap allocations made between its creation and report(), per iteration.
class AllocationProbe {
public:
    void report(benchmark::State& state) const {
        const auto made = static_cast<double>(allocationCount() - start_);
        state.counters["allocs"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
    }

private:
    std::uint64_t start_ = allocationCount();
};

struct Throw {
    std::int32_t first, second, third;
};

// Every combination of three values 1..6, so successive calls never see the same inputs.
constexpr std::array<Throw, 216> allThrows() {
    std::array<Throw, 216> throws{};
    for (int i = 0; i < 216; ++i) throws[i] = {i / 36 + 1, i / 6 % 6 + 1, i % 6 + 1};
    return throws;
}
constexpr auto kThrows = allThrows();

// The category 1..3 of a bet on the pair drawn from a throw.
constexpr std::int32_t categoryOf(const Throw& t) { return (t.first - 1) % 3 + 1; }

void runCalc(benchmark::State& state, const Tsheet& sheet) {
    std::size_t i = 0;
    AllocationProbe probe;
    for (auto _ : state) {
        const Throw& t = kThrows[i];
        benchmark::DoNotOptimize(sheet.Calc(categoryOf(t), t.second, t.third));
        if (++i == kThrows.size()) i = 0;
    }
    probe.report(state);
}

void BM_Calc(benchmark::State& state) {
    OpenedGame game;
    runCalc(state, game.sheet);
}
BENCHMARK(BM_Calc);

// Kind 9 in every list, so each bet also reads its expected-value fields.
void BM_Calc_ExpectedValues(benchmark::State& state) {
    OpenedGame game;
    for (int c = 1; c <= 3; ++c) game.sheet.pickBet(c, 9);
    enter(game.sheet, [](pilvo::BetEntry& e) {
        e.Value1.setValue(7);
        e.Value2.setValue(5);
        e.Value3a.setValue(5);
        e.Value3b.setValue(2);
    });
    runCalc(state, game.sheet);
}
BENCHMARK(BM_Calc_ExpectedValues);

void BM_GetPayoff(benchmark::State& state) {
    OpenedGame game;
    std::size_t i = 0;
    AllocationProbe probe;
    for (auto _ : state) {
        const Throw& t = kThrows[i];
        benchmark::DoNotOptimize(game.sheet.GetPayoff(t.first, t.second, t.third));
        if (++i == kThrows.size()) i = 0;
    }
    probe.report(state);
}
BENCHMARK(BM_GetPayoff);

// The expected payoff for a boss of 6: 21 payoffs of three bets each.
void BM_GetExpPayoff(benchmark::State& state) {
    OpenedGame game;
    AllocationProbe probe;
    for (auto _ : state) benchmark::DoNotOptimize(game.sheet.GetExpPayoff());
    probe.report(state);
}
BENCHMARK(BM_GetExpPayoff);

// The house's worst case: every die shows 6, so each candidate costs a full expected payoff.
void BM_EvaluateOptions_ThreeSixes(benchmark::State& state) {
    OpenedGame game;
    Tsheet& sheet = game.sheet;
    from(sheet).housesTurn().faces(6, 6, 6).thrown(Phase::Choosing).applyTo(sheet);
    AllocationProbe probe;
    for (auto _ : state) {
        sheet.EvaluateOptions();
        benchmark::DoNotOptimize(sheet.state().boss);
    }
    probe.report(state);
}
BENCHMARK(BM_EvaluateOptions_ThreeSixes);

// The adaptation after a house-boss round: the state of the Small Change worked example's second
// round. The loop restores the rates and the mood it changes (a copy of 30 integers).
void BM_RateEvaluation_Adapt(benchmark::State& state) {
    OpenedGame game;
    Tsheet& sheet = game.sheet;
    from(sheet).recorded({0, 0, 0}, {10, 10, 10}, 2, 1990).previousRound(1982).money(1982, 50018)
        .housesTurn().applyTo(sheet);
    enter(sheet, [](pilvo::BetEntry& e) {
        for (int c = 1; c <= 3; ++c) e.amount(c).setValue(1);
    });
    const pilvo::GameState before = sheet.state();
    AllocationProbe probe;
    for (auto _ : state) {
        sheet.resume(before);
        sheet.RateEvaluation();
        benchmark::DoNotOptimize(sheet.state().rates);
    }
    probe.report(state);
}
BENCHMARK(BM_RateEvaluation_Adapt);

// The same adaptation on the values alone, without the lists it rebuilds.
void BM_adaptRates(benchmark::State& state) {
    OpenedGame game;
    Tsheet& sheet = game.sheet;
    from(sheet).recorded({0, 0, 0}, {10, 10, 10}, 2, 1990).previousRound(1982).money(1982, 50018)
        .housesTurn().applyTo(sheet);
    enter(sheet, [](pilvo::BetEntry& e) {
        for (int c = 1; c <= 3; ++c) e.amount(c).setValue(1);
    });
    const pilvo::GameState before = sheet.state();
    const pilvo::RoundBets bets = sheet.readBets();
    AllocationProbe probe;
    for (auto _ : state) {
        pilvo::GameState adapted = before;
        pilvo::adaptRates(adapted, bets);
        benchmark::DoNotOptimize(adapted.rates);
    }
    probe.report(state);
}
BENCHMARK(BM_adaptRates);

// One round through the controls: throw, the player's die click when it is the player's turn, Ok.
// Turns alternate, so half the rounds are the house's; games that end start anew.
void BM_HeadlessRound(benchmark::State& state) {
    OpenedGame game;
    Tsheet& sheet = game.sheet;
    int boss = 1;
    AllocationProbe probe;
    for (auto _ : state) {
        sheet.clickButton1();
        if (sheet.state().phase == Phase::Choosing) sheet.clickDie(boss);
        sheet.clickButton1();
        boss = boss % 3 + 1;
    }
    probe.report(state);
}
BENCHMARK(BM_HeadlessRound);

// The same round through the door, as a front end plays it: each move returns its steps, the view
// after it brought up to date with what changed and the round told in words, and a message's step
// with the view as it stood; a message is closed as it shows.
void BM_DoorRound(benchmark::State& state) {
    ScriptedPlatform platform{1};
    platform.recording = false;
    pilvo::GameDoor door{platform};
    door.play(pilvo::PlayerInput::show());
    int boss = 1;
    AllocationProbe probe;
    for (auto _ : state) {
        door.play(pilvo::PlayerInput::button());
        if (door.state().phase == Phase::Choosing) door.play(pilvo::PlayerInput::die(boss));
        benchmark::DoNotOptimize(door.play(pilvo::PlayerInput::button()).steps.back().view.status);
        while (door.messageOpen()) door.play(pilvo::PlayerInput::closeMessage());
        boss = boss % 3 + 1;
    }
    probe.report(state);
}
BENCHMARK(BM_DoorRound);

}  // namespace

BENCHMARK_MAIN();
