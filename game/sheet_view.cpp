#include "sheet_view.h"

#include "player_input.h"

namespace pilvo {

FieldView fieldView(const SpinField& field) {
    return {field.text(), field.value(), field.lower(), field.upper(), field.step(),
            field.enabled, field.visible, field.focused()};
}

SheetView viewOf(const Tsheet& sheet) {
    SheetView view;
    for (std::size_t i = 0; i < kLabels.size(); ++i) view.labels[i] = sheet.*kLabels[i].second;
    for (int n = 1; n <= 3; ++n) view.dice[static_cast<std::size_t>(n - 1)] = sheet.die(n);
    for (int c = 1; c <= kCategories; ++c) view.lists[static_cast<std::size_t>(c - 1)] = sheet.betList(c);
    for (std::size_t i = 0; i < kSpinFields.size(); ++i) view.fields[i] = fieldView(sheet.*kSpinFields[i].second);
    view.button = sheet.Button1;
    view.status = sheet.Stat.text;
    view.levels = {sheet.LittleGame1, sheet.Intermediate1, sheet.BigBucks1};
    view.bossKeys = sheet.bossKeysEnabled();
    return view;
}

}  // namespace pilvo
