// The standard controls keep their own accessible objects (MSAA, and UI Automation through its
// proxy of them); the window only annotates them with the game's names and descriptions, which
// both read. UiaRaiseNotificationEvent came with Windows 10 (1709): it is looked up at run time, so
// that the program starts on any Windows, and a live region tells the news where it is missing.
#include "accessibility.h"

#include <commctrl.h>
#include <initguid.h>
#include <oleacc.h>

#include <vector>

#include "wide.h"

namespace win {
namespace {

// {C12BCD8E-2A8E-4950-8AE7-3625111D58EB}, UI Automation's LiveSetting property.
constexpr GUID kLiveSetting{0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr long kPolite = 1;
// NotificationKind_ActionCompleted and NotificationProcessing_All.
constexpr int kActionCompleted = 2;
constexpr int kProcessAll = 2;

constexpr DWORD kClient = static_cast<DWORD>(OBJID_CLIENT);

// These are the properties the class annotates, and forget clears exactly this list. A property
// annotated elsewhere but left out here would stay on the control after forget.
std::vector<MSAAPROPID> allProperties() {
    return {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION, PROPID_ACC_ROLE, kLiveSetting};
}

}  // namespace

// COM must already be initialised on this thread, or the creation fails. Without the service the
// annotations are skipped, while the words are still kept in told_ for answer to use.
Accessibility::Accessibility() {
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(&services_))))
        services_ = nullptr;
    automation_ = LoadLibraryW(L"uiautomationcore.dll");
    if (!automation_) return;
    // Either lookup may give null; notify needs both functions and otherwise turns to the live
    // region. The pointers hold only while the library stays loaded, hence its release in the
    // destructor.
    raiseNotification_ =
        reinterpret_cast<RaiseNotification>(reinterpret_cast<void*>(GetProcAddress(automation_, "UiaRaiseNotificationEvent")));
    hostProvider_ =
        reinterpret_cast<HostProvider>(reinterpret_cast<void*>(GetProcAddress(automation_, "UiaHostProviderFromHwnd")));
}

Accessibility::~Accessibility() {
    if (services_) services_->Release();
    if (automation_) FreeLibrary(automation_);
}

void Accessibility::setString(HWND control, const GUID& property, const std::wstring& value) {
    if (!services_) return;
    services_->SetHwndPropStr(control, kClient, CHILDID_SELF, property, value.c_str());
}

void Accessibility::expose(HWND control, bool pushButton) {
    told_[control].pushButton = pushButton;
    // The subclass carries this object's address, so the object must outlive the window. Exposing
    // a control again with the same procedure and id updates the one subclass instead of stacking
    // a second.
    SetWindowSubclass(control, answer, 1, reinterpret_cast<DWORD_PTR>(this));
    if (!pushButton || !services_) return;
    VARIANT role{};
    role.vt = VT_I4;
    role.lVal = ROLE_SYSTEM_PUSHBUTTON;
    services_->SetHwndProp(control, kClient, CHILDID_SELF, PROPID_ACC_ROLE, role);
}

LRESULT CALLBACK Accessibility::answer(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR self) {
    // The object id is negative as a LONG and may arrive in a 64-bit lParam with or without its
    // sign extended, so both sides are cut to 32 bits before comparing.
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == static_cast<LONG>(OBJID_CLIENT)) {
        const auto& told = reinterpret_cast<Accessibility*>(self)->told_;
        if (const auto found = told.find(control); found != told.end()) {
            // A zero result falls through to the control's own answer below.
            if (const LRESULT object = namedAccessibleObject(control, wParam, found->second)) return object;
        }
    }
    // The subclass must be gone before the window is; the message still travels on, so the control
    // can do its own cleanup.
    if (message == WM_NCDESTROY) RemoveWindowSubclass(control, answer, 1);
    return DefSubclassProc(control, message, wParam, lParam);
}

void Accessibility::setName(HWND control, const std::string& name) {
    const std::wstring text = wide(name);
    Told& told = told_[control];
    // Unchanged text raises no event, so callers may pass the same name repeatedly without making
    // a screen reader repeat it.
    if (told.name == text) return;
    told.name = text;
    setString(control, PROPID_ACC_NAME, text);
    // The event comes last, because a listener may ask for the name as soon as it hears of the
    // change.
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

void Accessibility::setDescription(HWND control, const std::string& description) {
    const std::wstring text = wide(description);
    Told& told = told_[control];
    if (told.description == text) return;
    told.description = text;
    setString(control, PROPID_ACC_DESCRIPTION, text);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

void Accessibility::setLiveRegion(HWND control) {
    // Kept even without the annotation service, since notify can still rename this control and
    // raise its event.
    liveRegion_ = control;
    if (!services_) return;
    VARIANT polite{};
    polite.vt = VT_I4;
    polite.lVal = kPolite;
    services_->SetHwndProp(control, kClient, CHILDID_SELF, kLiveSetting, polite);
}

void Accessibility::notify(HWND window, const std::string& news) {
    if (news.empty()) return;
    void* provider = nullptr;
    if (raiseNotification_ && hostProvider_ && SUCCEEDED(hostProvider_(window, &provider)) && provider) {
        BSTR text = SysAllocString(wide(news).c_str());
        BSTR activity = SysAllocString(L"pilvo-dice-round");
        const HRESULT raised = raiseNotification_(provider, kActionCompleted, kProcessAll, text, activity);
        SysFreeString(text);
        SysFreeString(activity);
        static_cast<IUnknown*>(provider)->Release();
        // Only a notification that was raised ends here; a failed one goes on to the live region,
        // so the news is still told.
        if (SUCCEEDED(raised)) return;
    }
    if (!liveRegion_) return;
    // Forgetting the last name gets repeated news past setName's comparison: the same sentence
    // twice in a row would otherwise change nothing the second time.
    told_[liveRegion_].name.clear();
    setName(liveRegion_, news);
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, liveRegion_, OBJID_CLIENT, CHILDID_SELF);
}

// Only the annotations come off here; the subclass stays until the window's WM_NCDESTROY.
void Accessibility::forget(HWND control) {
    if (!services_) return;
    std::vector<MSAAPROPID> properties = allProperties();
    services_->ClearHwndProps(control, kClient, CHILDID_SELF, properties.data(), static_cast<int>(properties.size()));
}

}  // namespace win
