// Parses and range-checks the options of kelvar-puzzle.
#include "PuzzleOptions.h"

#include "PuzzleMessages.h"
#include "game/DailyPuzzle.h"
#include "game/PuzzleCode.h"
#include "platform/Resources.h"
#include "platform/text/DecimalNumber.h"

#include <cstddef>
#include <initializer_list>
#include <set>
#include <string_view>

namespace kelvar {

// Turns the command line into options in two stages. The parser walks the words once and stores
// each value through the number table, a file field or a branch of its own; after that it checks
// which options go together, partly in outputRefusal. Two records from the walk feed these checks:
// the names in the order given, and the last option that a saved game does not take. The first
// failure ends the parse, so the order of the checks decides which message the user sees.
const char* const puzzleUsage = translatable(
    "usage: kelvar-puzzle [--rows N] [--columns N] [--ratio P] [--min-field N] [--max-field N]\n"
    "                     [--no-lakes 0|1] [--symmetric] [--seed S [--retry]] [--fills K]\n"
    "                     [--stop-after N] [--template FILE] [--save-template FILE]\n"
    "                     [--save-game FILE] [--image FILE [--answers]] [--timeout SECONDS]\n"
    "                     [--difficulty any|unique|easy|medium|hard] [--count] [--explain]\n"
    "                     [--show-code]\n"
    "       kelvar-puzzle --game FILE [--image FILE [--answers]] [--count] [--explain]\n"
    "                     [--show-code]\n"
    "       kelvar-puzzle --code CODE | --daily [YYYY-MM-DD] [--image FILE [--answers]] [--count]\n"
    "                     [--explain] [--save-game FILE]\n"
    "       kelvar-puzzle --puzzles N [--book FILE.pdf [--per-page 1|2|4|6] [--paper a4|letter]]\n"
    "                     [--jsonl] [--jobs J] [generation options]\n"
    "       kelvar-puzzle --help | --version\n"
    "\n"
    "Generates a Cross Sums puzzle and prints its layout and solution.\n"
    "  --rows N, --columns N   grid size, 2..25 (default 10)\n"
    "  --ratio P               share of digit cells in percent, 1..99 (default 50)\n"
    "  --min-field N           shortest field, 2..9 (default 2)\n"
    "  --max-field N           longest field, 2..9, not below --min-field (default 9)\n"
    "  --no-lakes 0|1          1 keeps all digit cells connected (default 1)\n"
    "  --symmetric             make the pattern the same under a half turn\n"
    "  --seed S                random seed, 0..4294967295 (default: from the clock)\n"
    "  --retry                 with --seed: restart a stuck layout search from the next seed\n"
    "  --fills K               fill the layout K times in a row, printing the last (default 1)\n"
    "  --stop-after N          stop the layout search at its N-th progress report\n"
    "  --template FILE         take the pattern from a template file\n"
    "  --save-template FILE    write the puzzle's pattern as a template file\n"
    "  --save-game FILE        write the puzzle as a game file with no entries\n"
    "  --game FILE             print the puzzle of a game file instead of generating one\n"
    "  --image FILE            draw the board as the player first sees it (a game: as saved) into a PNG\n"
    "  --answers               with --image: every digit cell shows its answer\n"
    "  --timeout SECONDS       give up, with exit code 3, when no puzzle is made within 1..86400 seconds\n"
    "  --difficulty LEVEL      any (default: the plain filling), unique (one solution), or unique and\n"
    "                          easy, medium or hard by the techniques its solve needs\n"
    "  --count                 print whether the puzzle has 1 solution or 2+\n"
    "  --explain               after the solution, the solve by hints as numbered steps (a game: from\n"
    "                          its entries)\n"
    "  --show-code             after the puzzle, its code, which gives it again with --code\n"
    "  --code CODE             the puzzle of a code (K1-...), as the options it names print it\n"
    "  --daily [YYYY-MM-DD]    the date's puzzle (default: today): 10 x 10 easy on Monday up to\n"
    "                          20 x 20 hard on Sunday, the same everywhere\n"
    "  --puzzles N             make 1..10000 puzzles for --book or --jsonl, from --seed or the clock\n"
    "  --book FILE             write the puzzles as a PDF book, their solutions at the back\n"
    "  --per-page N            puzzles on a page of the book: 1, 2, 4 (default) or 6\n"
    "  --paper a4|letter       the book's paper (default a4)\n"
    "  --jsonl                 print one JSON object per puzzle\n"
    "  --jobs J                threads that make the puzzles, 1..256 (default: the cores)\n"
    "  --version               print the program's name and version\n"
    "Exit codes: 0 done, 1 a file could not be read or written or no puzzle of the difficulty, 2 a bad\n"
    "option, 3 the timeout.\n"
    "Without --seed, or with --retry, a layout with no puzzle of the difficulty is retried with the\n"
    "next seed.\n"
    "Without --seed and --stop-after, or with --retry, a layout search that makes too many progress\n"
    "reports without finishing starts again from the next seed; the seed printed made the puzzle.\n");

namespace {

// An option that takes one whole number. low and high are both allowed values and are also quoted
// in the failure message; assign stores a value that has passed them. A plain function pointer is
// enough because the lambdas in the table capture nothing.
struct NumberOption {
    const char* name;
    std::uint64_t low;
    std::uint64_t high;
    void (*assign)(PuzzleOptions&, std::uint64_t);
};

// Casts without a check of its own, so the limits in the table must fit the field's type:
// 4294967295, for example, is the largest std::uint32_t. Raising a limit may mean widening the
// type as well.
template <class T> constexpr T narrow(std::uint64_t value)
{
    return static_cast<T>(value);
}

// A new number option needs only a row here to be parsed, but outputRefusal has name lists of its
// own that may need it too. Limits that a single range cannot express are checked later:
// --per-page lets 3 and 5 through here, and the two field lengths are compared once both are
// known.
const NumberOption numberOptions[] = {
    {"--rows", 2, 25, [](PuzzleOptions& o, std::uint64_t v) { o.rows = narrow<std::uint16_t>(v); }},
    {"--columns", 2, 25, [](PuzzleOptions& o, std::uint64_t v) { o.columns = narrow<std::uint16_t>(v); }},
    {"--ratio", 1, 99, [](PuzzleOptions& o, std::uint64_t v) { o.ratio = narrow<std::uint16_t>(v); }},
    {"--min-field", 2, 9, [](PuzzleOptions& o, std::uint64_t v) { o.minField = narrow<std::uint16_t>(v); }},
    {"--max-field", 2, 9, [](PuzzleOptions& o, std::uint64_t v) { o.maxField = narrow<std::uint16_t>(v); }},
    {"--no-lakes", 0, 1, [](PuzzleOptions& o, std::uint64_t v) { o.noLakes = narrow<std::uint8_t>(v); }},
    {"--seed", 0, 4294967295, [](PuzzleOptions& o, std::uint64_t v) { o.seed = narrow<std::uint32_t>(v); }},
    {"--fills", 1, 4294967295, [](PuzzleOptions& o, std::uint64_t v) { o.fills = narrow<std::uint32_t>(v); }},
    {"--stop-after", 1, 4294967295,
     [](PuzzleOptions& o, std::uint64_t v) { o.stopAfter = narrow<std::uint32_t>(v); }},
    {"--puzzles", 1, 10000, [](PuzzleOptions& o, std::uint64_t v) { o.puzzles = narrow<std::uint32_t>(v); }},
    {"--per-page", 1, 6, [](PuzzleOptions& o, std::uint64_t v) { o.perPage = narrow<std::uint16_t>(v); }},
    {"--jobs", 1, 256, [](PuzzleOptions& o, std::uint64_t v) { o.jobs = narrow<std::uint32_t>(v); }},
    {"--timeout", 1, 86400,
     [](PuzzleOptions& o, std::uint64_t v) { o.timeoutSeconds = narrow<std::uint32_t>(v); }},
};

// Gives the address of the field inside o, for the caller to store the next word in, or null when
// name is none of these. --code is among them because its value is also kept as plain text at
// first and only read in outputRefusal.
std::optional<std::string>* fileOption(PuzzleOptions& o, const std::string& name)
{
    if (name == "--template")
        return &o.templateFile;
    if (name == "--save-template")
        return &o.saveTemplateFile;
    if (name == "--save-game")
        return &o.saveGameFile;
    if (name == "--game")
        return &o.gameFile;
    if (name == "--image")
        return &o.imageFile;
    if (name == "--book")
        return &o.bookFile;
    if (name == "--code")
        return &o.code;
    return nullptr;
}

// The first of names among the options given, or nothing.
std::optional<std::string> firstGiven(const std::vector<std::string>& given,
                                      std::initializer_list<std::string_view> names)
{
    // The outer loop runs over the command line, so the option given earliest wins, not the one
    // listed first in names: for "--jobs 2 --book x.pdf" and the names --book, --jsonl, --jobs the
    // answer is --jobs.
    for (const std::string& name : given)
        for (const std::string_view wanted : names)
            if (name == wanted)
                return name;
    return std::nullopt;
}

// What a code, the daily puzzle or a batch of puzzles does not go with.
std::optional<std::string> outputRefusal(const PuzzleOptions& o, const std::vector<std::string>& given)
{
    // Options that shape a generation or belong to a batch. Those left out, such as --image,
    // --count, --explain and --save-game, work on a finished puzzle and so go with a code or a
    // date.
    const std::initializer_list<std::string_view> generation = {
        "--rows",       "--columns", "--ratio", "--min-field", "--max-field",     "--no-lakes",
        "--symmetric",  "--seed",    "--retry", "--fills",     "--stop-after",    "--template",
        "--difficulty", "--puzzles", "--book",  "--jsonl",     "--save-template", "--per-page",
        "--paper",      "--jobs",    "--code",  "--daily"};
    // Comes before the general check, which would also refuse the pair, since each name is in the
    // list above, but with a less direct message.
    if (o.code && o.daily)
        return std::string(translate("--code cannot be used with --daily"));
    if (o.code || o.daily) {
        // Just one of the two is set by now. Its own name is in the list as well, so the loop has
        // to pass over it, or --code would refuse itself.
        const char* name = o.code ? "--code" : "--daily";
        for (const std::string& option : given)
            if (option != name && firstGiven({option}, generation))
                return translate("{option} takes no option of a generation, not {other}",
                                 {{"option", name}, {"other", option}});
    }
    // An empty text is --daily without a date, which means today, so only a word that was really
    // given is checked.
    if (o.daily && !o.daily->empty() && !dateOf(*o.daily))
        return translate("--daily needs a date YYYY-MM-DD, not '{value}'",
                         {{"value", escapeControlBytes(*o.daily)}});
    // The code is read here just for its error, so that a bad one is reported with the other
    // option failures; the result is not kept.
    if (o.code)
        if (const std::string error = readPuzzleCode(*o.code).error; !error.empty())
            return "--code '" + escapeControlBytes(*o.code) + "': " + error;
    // A batch needs somewhere to put its puzzles, and it excludes the options that act on a single
    // puzzle or a single layout.
    if (o.puzzles) {
        if (!o.bookFile && !o.jsonl)
            return std::string(translate("--puzzles needs --book or --jsonl"));
        if (const auto other =
                firstGiven(given, {"--template", "--fills", "--stop-after", "--save-game", "--save-template",
                                   "--image", "--answers", "--count", "--explain", "--show-code"}))
            return translate("{option} cannot be used with {other}",
                             {{"option", "--puzzles"}, {"other", *other}});
    } else if (const auto other = firstGiven(given, {"--book", "--jsonl", "--jobs"})) {
        return translate("{option} needs {other}", {{"option", *other}, {"other", "--puzzles"}});
    }
    // These two hang on --book, which itself needs --puzzles. They are therefore missing from the
    // check above, and "--paper a4" alone is told to add --book first.
    if (!o.bookFile)
        if (const auto other = firstGiven(given, {"--per-page", "--paper"}))
            return translate("{option} needs {other}", {{"option", *other}, {"other", "--book"}});
    // Only 3 and 5 can get here from the command line, as the table has already limited the value
    // to 1..6.
    if (o.perPage != 1 && o.perPage != 2 && o.perPage != 4 && o.perPage != 6)
        return translate("--per-page must be 1, 2, 4 or 6, not {value}",
                         {{"value", std::to_string(o.perPage)}});
    return std::nullopt;
}

} // namespace

ParsedOptions parsePuzzleOptions(const std::vector<std::string>& arguments)
{
    ParsedOptions parsed;
    // Refers into parsed, so whatever is stored through it is returned with the result, after a
    // failure too.
    PuzzleOptions& o = parsed.options;
    std::string generating; // the last option given that only a generated puzzle takes
    // Returns a copy of parsed, with the error set and the options read up to that point.
    auto fail = [&](std::string message) {
        parsed.error = std::move(message);
        return parsed;
    };

    std::set<std::string> given;    // a second value would silently override the first
    std::vector<std::string> order; // every option's name, in order
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Only option names reach this test, because each branch that takes a value moves i past
        // it. A stray word without dashes is not recorded and fails further down as an unknown
        // option.
        if (name.starts_with("--") && !given.insert(name).second)
            return fail(translate("{option} given twice", {{"option", escapeControlBytes(name)}}));
        order.push_back(name);
        // --show-code leaves generating alone because a saved game can show its code too; --jsonl
        // belongs to batches.
        if (name == "--jsonl" || name == "--show-code") {
            (name == "--jsonl" ? o.jsonl : o.showCode) = true;
            if (name == "--jsonl")
                generating = name;
            continue;
        }
        if (name == "--daily") {
            generating = name;
            // The date is optional: a next word that is no option is it.
            const bool dated = i + 1 < arguments.size() && arguments[i + 1].rfind("--", 0) != 0;
            // The empty string records that the option was given without a date, while no value at
            // all means it was not given. A word such as "tomorrow" is also taken here and then
            // refused by outputRefusal.
            o.daily = dated ? arguments[++i] : std::string();
            continue;
        }
        // A word from a fixed pair rather than a number or a path, so it has a branch of its own
        // and is checked at once.
        if (name == "--paper") {
            if (i + 1 >= arguments.size())
                return fail(translate("missing value for {option}", {{"option", name}}));
            generating = name;
            const std::string& text = arguments[++i];
            if (text != "a4" && text != "letter")
                return fail(translate("--paper must be a4 or letter, not '{value}'",
                                      {{"value", escapeControlBytes(text)}}));
            o.letterPaper = text == "letter";
            continue;
        }
        // Flags without a value. --help and --version just set theirs: the remaining words are
        // still parsed and the combinations still checked.
        if (name == "--help" || name == "--version" || name == "--answers" || name == "--retry" ||
            name == "--count" || name == "--explain" || name == "--symmetric") {
            (name == "--help"        ? o.help
             : name == "--version"   ? o.version
             : name == "--answers"   ? o.answers
             : name == "--retry"     ? o.retry
             : name == "--count"     ? o.count
             : name == "--symmetric" ? o.symmetric
                                     : o.explain) = true;
            // The other flags here also go with a saved game, so they must not set generating.
            if (name == "--retry" || name == "--symmetric")
                generating = name;
            continue;
        }
        if (name == "--difficulty") {
            if (i + 1 >= arguments.size())
                return fail(translate("missing value for {option}", {{"option", name}}));
            generating = name;
            const std::string& text = arguments[++i];
            // No level means the word is not one of those listed in the message.
            const std::optional<PuzzleLevel> level = levelOfWord(text);
            if (!level)
                return fail(translate("--difficulty must be any, unique, easy, medium or hard, not '{value}'",
                                      {{"value", escapeControlBytes(text)}}));
            o.difficulty = *level;
            continue;
        }
        // No name is both in the table and among the file options, so at most one of number and
        // file is set after the two lookups.
        const NumberOption* number = nullptr;
        for (const NumberOption& candidate : numberOptions)
            if (name == candidate.name)
                number = &candidate;
        std::optional<std::string>* file = fileOption(o, name);
        if (!number && !file)
            return fail(translate("unknown option {option}", {{"option", escapeControlBytes(name)}}));
        // Tested after the name, so a misspelt option at the end of the line is called unknown
        // rather than short of a value.
        if (i + 1 >= arguments.size())
            return fail(translate("missing value for {option}", {{"option", name}}));
        // The next word is the value whatever it looks like: in "--image --seed 7" the file is
        // named --seed, and 7 then fails as an unknown option. Only --daily looks at the word
        // before taking it.
        const std::string& text = arguments[++i];
        // Everything else that gets this far rules out --game, --timeout and --save-game included.
        if (name != "--image" && name != "--game")
            generating = name;
        if (!number) {
            *file = text;
            continue;
        }
        // Nothing comes back for text that is no number within the limits, so assign sees only
        // values that its cast can hold.
        const std::optional<std::uint64_t> value = decimalNumber(text, number->low, number->high);
        if (!value)
            return fail(translate("{option} must be a whole number from {low} to {high}, not '{value}'",
                                  {{"option", name},
                                   {"low", std::to_string(number->low)},
                                   {"high", std::to_string(number->high)},
                                   {"value", escapeControlBytes(text)}}));
        number->assign(o, *value);
    }
    // Has to wait for the end of the walk, as --game may stand anywhere. The message names the
    // last offender: "--rows 5 --game g --seed 3" complains about --seed.
    if (o.gameFile && !generating.empty())
        return fail(translate("--game takes only --image, --answers, --count and --explain, not {option}",
                              {{"option", generating}}));
    if (o.answers && !o.imageFile)
        return fail(translate("{option} needs {other}", {{"option", "--answers"}, {"other", "--image"}}));
    if (o.retry && !o.seed)
        return fail(translate("{option} needs {other}", {{"option", "--retry"}, {"other", "--seed"}}));
    // A stop by count and a pattern from a file leave no search to restart.
    if (o.retry && o.stopAfter)
        return fail(translate("{option} cannot be used with {other}",
                              {{"option", "--retry"}, {"other", "--stop-after"}}));
    if (o.retry && o.templateFile)
        return fail(translate("{option} cannot be used with {other}",
                              {{"option", "--retry"}, {"other", "--template"}}));
    // A template brings a finished pattern, which leaves nothing for the symmetry rule to shape.
    if (o.symmetric && o.templateFile)
        return fail(translate("{option} cannot be used with {other}",
                              {{"option", "--symmetric"}, {"other", "--template"}}));
    // Passes the vector and not the set, because the set is sorted by name and would lose which
    // option came first.
    if (const std::optional<std::string> refusal = outputRefusal(o, order))
        return fail(*refusal);
    // Compared on the final values, so it does not matter which was given first: "--max-field 4
    // --min-field 5" fails either way round. Equal lengths pass. With the defaults of 2 and 9, one
    // of them alone cannot fail.
    if (o.minField > o.maxField)
        return fail(translate("--min-field ({low}) must not exceed --max-field ({high})",
                              {{"low", std::to_string(o.minField)}, {"high", std::to_string(o.maxField)}}));
    return parsed;
}

} // namespace kelvar
