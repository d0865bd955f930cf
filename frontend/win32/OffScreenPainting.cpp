// Off-screen painting of the board; see OffScreenPainting.h.
#include "frontend/win32/OffScreenPainting.h"

#include "frontend/win32/Win32ImageLists.h"
#include "shell/MainWindowHandlers.h"
#include "shell/ShellState.h"

namespace kelvar {

namespace {

// A bitmap compatible with a device context, selected into a memory context of its own whose
// logical origin is area's top-left corner, so that drawing keeps the window's coordinates.
class OffScreenBitmap {
public:
    // The bitmap is made like the given context and not like dc_, because a new memory context
    // holds a one-pixel monochrome bitmap and would yield a monochrome one.
    OffScreenBitmap(HDC like, const RECT& area)
        : dc_(CreateCompatibleDC(like)),
          bitmap_(CreateCompatibleBitmap(like, area.right - area.left, area.bottom - area.top))
    {
        // original_ stays null here, which makes usable() false; the destructor still frees
        // whichever handle was made.
        if (!dc_ || !bitmap_)
            return;
        original_ = SelectObject(dc_, bitmap_);
        // With area starting at (40, 30), a drawing at (40, 30) lands on the bitmap's pixel (0,
        // 0).
        SetWindowOrgEx(dc_, area.left, area.top, nullptr);
    }
    ~OffScreenBitmap()
    {
        // The bitmap has to leave the context first, as one that is still selected cannot be
        // deleted.
        if (original_)
            SelectObject(dc_, original_);
        if (bitmap_)
            DeleteObject(bitmap_);
        if (dc_)
            DeleteDC(dc_);
    }
    OffScreenBitmap(const OffScreenBitmap&) = delete;
    OffScreenBitmap& operator=(const OffScreenBitmap&) = delete;

    bool usable() const { return original_ != nullptr; }
    HDC dc() const { return dc_; }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ original_ = nullptr;
};

RECT boardRectOf(const Board& board)
{
    return {board.boardRect.left, board.boardRect.top, board.boardRect.right, board.boardRect.bottom};
}

} // namespace

void paintOffScreen(const ShellState& shell, HDC target, const RECT& update)
{
    if (!shell.app.currentBoard)
        return;
    const RECT board = boardRectOf(*shell.app.currentBoard);
    RECT area{};
    // An update wholly outside the board ends here, so the bitmap below is never asked for with an
    // empty size.
    if (!IntersectRect(&area, &update, &board))
        return;
    OffScreenBitmap offScreen(target, area);
    // Without the bitmap the board is drawn straight onto target: it may flicker but still
    // appears.
    Win32DrawingTarget drawing(offScreen.usable() ? offScreen.dc() : target);
    if (offScreen.usable())
        FillRect(offScreen.dc(), &area, GetSysColorBrush(COLOR_WINDOW)); // under images that are missing
    paintMainWindow(shell, drawing, Rect{area.left, area.top, area.right, area.bottom});
    // Source and target take the same coordinates because the memory context's origin was moved to
    // area's corner.
    if (offScreen.usable())
        BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, offScreen.dc(),
               area.left, area.top, SRCCOPY);
}

void eraseOutsideBoard(const ShellState& shell, HDC dc, const RECT& client)
{
    const int saved = SaveDC(dc);
    // With no board nothing is excluded and the whole client is filled.
    if (shell.app.currentBoard) {
        const RECT board = boardRectOf(*shell.app.currentBoard);
        ExcludeClipRect(dc, board.left, board.top, board.right, board.bottom);
    }
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
    RestoreDC(dc, saved);
}

} // namespace kelvar
