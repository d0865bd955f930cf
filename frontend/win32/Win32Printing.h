// Printing through PrintDlgW and a printer's device context, each sheet drawn by the one print
// layout over GDI.
#pragma once

#include "frontend/win32/Win32Handles.h"
#include "platform/Printer.h"

namespace kelvar {

class Win32Printer : public Printer {
public:
    explicit Win32Printer(const Win32Handles& handles) : handles_(handles) {}
    ~Win32Printer() override;
    Win32Printer(const Win32Printer&) = delete;
    Win32Printer& operator=(const Win32Printer&) = delete;

    void print(const PrintDocument& document, PrintDone done) override;

private:
    const Win32Handles& handles_;
    // The printer and its settings as last chosen, for the next print's dialog.
    HGLOBAL devMode_ = nullptr;
    HGLOBAL devNames_ = nullptr;
};

} // namespace kelvar
