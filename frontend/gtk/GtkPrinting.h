// Printing over GtkPrintOperation: GTK's print dialog (with its preview), then each sheet drawn by
// the one print layout onto the print context's cairo context.
#pragma once

#include "frontend/gtk/GtkMainWindow.h"
#include "platform/Printer.h"

#include <gtk/gtk.h>

#include <memory>
#include <optional>
#include <string>

namespace kelvar {

class GtkPrinter : public Printer {
public:
    explicit GtkPrinter(GtkMainWindow& window) : window_(window) {}
    ~GtkPrinter() override;
    GtkPrinter(const GtkPrinter&) = delete;
    GtkPrinter& operator=(const GtkPrinter&) = delete;

    void print(const PrintDocument& document, PrintDone done) override;

    // Set: every print goes to this PDF file without a dialog (GTK's export), as the tests print.
    std::optional<std::string> exportPath;

private:
    GtkMainWindow& window_;
    GtkPrintSettings* settings_ = nullptr; // the dialog's last choices, for the next print
};

} // namespace kelvar
