// What the rules need from the machine they run on: chance, modal messages, tooltips and help.
// The window supplies the real services; tests supply a script.
#pragma once

#include <string>

namespace pilvo {

class Platform {
public:
    virtual ~Platform() = default;

    // A uniform whole number 0..n-1; n is at least 1.
    virtual int Random(int n) = 0;
    // A modal message; returns once the player has closed it.
    virtual void ShowMessage(const std::string& text) = 0;
    // Tooltips for the whole application.
    virtual void SetTooltipsEnabled(bool on) = 0;
    virtual void ShowHelp() = 0;
    // Ends the program once the current handler returns.
    virtual void Terminate() = 0;
};

}  // namespace pilvo
