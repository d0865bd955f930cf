// A status bar that records its texts and parts, for tests.
#pragma once

#include "platform/StatusBar.h"
#include "tests/support/CallLog.h"

#include <string>
#include <vector>

namespace kelvar {

struct StatusParts {
    int count;
    int lastRightEdge;

    friend bool operator==(const StatusParts&, const StatusParts&) = default;
};

class RecordingStatusBar : public StatusBar {
public:
    bool create(std::string_view text) override
    {
        logCall(log, "create status bar");
        created = !failCreate;
        if (created)
            texts.emplace_back(text);
        return created;
    }
    bool exists() const override { return created; }
    void setParts(int count, int lastRightEdge) override
    {
        if (created)
            parts.push_back({count, lastRightEdge});
    }
    void setText(std::string_view text) override
    {
        if (created)
            texts.emplace_back(text);
    }
    int height() const override { return created ? barHeight : 0; }

    std::string text() const { return texts.empty() ? std::string() : texts.back(); }

    bool failCreate = false;
    bool created = false;
    int barHeight = 20;
    std::vector<std::string> texts; // every text shown, the last one showing now
    std::vector<StatusParts> parts;
    CallLog* log = nullptr;
};

} // namespace kelvar
