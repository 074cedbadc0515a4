// The machine's services for the rules: chance, modal messages, tooltips, help and quitting.
#pragma once

#include <cstdint>
#include <functional>

#include "platform.h"
#include "random_source.h"

class QtPlatform : public pilvo::Platform {
public:
    explicit QtPlatform(std::uint64_t seed);

    // Runs before every message box, so the window shows the state the message speaks of.
    void setBeforeMessage(std::function<void()> hook) { beforeMessage_ = std::move(hook); }

    int Random(int n) override;
    void ShowMessage(const std::string& text) override;
    void SetTooltipsEnabled(bool on) override;
    void ShowHelp() override;
    void Terminate() override;

private:
    pilvo::RandomSource random_;
    std::function<void()> beforeMessage_;
};
