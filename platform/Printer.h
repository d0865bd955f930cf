// The system's printing: the front end asks for a printer and its settings its own way, then
// draws the document's sheets with the one print layout (platform/print).
#pragma once

#include "platform/print/PrintBoard.h"

#include <functional>
#include <optional>
#include <string>

namespace kelvar {

// What a print ended with: nothing when printed or cancelled, else the system's reason.
using PrintDone = std::function<void(std::optional<std::string> failure)>;

class Printer {
public:
    virtual ~Printer() = default;

    // A desktop front end may complete before it returns, as its dialogs do.
    virtual void print(const PrintDocument& document, PrintDone done) = 0;
};

} // namespace kelvar
