#include "shared_palette.h"

#include <vector>

// A window shows a handful of distinct palettes, and a new one only when the desktop's colours
// change, so the list stays short.
QPalette sharedPalette(const QPalette& palette) {
    static std::vector<QPalette> kept;
    for (const QPalette& candidate : kept) {
        if (candidate == palette) {
            QPalette shared = candidate;
            shared.setCurrentColorGroup(palette.currentColorGroup());
            return shared;
        }
    }
    kept.push_back(palette);
    return palette;
}
