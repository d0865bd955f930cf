// A screen reader's first question from another process: the name of the main window's client
// object, written to standard output in UTF-8; on failure, the step and its error code, and exit
// code 1.
#include "AccessibleName.h"

#include "frontend/win32/BoardAccessible.h"

#include <cstdio>

namespace {

int fail(const char* step, HRESULT result)
{
    std::printf("%s: 0x%08lx\n", step, static_cast<unsigned long>(result));
    return 1;
}

} // namespace

int main()
{
    const kelvar::ComApartment apartment;
    const HWND window = FindWindowW(L"PuzzleWndClass", nullptr);
    if (!window)
        return fail("FindWindowW", HRESULT_FROM_WIN32(GetLastError()));
    kelvar::ComHolder<IAccessible> board;
    const HRESULT result = AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible,
                                                      reinterpret_cast<void**>(board.receive()));
    if (FAILED(result) || !board)
        return fail("AccessibleObjectFromWindow", result);
    const kelvar::ReadName read = kelvar::readName(*board);
    if (FAILED(read.result))
        return fail("get_accName", read.result);
    std::fputs(read.name.c_str(), stdout);
    return 0;
}
