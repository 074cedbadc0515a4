// Everything but the control's name and description (where the game gives them) and, for a die, its role, state, children and
// action is the standard object's.
#include "named_accessible.h"

#include <oleacc.h>

#include <utility>

namespace win {
namespace {

class NamedAccessible : public IAccessible {
public:
    // Takes over the caller's reference to the standard object without adding one; the destructor
    // gives it back.
    NamedAccessible(HWND control, IAccessible* standard, Told told)
        : control_(control), standard_(standard), told_(std::move(told)) {}
    virtual ~NamedAccessible() { standard_->Release(); }
    NamedAccessible(const NamedAccessible&) = delete;
    NamedAccessible& operator=(const NamedAccessible&) = delete;

    // Answers for these three interfaces only. Others are refused rather than asked of the
    // standard object, whose own pointer would lead callers past the overrides here.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        // Returns the local copy, as the object and its counter may be gone by now.
        return static_cast<ULONG>(left);
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return standard_->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT n, LCID locale, ITypeInfo** info) override {
        return standard_->GetTypeInfo(n, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override {
        return standard_->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO* exception, UINT* error) override {
        return standard_->Invoke(id, iid, locale, flags, params, result, exception, error);
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        // A die reports no children, and get_accChild() refuses every child to match, so a screen
        // reader meets it as a single button.
        if (!told_.pushButton) return standard_->get_accChildCount(count);
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
        if (!told_.pushButton) return standard_->get_accChild(child, out);
        if (out) *out = nullptr;
        return E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // Only a question about the control itself gets the given name; one about a child element,
        // or an empty name, goes to the standard object.
        return self(child) && !told_.name.empty() ? text(told_.name, name) : standard_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override { return standard_->get_accValue(child, value); }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        return self(child) && !told_.description.empty() ? text(told_.description, description)
                                                         : standard_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        // Both conditions are needed: the control must be presented as a button and the question
        // must be about the control itself. State, default action and pressing follow the same
        // rule.
        if (!told_.pushButton || !self(child)) return standard_->get_accRole(child, role);
        if (!role) return E_POINTER;
        role->vt = VT_I4;
        role->lVal = ROLE_SYSTEM_PUSHBUTTON;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        if (!told_.pushButton || !self(child)) return standard_->get_accState(child, state);
        if (!state) return E_POINTER;
        state->vt = VT_I4;
        // Read from the window at each call, so enabling or disabling the die shows at once. 0
        // means no special state.
        state->lVal = IsWindowEnabled(control_) ? 0 : STATE_SYSTEM_UNAVAILABLE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override { return standard_->get_accHelp(child, help); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override { return standard_->get_accFocus(focus); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override { return standard_->get_accSelection(selection); }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        if (!told_.pushButton || !self(child)) return standard_->get_accDefaultAction(child, action);
        return text(L"Press", action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override { return standard_->accSelect(flags, child); }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
        return standard_->accHitTest(left, top, child);
    }
    // A die is pressed as a click presses it: its window hears it as the die's click.
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        if (!told_.pushButton || !self(child)) return standard_->accDoDefaultAction(child);
        // A disabled die cannot be pressed: nothing is posted, and S_FALSE tells the caller that
        // nothing was done.
        if (!IsWindowEnabled(control_)) return S_FALSE;
        // Posted rather than sent, so the caller gets its answer without waiting for the game to
        // act on the press. The parent receives the same identifier, notification and window
        // handle as with a button's click.
        PostMessageW(GetParent(control_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control_), BN_CLICKED),
                     reinterpret_cast<LPARAM>(control_));
        return S_OK;
    }
    // The name comes from told_ or the standard object, and callers cannot set it.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override { return standard_->put_accValue(child, value); }

private:
    // CHILDID_SELF is 0, but the type must be checked too: an empty VARIANT could also hold 0 and
    // is not taken as the control.
    static bool self(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }
    // Allocates a new string for each call, which the caller owns and releases with SysFreeString.
    // A failed allocation is reported instead of returning a null name as success.
    static HRESULT text(const std::wstring& value, BSTR* out) {
        if (!out) return E_POINTER;
        *out = SysAllocString(value.c_str());
        return *out ? S_OK : E_OUTOFMEMORY;
    }

    // Starts at 1 for the reference that namedAccessibleObject() holds while it hands the object
    // over.
    LONG references_ = 1;
    HWND control_;
    IAccessible* standard_;
    Told told_;
};

}  // namespace

// Wraps the control's standard object and packs the wrapper into the result a window returns for
// WM_GETOBJECT. 0 means there was no standard object to wrap. The new object keeps its own Told,
// in the member told_.
LRESULT namedAccessibleObject(HWND control, WPARAM flags, const Told& told) {
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(control, static_cast<LONG>(OBJID_CLIENT), IID_IAccessible,
                                         reinterpret_cast<void**>(&standard))))
        return 0;
    auto* object = new NamedAccessible(control, standard, told);
    const LRESULT result = LresultFromObject(IID_IAccessible, flags, object);
    // Drops the creator's reference. LresultFromObject holds what it needs of its own, so the
    // object lives on for the client; if that call failed, this frees the wrapper and the standard
    // object with it.
    object->Release();
    return result;
}

}  // namespace win
