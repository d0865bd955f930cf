// The daily puzzle: one puzzle a date, the same on every program and machine. Its seed is the
// date written as the number YYYYMMDD, and its size and level grow through the week.
#pragma once

#include "game/PuzzleCode.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvar {

struct CalendarDate {
    int year = 2000; // 1..9999
    int month = 1;
    int day = 1;
};

// YYYY-MM-DD of a date of the Gregorian calendar, or nothing.
std::optional<CalendarDate> dateOf(std::string_view text);
std::string dateText(const CalendarDate& date);

// 0 for Monday to 6 for Sunday.
int weekdayOf(const CalendarDate& date);

struct DailyShape {
    std::string_view weekday;
    std::uint16_t side; // rows and columns
    PuzzleLevel level;
};

constexpr std::array<DailyShape, 7> DailyShapes{{
    {"Monday", 10, PuzzleLevel::Easy},
    {"Tuesday", 12, PuzzleLevel::Easy},
    {"Wednesday", 13, PuzzleLevel::Medium},
    {"Thursday", 15, PuzzleLevel::Medium},
    {"Friday", 16, PuzzleLevel::Medium},
    {"Saturday", 18, PuzzleLevel::Hard},
    {"Sunday", 20, PuzzleLevel::Hard},
}};

// The settings of the date's puzzle, the generation's defaults apart from size and level. Its
// seed is where the run starts: restarts may make the puzzle from a later one.
SeedCode dailyStart(const CalendarDate& date);

} // namespace kelvar
