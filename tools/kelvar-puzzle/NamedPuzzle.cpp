// Codes and dates as generation options; see NamedPuzzle.h.
#include "NamedPuzzle.h"

#include "game/DailyPuzzle.h"
#include "game/PuzzleCode.h"

#include <ctime>

namespace kelvar {

namespace {

CalendarDate today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// The daily puzzle's date: the one asked for, or today.
CalendarDate dailyDate(const std::string& asked)
{
    return asked.empty() ? today() : *dateOf(asked);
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
    options.seed = code->seed;
    return options;
}

} // namespace kelvar
