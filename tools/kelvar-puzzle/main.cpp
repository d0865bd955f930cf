// kelvar-puzzle: generates a puzzle in the terminal and prints its layout and solution, the
// reference output by which whole puzzles are compared.
#include "NamedPuzzle.h"
#include "ProgressLine.h"
#include "PuzzleBatch.h"
#include "PuzzleBook.h"
#include "PuzzleExplain.h"
#include "PuzzleImage.h"
#include "PuzzleJsonl.h"
#include "PuzzleMessages.h"
#include "PuzzleOptions.h"
#include "PuzzleRun.h"
#include "RunDeadline.h"
#include "StuckSeedNotice.h"

#include "game/GameFile.h"
#include "game/GamePuzzle.h"
#include "resources/KelvarVersion.h"
#include "template/TemplateFile.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

using namespace kelvar;

namespace {

// A steady clock does not jump when the system time is set, which a deadline needs. Its low 32
// bits also serve as the seed when none is asked for.
std::uint64_t steadyMilliseconds()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// Prints the puzzle of a game, under its first line, and draws its board when asked.
int showSavedGame(const PuzzleOptions& options, const SavedGame& game, const std::string& firstLine)
{
    std::string text = gameText("", game, options.count);
    // The text begins with gameText's own "game " line, given an empty path. Everything before the
    // first line break is replaced and the break is kept, so firstLine must not bring one: "game
    // \nlayout ..." becomes "code ...\nlayout ...".
    text = firstLine + text.substr(text.find('\n'));
    if (options.explain) {
        const SolutionGrid solution = solutionOf(game);
        // The player's board goes along, while a freshly made puzzle is explained in main with an
        // empty one.
        text += explainText(solution, playerBoardOf(game, solution));
    }
    if (options.showCode)
        text += "code " + longCodeText(game) + "\n";
    // The text goes out before any file is written, so a failing image or game file still leaves
    // the puzzle printed, with exit code 1.
    if (const std::optional<std::string> failure = writeStandardOutput(text)) {
        reportFailure(translate("cannot write the puzzle: {reason}", {{"reason", *failure}}));
        return 1;
    }
    if (options.imageFile) {
        const std::string failure =
            writeGameImage(*options.imageFile, game, options.answers, builtInBitmaps());
        // The image writer answers with an empty string for success, unlike the calls here that
        // return an optional.
        if (!failure.empty()) {
            reportFailure(failure);
            return 1;
        }
    }
    if (options.saveGameFile) // only a long code's game: --game takes no --save-game
        if (const auto failure = saveGameFile(*options.saveGameFile, game)) {
            reportFailure(failure->detail());
            return 1;
        }
    return 0;
}

// Prints the puzzle of a game file and draws its board when asked.
int showGame(const PuzzleOptions& options)
{
    const GameFileReading reading = readGameFile(*options.gameFile);
    if (!reading.game) {
        reportFailure(reading.failure.detail());
        return 1;
    }
    return showSavedGame(options, *reading.game, "game " + escapeControlBytes(*options.gameFile));
}

void writeToStandardError(std::string_view bytes)
{
    // Written by its length, because a string_view need not end in a zero byte. The flush shows a
    // line that has no line break yet.
    std::fwrite(bytes.data(), 1, bytes.size(), stderr);
    std::fflush(stderr);
}

// The seconds of SOURCE_DATE_EPOCH, when it holds a plain number.
std::optional<std::int64_t> sourceDateEpoch()
{
    const char* text = std::getenv("SOURCE_DATE_EPOCH");
    if (!text || !*text)
        return std::nullopt;
    std::int64_t seconds = 0;
    for (const char* at = text; *at; ++at) {
        // The bound is tested before the multiplication: at most 100000000000 may take one more
        // digit, giving 1000000000009 at the highest, far inside 64 bits. A sign, a space or a
        // letter rejects the whole value.
        if (*at < '0' || *at > '9' || seconds > 100000000000)
            return std::nullopt;
        seconds = seconds * 10 + (*at - '0');
    }
    return seconds;
}

// --puzzles: the batch made on the threads asked for, then its book and its JSON lines.
int makePuzzles(const PuzzleOptions& options)
{
    const std::uint32_t seed = options.seed.value_or(static_cast<std::uint32_t>(steadyMilliseconds()));
    // hardware_concurrency may return 0 when the number of cores is unknown, hence the floor of
    // one thread.
    const unsigned threads = options.jobs.value_or(std::max(1u, std::thread::hardware_concurrency()));
    const RunDeadline deadline(steadyMilliseconds, options.timeoutSeconds);
    const bool onTerminal = isatty(fileno(stderr));
    // Only a terminal gets the progress writer, so a redirected error stream is not given one.
    ProgressLine progress(onTerminal ? ProgressLine::Terminal(writeToStandardError) : nullptr);
    // The book's sheets are drawn while the later puzzles are still being made.
    std::optional<BookWriter> book;
    if (options.bookFile)
        book.emplace(BookSettings{options.letterPaper, options.perPage, sourceDateEpoch()});
    // Dereferences book without a test; it is handed to makeBatch only when the book exists.
    const auto addToBook = [&](const BatchPuzzle& puzzle) { book->add(puzzle); };
    const Batch batch = makeBatch(
        options, seed, threads,
        [&](std::uint32_t made) {
            // One reading serves both the deadline and the progress line. Returning false here is
            // what ends the batch.
            const std::uint64_t elapsed = deadline.elapsed();
            if (deadline.passed(elapsed))
                return false;
            progress.showCount(elapsed, made, *options.puzzles);
            return true;
        },
        book ? BatchSink(addToBook) : BatchSink());
    // The progress line has to go before a message or the result appears on the same terminal.
    progress.clear();
    if (batch.givenUp) {
        reportFailure(translate("no puzzle of difficulty {level} on this layout",
                                {{"level", levelWord(options.difficulty)}}));
        return 1;
    }
    if (batch.ended) {
        // The callback refuses only after the deadline has passed, and that takes a limit, so
        // timeoutSeconds holds a value here. Code 3 sets running out of time apart from 1, a
        // failure, and 2, a refused command line.
        reportFailure(translate("no puzzles within {seconds} s",
                                {{"seconds", std::to_string(*options.timeoutSeconds)}}));
        return 3;
    }
    if (options.jsonl) {
        // The lines are gathered after the whole batch is made, so a batch that ended or gave up
        // prints none of them.
        std::string text;
        for (const BatchPuzzle& puzzle : batch.puzzles)
            text += jsonLine(puzzle);
        if (const std::optional<std::string> failure = writeStandardOutput(text)) {
            reportFailure(translate("cannot write the puzzles: {reason}", {{"reason", *failure}}));
            return 1;
        }
    }
    if (book) {
        // The book comes after the JSON lines, so those are already out if it cannot be written.
        if (const std::string failure = book->write(*options.bookFile); !failure.empty()) {
            reportFailure(failure);
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
#if defined(SIGPIPE)
    // A reader that has gone makes the write fail with a reason to report, instead of a silent end.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    const ParsedOptions parsed = parsePuzzleOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        reportFailure(parsed.error);
        return 2;
    }
    if (parsed.options.help) {
        if (const std::optional<std::string> failure = writeStandardOutput(translate(puzzleUsage))) {
            reportFailure(translate("cannot write the usage: {reason}", {{"reason", *failure}}));
            return 1;
        }
        return 0;
    }
    if (parsed.options.version) {
        if (const std::optional<std::string> failure =
                writeStandardOutput("kelvar-puzzle " KELVAR_VERSION "\n")) {
            reportFailure(translate("cannot write the version: {reason}", {{"reason", *failure}}));
            return 1;
        }
        return 0;
    }
    // Asked before any puzzle is made, so that no long batch runs towards a book that cannot be
    // produced.
    if (parsed.options.bookFile)
        if (const std::optional<std::string> unavailable = bookUnavailable()) {
            reportFailure(*unavailable);
            return 2;
        }
    // The batch leaves here, before codes, the daily puzzle and game files are looked at.
    if (parsed.options.puzzles)
        return makePuzzles(parsed.options);
    // A code that holds a whole game is shown at once, with nothing to generate. Any other goes on
    // to withNamedPuzzle.
    if (parsed.options.code)
        if (const CodeReading code = readPuzzleCode(*parsed.options.code); code.game)
            return showSavedGame(parsed.options, *code.game, "code " + *parsed.options.code);
    // From here on only this copy of the options counts, as it carries what the named puzzle set.
    const PuzzleOptions options = withNamedPuzzle(parsed.options);
    if (options.gameFile)
        return showGame(options);
    std::unique_ptr<LayoutGrid> templateLayout;
    if (options.templateFile) {
        TemplateFileReading reading = readTemplateFile(*options.templateFile);
        if (!reading.layout) {
            reportFailure(reading.failure.detail());
            return 1;
        }
        // Ownership moves on to runPuzzle later. Without a template the pointer stays null, and
        // the layout is searched.
        templateLayout = std::move(reading.layout);
    }

    const std::uint32_t seed = options.seed.value_or(static_cast<std::uint32_t>(steadyMilliseconds()));
    const RunDeadline deadline(steadyMilliseconds, options.timeoutSeconds);
    const bool onTerminal = isatty(fileno(stderr));
    ProgressLine progress(onTerminal ? ProgressLine::Terminal(writeToStandardError) : nullptr);
    // A seed asked for alone is never restarted, and some never finish.
    const bool seedAlone = options.seed && !options.retry && !options.stopAfter && !options.templateFile;
    StuckSeedNotice stuck(seedAlone);
    RunCheck check;
    // In any other case the check stays empty and runPuzzle asks nothing. A seed asked for alone
    // needs it even without a terminal or a limit, because the notice is still written to the
    // error stream.
    if (onTerminal || options.timeoutSeconds || seedAlone)
        check = [&](const RunProgress& at) {
            const std::uint64_t elapsed = deadline.elapsed();
            if (deadline.passed(elapsed))
                return false;
            if (const std::optional<std::string> line = stuck.take(elapsed, at.seed)) {
                // Takes the progress line away first, or the notice would be written onto its end;
                // show then draws it anew below.
                progress.clear();
                writeToStandardError(*line);
            }
            progress.show(elapsed, at.seed, at.restarts);
            return true;
        };
    // The check refers to the deadline, the notice and the progress line by reference, and all
    // three outlive this call. templateLayout is given away here.
    const PuzzleRun run = runPuzzle(options, std::move(templateLayout), seed, check);
    progress.clear();
    // As in makePuzzles, only a passed deadline ends a run, so the limit can be read without a
    // test.
    if (run.ended) {
        reportFailure(translate("no puzzle within {seconds} s",
                                {{"seconds", std::to_string(*options.timeoutSeconds)}}));
        return 3;
    }
    if (run.givenUp) {
        reportFailure(translate("no puzzle of difficulty {level} on this layout",
                                {{"level", levelWord(options.difficulty)}}));
        return 1;
    }
    std::string text = puzzleText(run, options);
    if (options.daily)
        text = dailyLine(*options.daily) + text;
    if (options.explain)
        text += explainText(run.solution, {});
    if (options.showCode) {
        // When the options and the seed have no short code, the long one is built from the puzzle
        // itself.
        const std::optional<SeedCode> code = codeOf(options, run.seed);
        text += "code " + (code ? seedCodeText(*code) : longCodeText(gameOf(options, run))) + "\n";
    }
    // The printed puzzle comes first and the files follow in turn; the first failure returns 1 and
    // leaves the later files unwritten.
    if (const std::optional<std::string> failure = writeStandardOutput(text)) {
        reportFailure(translate("cannot write the puzzle: {reason}", {{"reason", *failure}}));
        return 1;
    }

    if (options.imageFile) {
        const std::string failure =
            writePuzzleImage(*options.imageFile, run.solution, options.answers, builtInBitmaps());
        if (!failure.empty()) {
            reportFailure(failure);
            return 1;
        }
    }

    if (options.saveTemplateFile)
        if (const auto failure = saveTemplateFile(*options.saveTemplateFile, patternOf(run.layout))) {
            reportFailure(failure->detail());
            return 1;
        }
    if (options.saveGameFile)
        if (const auto failure = saveGameFile(*options.saveGameFile, gameOf(options, run))) {
            reportFailure(failure->detail());
            return 1;
        }
    return 0;
}
