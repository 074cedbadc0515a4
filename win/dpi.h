// The window's scale, from the functions each Windows version has: per-monitor dots per inch
// where Windows 10 gives them, the system's otherwise.
#pragma once

#include <windows.h>

namespace win {

UINT dpiOf(HWND window);
// The window rectangle around a client rectangle, at the given dots per inch.
void adjustForDpi(RECT& rect, DWORD style, bool menu, UINT dpi);
// Windows 10 before 1703 scales a per-monitor window's frame only when asked.
void enableNonClientScaling(HWND window);

}  // namespace win
