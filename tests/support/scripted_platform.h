// A stand-in for the machine's services: scripted draws, recorded messages and tooltip switches.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform.h"
#include "random_source.h"
#include "sheet_rules.h"
#include "state_builder.h"

namespace pilvo::testing {

class ScriptedPlatform : public Platform {
public:
    explicit ScriptedPlatform(std::uint64_t seed = 1) : fallback_(seed) {}
    // Draws come from this source, such as a fuzzer's input, before the seeded one.
    explicit ScriptedPlatform(std::function<int(int)> source) : fallback_(7), source_(std::move(source)) {}

    // Queued draws come first; once they run out, the source answers, then a seeded generator.
    std::deque<int> draws;
    bool recording = true;   // off where a long run must not grow the records
    std::vector<int> asked;  // the n of every Random(n), in order
    std::vector<std::string> messages;
    std::vector<bool> tooltipSwitches;
    int helpShown = 0;
    bool terminated = false;

    void queue(std::initializer_list<int> values) { draws.insert(draws.end(), values); }

    int Random(int n) override {
        if (recording) asked.push_back(n);
        if (draws.empty()) return source_ ? source_(n) : fallback_.Random(n);
        const int r = draws.front();
        draws.pop_front();
        return r;
    }
    void ShowMessage(const std::string& text) override {
        if (recording) messages.push_back(text);
    }
    void SetTooltipsEnabled(bool on) override { tooltipSwitches.push_back(on); }
    void ShowHelp() override { ++helpShown; }
    void Terminate() override { terminated = true; }

    bool tooltipsOn() const { return tooltipSwitches.empty() || tooltipSwitches.back(); }

private:
    RandomSource fallback_;
    std::function<int(int)> source_;
};

// Queues the draws that make the next throw show these faces. A throw never repeats a die's old
// face, so each face must differ from the one its die shows now.
inline void queueFaces(ScriptedPlatform& platform, std::initializer_list<int> faces) {
    for (int face : faces) platform.draws.push_back(face - 1);
}

// Presses the button to throw and gets exactly the given faces, whatever the dice showed: each die
// first gets a face its new one differs from, so the throw rule leaves the draws alone.
inline void throwFaces(Tsheet& sheet, ScriptedPlatform& platform, int a, int b, int c) {
    from(sheet).faces(a % 6 + 1, b % 6 + 1, c % 6 + 1).applyTo(sheet);
    queueFaces(platform, {a, b, c});
    sheet.clickButton1();
}

}  // namespace pilvo::testing
