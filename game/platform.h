// What the rules need from the machine they run on. A front end supplies chance alone (Services);
// the rules also show messages, switch tooltips, open the help and quit (Platform), which the
// door holds back and hands out as steps and outcomes (game_door.h). Tests supply a script.
#pragma once

#include <string>

namespace pilvo {

class Services {
public:
    virtual ~Services() = default;

    // A uniform whole number 0..n-1; n is at least 1.
    virtual int Random(int n) = 0;
};

class Platform : public Services {
public:
    // A modal message; returns once the player has closed it.
    virtual void ShowMessage(const std::string& text) = 0;
    // Ends the program once the current handler returns.
    virtual void Terminate() = 0;
    // Tooltips for the whole application.
    virtual void SetTooltipsEnabled(bool on) = 0;
    virtual void ShowHelp() = 0;
};

}  // namespace pilvo
