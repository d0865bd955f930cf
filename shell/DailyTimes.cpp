/*
 * Keeps the best solving time of each recent daily puzzle as text in a state file. keepDailyTime
 * is the whole path: it reads the file, parses it, merges the new time and writes the list back.
 * The parser and addDailyTime both keep the dates strictly rising and at most KeptDailyDates of
 * them, and the binary search for a date relies on that order.
 */
#include "shell/DailyTimes.h"

#include <algorithm>
#include <charconv>
#include <tuple>
#include <utility>

namespace kelvar {

namespace {

// Tuples compare by year, then month, then day, so 2023-12-31 comes before 2024-01-01.
auto dateKey(const CalendarDate& date)
{
    return std::tuple(date.year, date.month, date.day);
}

std::optional<DailyTime> lineTime(std::string_view line)
{
    constexpr std::size_t DateLength = 10;
    // The shortest line has 12 characters: ten of date, a space and one digit.
    if (line.size() < DateLength + 2 || line[DateLength] != ' ')
        return std::nullopt;
    const std::optional<CalendarDate> date = dateOf(line.substr(0, DateLength));
    const std::string_view digits = line.substr(DateLength + 1);
    // A number has just one accepted spelling: "0" passes, "007" does not.
    if (!date || (digits.size() > 1 && digits[0] == '0'))
        return std::nullopt;
    std::uint32_t milliseconds = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), milliseconds);
    // A number above 4294967295 sets error; for "12x" end stops at the x, and the line is refused.
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return DailyTime{*date, milliseconds};
}

} // namespace

std::optional<std::vector<DailyTime>> readDailyTimes(std::string_view text)
{
    std::vector<DailyTime> times;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // The last line needs its newline too, so a file cut off inside a line is refused. An
        // empty text gives an empty list.
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::optional<DailyTime> time = lineTime(text.substr(0, end));
        // Equal dates are refused along with falling ones, and so is a 31st line.
        if (!time || times.size() == KeptDailyDates ||
            (!times.empty() && dateKey(times.back().date) >= dateKey(time->date)))
            return std::nullopt;
        times.push_back(*time);
        text.remove_prefix(end + 1);
    }
    return times;
}

std::string formatDailyTimes(const std::vector<DailyTime>& times)
{
    std::string text;
    for (const DailyTime& time : times)
        text += dateText(time.date) + " " + std::to_string(time.milliseconds) + "\n";
    return text;
}

void addDailyTime(std::vector<DailyTime>& times, const DailyTime& time)
{
    const auto at =
        std::lower_bound(times.begin(), times.end(), time, [](const DailyTime& a, const DailyTime& b) {
            return dateKey(a.date) < dateKey(b.date);
        });
    if (at != times.end() && dateKey(at->date) == dateKey(time.date))
        at->milliseconds = std::min(at->milliseconds, time.milliseconds);
    else
        times.insert(at, time);
    // The oldest are at the front; 31 times lose the first, which may be the one just added.
    if (times.size() > KeptDailyDates)
        times.erase(times.begin(), times.end() - KeptDailyDates);
}

std::uint32_t keepDailyTime(StateFiles& files, const DailyTime& time)
{
    const std::optional<std::string> bytes = files.read(DailyTimesFile);
    std::optional<std::vector<DailyTime>> read = readDailyTimes(bytes.value_or(""));
    // A missing file parses as an empty list, so a refusal means that bytes holds a text.
    if (!read)
        files.write(RefusedDailyTimesFile, *bytes);
    std::vector<DailyTime> times = std::move(read).value_or(std::vector<DailyTime>{});
    addDailyTime(times, time);
    files.write(DailyTimesFile, formatDailyTimes(times));
    // The date just solved may be older than the last 30 kept; its time still counts for this run.
    std::uint32_t best = time.milliseconds;
    for (const DailyTime& kept : times)
        best = std::min(best, kept.milliseconds);
    return best;
}

} // namespace kelvar
