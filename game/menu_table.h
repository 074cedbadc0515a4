// The menu bar as the game names it: each menu and item under its own name, its caption with "&"
// before the access letter, and the command an item runs. A separator has no caption and no
// command; a level's caption and check mark are the game's to show (the view's levels).
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "sheet_rules.h"

namespace pilvo {

struct MenuItem {
    std::string_view name;
    std::string_view caption;
    void (Tsheet::*command)() = nullptr;
    bool level = false;
};

struct Menu {
    std::string_view name;
    std::string_view caption;
    std::span<const MenuItem> items;
};

inline constexpr std::array kGameItems{
    MenuItem{"New1", "&New", &Tsheet::New1Click},
    MenuItem{"N1", {}},
    MenuItem{"LittleGame1", {}, &Tsheet::LittleGame1Click, true},
    MenuItem{"Intermediate1", {}, &Tsheet::Intermediate1Click, true},
    MenuItem{"BigBucks1", {}, &Tsheet::BigBucks1Click, true},
    MenuItem{"N2", {}},
    MenuItem{"Exit1", "E&xit", &Tsheet::Exit1Click},
};
inline constexpr std::array kHelpItems{
    MenuItem{"Rules1", "&Help Topics", &Tsheet::Rules1Click},
    MenuItem{"N3", {}},
    MenuItem{"Quote1", "&Quote", &Tsheet::Quote1Click},
    MenuItem{"About1", "&About", &Tsheet::About1Click},
};
inline constexpr std::array kMenus{
    Menu{"Game1", "&Game", kGameItems},
    Menu{"Help1", "&Help", kHelpItems},
};

}  // namespace pilvo
