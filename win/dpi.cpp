// Looked up at run time, so that the program starts on a Windows without them.
#include "dpi.h"

namespace win {
namespace {

// Null when user32.dll has no function of that name, so each caller tests the pointer before using
// it.
template <typename Function>
Function user32(const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

}  // namespace

UINT dpiOf(HWND window) {
    // Static, so the lookup happens once, at the first call. A zero from GetDpiForWindow means an
    // invalid window and falls through to the screen's value.
    static const auto forWindow = user32<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
    if (forWindow) {
        if (const UINT dpi = forWindow(window)) return dpi;
    }
    HDC dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
    ReleaseDC(nullptr, dc);
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

void adjustForDpi(RECT& rect, DWORD style, bool menu, UINT dpi) {
    static const auto forDpi = user32<BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
    if (forDpi && forDpi(&rect, style, menu, 0, dpi)) return;
    // The fallback cannot take the dpi argument and sizes the frame at the system's scale.
    AdjustWindowRectEx(&rect, style, menu, 0);
}

void enableNonClientScaling(HWND window) {
    static const auto enable = user32<BOOL(WINAPI*)(HWND)>("EnableNonClientDpiScaling");
    if (enable) enable(window);
}

}  // namespace win
