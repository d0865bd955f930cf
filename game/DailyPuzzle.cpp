// The daily puzzle's date and settings; see DailyPuzzle.h.
#include "game/DailyPuzzle.h"

namespace kelvar {

namespace {

// Turns text into a checked date and back, finds the date's weekday and derives the settings of
// its puzzle from both. Text becomes a date only after its shape, digits and calendar range hold,
// and the later functions check nothing again: the weekday picks the size and level, and the date
// itself gives the seed.
bool leapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    constexpr std::array<int, 12> Days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(year) ? 29 : Days[static_cast<std::size_t>(month - 1)];
}

std::optional<int> digitsOf(std::string_view text)
{
    int value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        value = value * 10 + (ch - '0');
    }
    return value;
}

std::string padded(int value, std::size_t width)
{
    std::string text = std::to_string(value);
    return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
}

} // namespace

std::optional<CalendarDate> dateOf(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const std::optional<int> year = digitsOf(text.substr(0, 4));
    const std::optional<int> month = digitsOf(text.substr(5, 2));
    const std::optional<int> day = digitsOf(text.substr(8, 2));
    // The month's range is tested before daysInMonth, which indexes its table with month - 1;
    // 2023-02-29 is refused here, since 29 exceeds 28.
    if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12 || *day < 1 ||
        *day > daysInMonth(*year, *month))
        return std::nullopt;
    return CalendarDate{*year, *month, *day};
}

std::string dateText(const CalendarDate& date)
{
    return padded(date.year, 4) + "-" + padded(date.month, 2) + "-" + padded(date.day, 2);
}

int weekdayOf(const CalendarDate& date)
{
    // Days since 0000-03-01 of the proleptic Gregorian calendar, the year starting in March.
    const int year = date.month <= 2 ? date.year - 1 : date.year;
    const int shifted = (date.month + 9) % 12;
    // With March first, the leap day ends the year and the month lengths follow one formula.
    // 2000-01-01 counts as year 1999, shifted 10: 729635 + 499 - 19 + 4 + 306 + 0 = 730425 days,
    // and (730425 + 2) % 7 = 5, a Saturday.
    const long days =
        365L * year + year / 4 - year / 100 + year / 400 + (153 * shifted + 2) / 5 + date.day - 1;
    return static_cast<int>((days + 2) % 7); // 0000-03-01 was a Wednesday
}

SeedCode dailyStart(const CalendarDate& date)
{
    const DailyShape& shape = DailyShapes[static_cast<std::size_t>(weekdayOf(date))];
    SeedCode code;
    code.rows = code.columns = shape.side;
    code.level = shape.level;
    code.seed = static_cast<std::uint32_t>(date.year * 10000 + date.month * 100 + date.day);
    return code;
}

} // namespace kelvar
