// The machine's services for benchmarks: seeded chance, and messages and tooltips that go nowhere.
#pragma once

#include "platform.h"
#include "random_source.h"

namespace pilvo::bench {

class BenchPlatform : public Platform {
public:
    explicit BenchPlatform(std::uint64_t seed) : random_(seed) {}

    int Random(int n) override { return random_.Random(n); }
    void ShowMessage(const std::string& /*text*/) override {}
    void SetTooltipsEnabled(bool /*on*/) override {}
    void ShowHelp() override {}
    void Terminate() override {}

private:
    RandomSource random_;
};

}  // namespace pilvo::bench
