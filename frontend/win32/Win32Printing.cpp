/*
 * Prints a document by showing the print dialog, opening a job on the device context it returns
 * and drawing the sheets one by one. The dialog's device mode and names handles are kept between
 * calls, so that the next dialog starts from the last choice, and are freed with the printer.
 * Every path through print calls done once, with no text for success or a cancelled dialog and
 * with a message for a failure.
 */
#include "frontend/win32/Win32Printing.h"

#include "frontend/win32/GdiCanvas.h"
#include "platform/win32/WideText.h"

#include <commdlg.h>

#include <string>

namespace kelvar {

namespace {

struct DcDeleter {
    void operator()(HDC dc) const { DeleteDC(dc); }
};

// The whole paper in points on the printer, its printable area's offset taken off.
GdiSheetArea printerArea(HDC dc)
{
    // A point is 1/72 inch: at 600 dots per inch this is about 8.33 pixels, and paper 5100 pixels
    // wide comes to 612 points.
    const double perPointX = GetDeviceCaps(dc, LOGPIXELSX) / 72.0;
    const double perPointY = GetDeviceCaps(dc, LOGPIXELSY) / 72.0;
    return {{GetDeviceCaps(dc, PHYSICALWIDTH) / perPointX, GetDeviceCaps(dc, PHYSICALHEIGHT) / perPointY},
            perPointX,
            perPointY,
            {-GetDeviceCaps(dc, PHYSICALOFFSETX), -GetDeviceCaps(dc, PHYSICALOFFSETY)}};
}

std::string printFailure(const char* step)
{
    return std::string(step) + " failed (error " + std::to_string(GetLastError()) + ")";
}

} // namespace

Win32Printer::~Win32Printer()
{
    if (devMode_)
        GlobalFree(devMode_);
    if (devNames_)
        GlobalFree(devNames_);
}

void Win32Printer::print(const PrintDocument& document, PrintDone done)
{
    PRINTDLGW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = handles_.mainWindow;
    dialog.hDevMode = devMode_;
    dialog.hDevNames = devNames_;
    // PD_RETURNDC makes the dialog fill in hDC. Copies and collation are left to the driver, so
    // the loop below draws a sheet once.
    dialog.Flags = PD_RETURNDC | PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIESANDCOLLATE;
    dialog.nCopies = 1;
    const BOOL chosen = PrintDlgW(&dialog);
    // Stored back even after a cancel, because the dialog may have replaced the handles it was
    // given, and the old values could then be stale.
    devMode_ = dialog.hDevMode;
    devNames_ = dialog.hDevNames;
    if (!chosen) {
        const DWORD error = CommDlgExtendedError();
        if (error == 0)
            done(std::nullopt); // cancelled
        else
            done("the print dialog failed (error " + std::to_string(error) + ")");
        return;
    }
    // Deletes the device context on every return from here on.
    const std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter> printer(dialog.hDC);
    // Kept in a variable because info holds only a pointer to its characters.
    const std::wstring title = wideOf(document.title);
    DOCINFOW info{};
    info.cbSize = sizeof info;
    info.lpszDocName = title.c_str();
    if (StartDocW(printer.get(), &info) <= 0) {
        done(printFailure("StartDoc"));
        return;
    }
    const GdiSheetArea area = printerArea(printer.get());
    for (std::size_t sheet = 0; sheet < sheetCount(document.pages.size(), 1); ++sheet) {
        if (StartPage(printer.get()) <= 0) {
            // Drops the whole job, so that no partly drawn document is left open.
            AbortDoc(printer.get());
            done(printFailure("StartPage"));
            return;
        }
        drawPrintSheet(printer.get(), area, document, sheet);
        if (EndPage(printer.get()) <= 0) {
            AbortDoc(printer.get());
            done(printFailure("EndPage"));
            return;
        }
    }
    EndDoc(printer.get());
    done(std::nullopt);
}

} // namespace kelvar
