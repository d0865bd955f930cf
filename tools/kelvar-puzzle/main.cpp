// kelvar-puzzle: generates a puzzle in the terminal and prints its layout and solution, the
// reference output by which whole puzzles are compared.
#include "ProgressLine.h"
#include "PuzzleExplain.h"
#include "PuzzleImage.h"
#include "PuzzleMessages.h"
#include "PuzzleOptions.h"
#include "PuzzleRun.h"
#include "RunDeadline.h"

#include "game/GameFile.h"
#include "game/GamePuzzle.h"
#include "resources/KelvarVersion.h"
#include "template/TemplateFile.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

using namespace kelvar;

namespace {

std::uint64_t steadyMilliseconds()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// Prints the puzzle of a game file and draws its board when asked.
int showGame(const PuzzleOptions& options)
{
    const GameFileReading reading = readGameFile(*options.gameFile);
    if (!reading.game) {
        reportFailure(reading.failure.detail());
        return 1;
    }
    std::string text = gameText(*options.gameFile, *reading.game, options.count);
    if (options.explain) {
        const SolutionGrid solution = solutionOf(*reading.game);
        text += explainText(solution, playerBoardOf(*reading.game, solution));
    }
    if (const std::optional<std::string> failure = writeStandardOutput(text)) {
        reportFailure("cannot write the puzzle: " + *failure);
        return 1;
    }
    if (options.imageFile) {
        const std::string failure =
            writeGameImage(*options.imageFile, *reading.game, options.answers, builtInBitmaps());
        if (!failure.empty()) {
            reportFailure(failure);
            return 1;
        }
    }
    return 0;
}

void writeToStandardError(std::string_view bytes)
{
    std::fwrite(bytes.data(), 1, bytes.size(), stderr);
    std::fflush(stderr);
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
    const PuzzleOptions& options = parsed.options;
    if (options.help) {
        if (const std::optional<std::string> failure = writeStandardOutput(puzzleUsage)) {
            reportFailure("cannot write the usage: " + *failure);
            return 1;
        }
        return 0;
    }
    if (options.version) {
        std::puts("kelvar-puzzle " KELVAR_VERSION);
        return 0;
    }
    if (options.gameFile)
        return showGame(options);
    std::unique_ptr<LayoutGrid> templateLayout;
    if (options.templateFile) {
        TemplateFileReading reading = readTemplateFile(*options.templateFile);
        if (!reading.layout) {
            reportFailure(reading.failure.detail());
            return 1;
        }
        templateLayout = std::move(reading.layout);
    }

    const std::uint32_t seed = options.seed.value_or(static_cast<std::uint32_t>(steadyMilliseconds()));
    const RunDeadline deadline(steadyMilliseconds, options.timeoutSeconds);
    const bool onTerminal = isatty(fileno(stderr));
    ProgressLine progress(onTerminal ? ProgressLine::Terminal(writeToStandardError) : nullptr);
    RunCheck check;
    if (onTerminal || options.timeoutSeconds)
        check = [&](const RunProgress& at) {
            const std::uint64_t elapsed = deadline.elapsed();
            if (deadline.passed(elapsed))
                return false;
            progress.show(elapsed, at.seed, at.restarts);
            return true;
        };
    const PuzzleRun run = runPuzzle(options, std::move(templateLayout), seed, check);
    progress.clear();
    if (run.ended) {
        reportFailure("no puzzle within " + std::to_string(*options.timeoutSeconds) + " s");
        return 3;
    }
    if (run.givenUp) {
        reportFailure("no puzzle of difficulty " + std::string(levelWord(options.difficulty)) +
                      " on this layout");
        return 1;
    }
    std::string text = puzzleText(run, options);
    if (options.explain)
        text += explainText(run.solution, {});
    if (const std::optional<std::string> failure = writeStandardOutput(text)) {
        reportFailure("cannot write the puzzle: " + *failure);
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
