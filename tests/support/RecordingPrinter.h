// A printer that keeps every document handed to it and ends each print with a set failure.
#pragma once

#include "platform/Printer.h"

#include <optional>
#include <string>
#include <vector>

namespace kelvar {

class RecordingPrinter : public Printer {
public:
    void print(const PrintDocument& document, PrintDone done) override
    {
        documents.push_back(document);
        if (done)
            done(failure);
    }

    std::vector<PrintDocument> documents;
    std::optional<std::string> failure; // what each print ends with
};

} // namespace kelvar
