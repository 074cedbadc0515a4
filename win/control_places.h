// Where a control of the game's tables stands among its kind, as a view lists them: a field among
// kSpinFields, a die or a list by the digit its name ends in, and a menu item among all items, in
// the order that numbers their commands.
#pragma once

#include <string_view>
#include <vector>

#include "menu_table.h"
#include "sheet_rules.h"

namespace win {

inline std::size_t fieldIndex(std::string_view name) {
    for (std::size_t i = 0; i < pilvo::kSpinFields.size(); ++i) {
        if (pilvo::kSpinFields[i].first == name) return i;
    }
    return pilvo::kSpinFields.size();
}

inline std::size_t numberIndex(std::string_view name) { return static_cast<std::size_t>(name.back() - '1'); }

inline std::vector<const pilvo::MenuItem*> menuItems() {
    std::vector<const pilvo::MenuItem*> items;
    for (const pilvo::Menu& menu : pilvo::kMenus) {
        for (const pilvo::MenuItem& item : menu.items) items.push_back(&item);
    }
    return items;
}

}  // namespace win
