// What a screen reader is told of the window's controls: names, descriptions and roles put on the
// standard controls' own accessible objects (Dynamic Annotation), and the game's news raised as a
// UI Automation notification where Windows offers one, else as a live region's change.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <map>
#include <string>

#include "named_accessible.h"

struct IAccPropServices;

namespace win {

class Accessibility {
public:
    Accessibility();
    ~Accessibility();
    Accessibility(const Accessibility&) = delete;
    Accessibility& operator=(const Accessibility&) = delete;

    // The control's window answers for its accessible object with the game's words from now on;
    // a die answers as a push button.
    void expose(HWND control, bool pushButton = false);
    // Each changes only what differs from what the control was last given, and says so to
    // assistive technology.
    void setName(HWND control, const std::string& name);
    void setDescription(HWND control, const std::string& description);
    // The live region the news falls back on where no notification can be raised.
    void setLiveRegion(HWND control);
    // Tells the news at once, whatever has the focus.
    void notify(HWND window, const std::string& news);
    // Takes every annotation off the control, before it is destroyed.
    void forget(HWND control);

private:
    using RaiseNotification = HRESULT(WINAPI*)(void* provider, int kind, int processing, BSTR text, BSTR activity);
    using HostProvider = HRESULT(WINAPI*)(HWND window, void** provider);

    void setString(HWND control, const GUID& property, const std::wstring& value);
    static LRESULT CALLBACK answer(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                   DWORD_PTR self);

    IAccPropServices* services_ = nullptr;
    HMODULE automation_ = nullptr;
    RaiseNotification raiseNotification_ = nullptr;
    HostProvider hostProvider_ = nullptr;
    HWND liveRegion_ = nullptr;
    std::map<HWND, Told> told_;
};

}  // namespace win
