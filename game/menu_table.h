// The menu bar as the game names it: each menu and item under its own name, its caption in English
// with "&" before the access letter (translated where it is shown), the command an item runs, and whether it starts a new game (after
// which the focus is on the first list). A separator has no caption and no command; a level's
// caption and check mark are the game's to show (the view's levels).
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "messages.h"
#include "sheet_rules.h"

namespace pilvo {

struct MenuItem {
    std::string_view name;
    std::string_view caption;
    void (Tsheet::*command)() = nullptr;
    bool level = false;
    bool startsGame = false;
};

struct Menu {
    std::string_view name;
    std::string_view caption;
    std::span<const MenuItem> items;
};

inline constexpr std::array kGameItems{
    MenuItem{"New1", N_("&New"), &Tsheet::New1Click, false, true},
    MenuItem{"N1", {}},
    MenuItem{"LittleGame1", {}, &Tsheet::LittleGame1Click, true, true},
    MenuItem{"Intermediate1", {}, &Tsheet::Intermediate1Click, true, true},
    MenuItem{"BigBucks1", {}, &Tsheet::BigBucks1Click, true, true},
    MenuItem{"N2", {}},
    MenuItem{"Exit1", N_("E&xit"), &Tsheet::Exit1Click},
};
inline constexpr std::array kHelpItems{
    MenuItem{"Rules1", N_("&Help Topics"), &Tsheet::Rules1Click},
    MenuItem{"N3", {}},
    MenuItem{"Quote1", N_("&Quote"), &Tsheet::Quote1Click},
    MenuItem{"About1", N_("&About"), &Tsheet::About1Click},
};
inline constexpr std::array kMenus{
    Menu{"Game1", N_("&Game"), kGameItems},
    Menu{"Help1", N_("&Help"), kHelpItems},
};

// Whether the menu item of that name starts a new game.
constexpr bool startsGame(std::string_view name) {
    for (const Menu& menu : kMenus) {
        for (const MenuItem& item : menu.items) {
            if (item.name == name) return item.startsGame;
        }
    }
    return false;
}

// Whether the menu item of that name is a level, which a toolkit marks checked itself.
constexpr bool isLevel(std::string_view name) {
    for (const Menu& menu : kMenus) {
        for (const MenuItem& item : menu.items) {
            if (item.name == name) return item.level;
        }
    }
    return false;
}

}  // namespace pilvo
