// The die drawn with GDI+ from the game's shape of it (die_shape.h), on its own colour.
#pragma once

#include <windows.h>

#include "controls.h"

namespace win {

// Starts GDI+ for the program's life; the dice and the icon need it.
class GdiPlus {
public:
    GdiPlus();
    ~GdiPlus();
    GdiPlus(const GdiPlus&) = delete;
    GdiPlus& operator=(const GdiPlus&) = delete;

private:
    ULONG_PTR token_ = 0;
};

// Paints the die showing face on the background colour into the rectangle of the device context.
void paintDie(HDC dc, const RECT& box, int face, pilvo::Rgb background);

}  // namespace win
