// Timers, a clipboard and a calendar for tests: a test fires the running timers itself and sets the date.
#pragma once

#include "platform/Calendar.h"
#include "platform/Clipboard.h"
#include "platform/Timers.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kelvar {

class RecordingTimers : public Timers {
public:
    struct Running {
        std::uint32_t interval;
        std::function<void()> tick;
    };

    void startTimer(TimerId id, std::uint32_t interval, std::function<void()> tick) override
    {
        running[id] = {interval, std::move(tick)};
    }
    void stopTimer(TimerId id) override { running.erase(id); }

    // One tick of timer id, if it runs.
    void fire(TimerId id)
    {
        const auto found = running.find(id);
        if (found != running.end())
            found->second.tick();
    }

    std::map<TimerId, Running> running;
};

class RecordingClipboard : public Clipboard {
public:
    void setText(std::string_view text) override { texts.emplace_back(text); }

    std::vector<std::string> texts; // every text written, the last one held now
};

// A calendar that stays on the date a test sets.
class FixedCalendar : public Calendar {
public:
    LocalDate today() override { return date; }

    LocalDate date{2027, 1, 4};
};

} // namespace kelvar
