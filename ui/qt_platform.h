// The machine's services for the rules: chance, modal messages, tooltips, help and quitting.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "platform.h"
#include "random_source.h"

class HelpViewer;
class TooltipSwitch;

// Needs the application object, on which it watches for tooltips.
class QtPlatform : public pilvo::Platform {
public:
    // helpFile is the help's contents file; it is not read until the player asks for help. Its
    // topics are read in helpLanguage's folder beside it where they are translated.
    explicit QtPlatform(std::uint64_t seed, QString helpFile = {}, QString helpLanguage = {});
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    int Random(int n) override;
    void ShowMessage(const std::string& text) override;
    void SetTooltipsEnabled(bool on) override;
    void ShowHelp() override;
    void Terminate() override;

private:
    pilvo::RandomSource random_;
    QString helpFile_;
    QString helpLanguage_;
    std::unique_ptr<TooltipSwitch> tooltipSwitch_;  // an event filter on the application
    std::unique_ptr<HelpViewer> helpViewer_;
};
