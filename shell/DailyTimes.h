// The daily puzzle's solved times, one a date for the last 30 dates, kept in a small state file
// beside the kept game: a line "YYYY-MM-DD MILLISECONDS" a date, the dates rising. The file is read
// strictly: any line out of that form and the file counts as holding no times; its bytes are kept
// aside as daily-times.refused when the next time replaces it.
#pragma once

#include "game/DailyPuzzle.h"
#include "platform/StateFiles.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvar {

constexpr std::string_view DailyTimesFile = "daily-times";
constexpr std::string_view RefusedDailyTimesFile = "daily-times.refused";
constexpr std::size_t KeptDailyDates = 30;

struct DailyTime {
    CalendarDate date;
    std::uint32_t milliseconds = 0;
};

// The times of the file's text; none when any of it is out of form.
std::optional<std::vector<DailyTime>> readDailyTimes(std::string_view text);
std::string formatDailyTimes(const std::vector<DailyTime>& times);

// The date's time among times (the better one when the date has one already); the oldest dates
// beyond the last 30 drop out.
void addDailyTime(std::vector<DailyTime>& times, const DailyTime& time);

// Adds the date's solved time to the file and gives the best of the times kept. A write that fails
// changes nothing in play.
std::uint32_t keepDailyTime(StateFiles& files, const DailyTime& time);

} // namespace kelvar
