// Codes and dates as generation options; see NamedPuzzle.h.
#include "NamedPuzzle.h"

#include "game/DailyPuzzle.h"
#include "game/PuzzleCode.h"
#include "platform/Calendar.h"

namespace kelvar {

namespace {

// The daily puzzle's date: the one asked for, or today.
CalendarDate dailyDate(const std::string& asked)
{
    if (!asked.empty())
        return *dateOf(asked);
    const LocalDate today = SystemCalendar().today();
    return CalendarDate{today.year, today.month, today.day};
}

} // namespace

std::string dailyLine(const std::string& asked)
{
    const CalendarDate date = dailyDate(asked);
    return "daily " + dateText(date) + " " + std::string(DailyShapes[weekdayOf(date)].weekday) + "\n";
}

// The options that a seeded code or the daily puzzle stands for, as if given one by one.
PuzzleOptions withNamedPuzzle(PuzzleOptions options)
{
    std::optional<SeedCode> code;
    if (options.code)
        code = readPuzzleCode(*options.code).seeded;
    if (options.daily) {
        code = dailyStart(dailyDate(*options.daily));
        options.retry = true; // so that it always finishes
        options.showCode = true;
    }
    if (!code)
        return options;
    options.rows = code->rows;
    options.columns = code->columns;
    options.difficulty = code->level;
    options.ratio = code->ratio;
    options.minField = code->minField;
    options.maxField = code->maxField;
    options.noLakes = code->noLakes ? 1 : 0;
    options.symmetric = code->symmetric;
    options.seed = code->seed;
    return options;
}

} // namespace kelvar
