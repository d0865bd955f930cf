// A status bar that records its texts and parts, for tests.
#pragma once

#include "platform/StatusBar.h"
#include "tests/support/CallLog.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace kelvar {

using StatusParts = std::vector<int>; // the parts' widths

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
    void setParts(std::span<const int> widths) override
    {
        if (created)
            parts.emplace_back(widths.begin(), widths.end());
    }
    // Part 0's texts are recorded in texts, the others' in otherTexts.
    void setText(int part, std::string_view text) override
    {
        if (!created)
            return;
        if (part == 0)
            texts.emplace_back(text);
        else
            otherTexts.emplace_back(part, text);
    }
    int height() const override { return created ? barHeight + rowHeight * lowerRows() : 0; }
    // Every character characterWidth wide, with a margin either side; 0 (every text fits) unless set.
    int textWidth(std::string_view text) const override
    {
        return characterWidth == 0 ? 0 : characterWidth * static_cast<int>(text.size()) + 2 * Margin;
    }
    void setLowerText(std::string_view text) override
    {
        if (created)
            lowerTexts.emplace_back(text);
    }

    std::string lowerText() const { return lowerTexts.empty() ? std::string() : lowerTexts.back(); }
    int lowerRows() const
    {
        const std::string lower = lowerText();
        return lower.empty() ? 0 : 1 + static_cast<int>(std::count(lower.begin(), lower.end(), '\n'));
    }

    static constexpr int Margin = 4;

    std::string text() const { return texts.empty() ? std::string() : texts.back(); }

    bool failCreate = false;
    bool created = false;
    int barHeight = 20;
    int rowHeight = 16;
    int characterWidth = 0;
    std::vector<std::string> lowerTexts;
    std::vector<std::string> texts; // every text shown, the last one showing now
    std::vector<std::pair<int, std::string>> otherTexts;
    std::vector<StatusParts> parts;
    CallLog* log = nullptr;
};

} // namespace kelvar
