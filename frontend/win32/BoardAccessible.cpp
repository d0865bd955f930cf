// The object answers its own name, value and role and hands every other question to the standard
// client object of the window, which knows its place, state, focus and child windows.
#include "frontend/win32/BoardAccessible.h"

#include "board/CellNames.h"
#include "platform/win32/WideText.h"

#include <utility>

#include <oleacc.h>

namespace kelvar {

namespace {

// The type is tested before lVal is read, since a VARIANT is a union. Any other child id goes to
// the standard object.
bool isSelf(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

} // namespace

// The one object of its window; it lives as long as anyone holds a reference, and reads the
// state only until the window cuts it off.
class BoardAccessible final : public IAccessible {
public:
    // None when the window's standard object cannot be made.
    static ComHolder<BoardAccessible> make(HWND window, const AppState& state)
    {
        ComHolder<IAccessible> standard;
        if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, IID_IAccessible,
                                             reinterpret_cast<void**>(standard.receive()))))
            return {};
        return ComHolder<BoardAccessible>(new BoardAccessible(std::move(standard), state));
    }

    // A reader may hold its reference long after the window has gone. From here on both the own
    // answers and the forwarded ones return RPC_E_DISCONNECTED, and the memory stays until the
    // last Release.
    void cutOff()
    {
        state_ = nullptr;
        standard_.reset();
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (!object)
            return E_POINTER;
        // COM wants the out pointer null when an interface is refused, and a reference counted for
        // the caller when it is granted.
        if (id != IID_IUnknown && id != IID_IDispatch && id != IID_IAccessible) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override
    {
        return static_cast<ULONG>(InterlockedIncrement(&references_));
    }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The count is kept in a local because references_ is gone once the object has deleted
        // itself.
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch: readers call the interface's methods; no type information is offered.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        if (!count)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override
    {
        return E_NOTIMPL;
    }

    // The object's own answers.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        // The child is tested first, so that a question about another child reaches the standard
        // object with its arguments untouched. The out pointer is cleared before state_ is looked
        // at, so a caller that gets a failure finds null and not a stray string.
        if (!isSelf(child))
            return forward(&IAccessible::get_accName, child, name);
        if (!name)
            return E_POINTER;
        *name = nullptr;
        if (!state_)
            return RPC_E_DISCONNECTED;
        *name = SysAllocString(wideOf(activeCellName(*state_)).c_str());
        // The caller frees the string. An empty name still allocates one, so null here means that
        // memory ran out.
        return *name ? S_OK : E_OUTOFMEMORY;
    }
    // The name says all a cell shows; a value beside it would be read twice.
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        if (!isSelf(child))
            return forward(&IAccessible::get_accValue, child, value);
        if (!value)
            return E_POINTER;
        *value = nullptr;
        // Two different refusals: a living object has no value at all, while a cut-off one can no
        // longer be asked.
        return state_ ? DISP_E_MEMBERNOTFOUND : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        if (!isSelf(child))
            return forward(&IAccessible::get_accRole, child, role);
        if (!role)
            return E_POINTER;
        // VariantInit writes VT_EMPTY without reading what was there, which suits an out parameter
        // that the caller may have left uninitialised. A cut-off object leaves it empty.
        VariantInit(role);
        if (!state_)
            return RPC_E_DISCONNECTED;
        role->vt = VT_I4;
        // The whole client area is presented as one cell, matching get_accName, which names the
        // active cell.
        role->lVal = ROLE_SYSTEM_CELL;
        return S_OK;
    }

    // The standard object's answers.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override
    {
        return forward(&IAccessible::get_accParent, parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override
    {
        return forward(&IAccessible::get_accChildCount, count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        return forward(&IAccessible::get_accChild, child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        return forward(&IAccessible::get_accDescription, child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        return forward(&IAccessible::get_accState, child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return forward(&IAccessible::get_accHelp, child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override
    {
        return forward(&IAccessible::get_accHelpTopic, file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return forward(&IAccessible::get_accKeyboardShortcut, child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focused) override
    {
        return forward(&IAccessible::get_accFocus, focused);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selected) override
    {
        return forward(&IAccessible::get_accSelection, selected);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return forward(&IAccessible::get_accDefaultAction, child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long how, VARIANT child) override
    {
        return forward(&IAccessible::accSelect, how, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override
    {
        return forward(&IAccessible::accLocation, left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        return forward(&IAccessible::accNavigate, direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override
    {
        return forward(&IAccessible::accHitTest, x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return forward(&IAccessible::accDoDefaultAction, child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return forward(&IAccessible::put_accName, child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return forward(&IAccessible::put_accValue, child, value);
    }

private:
    BoardAccessible(ComHolder<IAccessible> standard, const AppState& state)
        : standard_(std::move(standard)), state_(&state)
    {
    }
    // Private, so that the object can end only through Release and not on a stack or by an outside
    // delete.
    ~BoardAccessible() = default;

    // Calls the given IAccessible method on the standard object: get_accState(child, state)
    // becomes the same call on standard_. Arguments are copied shallowly, so a VARIANT's contents
    // stay the caller's, and out pointers are filled by the standard object directly.
    template <class Method, class... Arguments> HRESULT forward(Method method, Arguments... arguments)
    {
        return standard_ ? (standard_.get()->*method)(arguments...) : RPC_E_DISCONNECTED;
    }

    // Starts at one for the reference that make hands to its holder; make itself calls no AddRef.
    LONG references_ = 1;
    ComHolder<IAccessible> standard_;
    // Borrowed from the window's side, so cutOff has to run before the state is destroyed. Null
    // marks the object as cut off.
    const AppState* state_;
};

BoardAccessibility::BoardAccessibility() = default;

BoardAccessibility::~BoardAccessibility()
{
    release();
}

LRESULT BoardAccessibility::answer(HWND window, const AppState& state, WPARAM flags, LPARAM objectId)
{
    // Both sides are cut to 32 bits because the id may arrive with or without sign extension:
    // OBJID_CLIENT is -4, so 0x00000000FFFFFFFC and 0xFFFFFFFFFFFFFFFC both have to match.
    if (ended_ || static_cast<DWORD>(objectId) != static_cast<DWORD>(OBJID_CLIENT))
        return DefWindowProcW(window, WM_GETOBJECT, flags, objectId);
    // Made at the first request and reused for later ones. apartment_ is filled before the object
    // is made, and emptied again if that fails, so the next request starts afresh.
    if (!object_) {
        apartment_.emplace();
        object_ = BoardAccessible::make(window, state);
        if (!object_) {
            apartment_.reset();
            return DefWindowProcW(window, WM_GETOBJECT, flags, objectId);
        }
        // The name at this moment is the baseline: tellChanges stays silent until the active
        // cell's name differs from it.
        toldName_ = activeCellName(state);
    }
    return LresultFromObject(IID_IAccessible, flags, object_.get());
}

void BoardAccessibility::tellChanges(HWND window, const AppState& state)
{
    // Without an object no reader has asked yet, so the name is not even built.
    if (!object_)
        return;
    std::string name = activeCellName(state);
    if (name == toldName_)
        return;
    // Stored before the event goes out, so a call that comes back in while it is being raised
    // finds the name already told.
    toldName_ = std::move(name);
    // Carries no name, only the same object id that answer handles; a listener asks the object for
    // the new text.
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

void BoardAccessibility::release()
{
    // Set first, so that a later request gets the default answer and no new object. The object is
    // cut off before the reference is dropped, as readers may hold others, and apartment_ goes
    // last because it was there before the object. A second call, such as the destructor's, finds
    // nothing left to do.
    ended_ = true;
    if (object_)
        object_->cutOff();
    object_.reset();
    apartment_.reset();
}

} // namespace kelvar
