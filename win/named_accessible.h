// A control's accessible object as the game names it: the standard object Windows makes for the
// window, with the game's name and description, and for a die the role, state and action of a
// push button. The control's window answers WM_GETOBJECT with it, so that every client that asks
// the window (MSAA, and UI Automation through its proxy) hears the game's words; where Windows reads
// Dynamic Annotation the annotations say the same.
#pragma once

#include <windows.h>

#include <string>

namespace win {

struct Told {
    std::wstring name, description;
    bool pushButton = false;  // a custom control pressed like a button (a die)
};

// The LRESULT of WM_GETOBJECT for OBJID_CLIENT.
LRESULT namedAccessibleObject(HWND control, WPARAM flags, const Told& told);

}  // namespace win
