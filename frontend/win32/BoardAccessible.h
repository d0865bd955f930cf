// The board window as screen readers see it: the window's standard client object, but named by
// the active cell as a sighted player reads it. Nothing of it exists until a reader asks for it,
// so without one the window answers and tells exactly as a plain window does.
#pragma once

#include "frontend/win32/ComHolder.h"

#include <optional>
#include <string>

#include <windows.h>

namespace kelvar {

struct AppState;
class BoardAccessible;

// COM on this thread, for as long as it is held: a reader in another process gets the object
// through COM's marshalling.
class ComApartment {
public:
    ComApartment() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComApartment()
    {
        if (SUCCEEDED(result_))
            CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    HRESULT result_;
};

// The window's accessible object from the first request to the window's end.
class BoardAccessibility {
public:
    BoardAccessibility();
    ~BoardAccessibility();
    BoardAccessibility(const BoardAccessibility&) = delete;
    BoardAccessibility& operator=(const BoardAccessibility&) = delete;

    // The answer to WM_GETOBJECT: for the client area, the object reading state (made at the
    // first request); for anything else, or once the window has ended, DefWindowProcW's.
    LRESULT answer(HWND window, const AppState& state, WPARAM flags, LPARAM objectId);
    // Once a reader has the object: tells it when the active cell's name is no longer the one it
    // was last told of.
    void tellChanges(HWND window, const AppState& state);
    // At the window's end: the object stops reading the state (a reader may hold it longer) and
    // this reference goes.
    void release();

private:
    std::optional<ComApartment> apartment_;
    ComHolder<BoardAccessible> object_;
    std::string toldName_;
    bool ended_ = false;
};

} // namespace kelvar
