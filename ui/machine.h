// What the window needs from the machine beyond drawing: message boxes, the switch for every
// tooltip, the help window and quitting. The program's is QtPlatform; tests put in a script.
#pragma once

#include <QString>
#include <functional>

class Machine {
public:
    virtual ~Machine() = default;
    // Shows a message in a modal box and returns at once; closed runs once the player has closed it.
    virtual void showMessage(const QString& text, std::function<void()> closed) = 0;
    virtual void setTooltipsEnabled(bool on) = 0;
    virtual void showHelp() = 0;
    virtual void terminate() = 0;
};
