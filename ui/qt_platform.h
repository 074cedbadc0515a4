// The machine's services: chance for the game, and for the window the message boxes, the switch
// for every tooltip, the help window and quitting.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "machine.h"
#include "platform.h"
#include "random_source.h"

class GameMessageBox;
class HelpViewer;
class TooltipSwitch;

// Needs the application object, on which it watches for tooltips.
class QtPlatform : public pilvo::Services, public Machine {
public:
    // helpFile is the help's contents file; it is not read until the player asks for help. Its
    // topics are read in helpLanguage's folder beside it where they are translated.
    explicit QtPlatform(std::uint64_t seed, QString helpFile = {}, QString helpLanguage = {});
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    int Random(int n) override;
    // Shows a message in a modal box of the game's and returns at once; closed runs once the
    // player has closed the box.
    void showMessage(const QString& text, std::function<void()> closed) override;
    void setTooltipsEnabled(bool on) override;
    void showHelp() override;
    void terminate() override;

private:
    pilvo::RandomSource random_;
    QString helpFile_;
    QString helpLanguage_;
    std::unique_ptr<TooltipSwitch> tooltipSwitch_;  // an event filter on the application
    std::unique_ptr<HelpViewer> helpViewer_;
    std::unique_ptr<GameMessageBox> messageBox_;
};
