// kelvar-puzzle: generates a puzzle in the terminal and prints its layout and solution, the
// reference output by which whole puzzles are compared.
#include "PuzzleImage.h"
#include "PuzzleMessages.h"
#include "PuzzleOptions.h"

#include "generation/LayoutGrid.h"
#include "generation/SolutionGrid.h"
#include "template/TemplateFile.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace kelvar;

namespace {

std::uint32_t clockSeed()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

char layoutSymbol(std::uint8_t kind)
{
    return kind == LayoutDigit ? '0' : kind == LayoutBlock ? 'X' : '?';
}

std::string sumText(std::uint8_t sum)
{
    return sum == NoSum ? "-" : std::to_string(sum);
}

void printLayout(const LayoutGrid& layout, std::uint64_t callbacks, std::uint64_t backtracks, bool result)
{
    int digits = 0, blocks = 0, undecided = 0;
    for (const LayoutCell& cell : layout.cells)
        ++(cell.kind == LayoutDigit ? digits : cell.kind == LayoutBlock ? blocks : undecided);
    std::printf("layout %d %d digits %d blocks %d undecided %d callbacks %llu backtracks %llu result %d\n",
                layout.rows, layout.columns, digits, blocks, undecided,
                static_cast<unsigned long long>(callbacks), static_cast<unsigned long long>(backtracks),
                result ? 1 : 0);
    for (int r = 0; r < layout.rows; ++r) {
        std::string line;
        for (int c = 0; c < layout.columns; ++c)
            line += layoutSymbol(layout.cellAt(r, c).kind);
        std::printf("%s\n", line.c_str());
    }
}

void printSolution(const SolutionGrid& solution)
{
    std::printf("solution %d %d\n", solution.rowCount, solution.columnCount);
    for (int r = 0; r < solution.rowCount; ++r) {
        std::string line;
        for (int c = 0; c < solution.columnCount; ++c) {
            const SolutionCell& cell = solution.cellAt(r, c);
            if (c > 0)
                line += ' ';
            if (cell.kind == SolutionDigit)
                line += std::to_string(cell.digit);
            else
                line += sumText(cell.vertSum) + "\\" + sumText(cell.horzSum);
        }
        std::printf("%s\n", line.c_str());
    }
}

} // namespace

int main(int argc, char** argv)
{
    const ParsedOptions parsed = parsePuzzleOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        reportFailure(parsed.error);
        return 2;
    }
    const PuzzleOptions& options = parsed.options;
    if (options.help) {
        std::fputs(puzzleUsage, stdout);
        return 0;
    }
    std::unique_ptr<LayoutGrid> grid;
    if (options.templateFile) {
        TemplateReading reading = readTemplateFile(*options.templateFile);
        if (!reading.layout) {
            reportFailure(fileMessage(*options.templateFile, reading.refusal));
            return 1;
        }
        grid = std::move(reading.layout);
    }

    const std::uint32_t seed = options.seed.value_or(clockSeed());
    RandomSource random;
    random.seed(seed);
    std::printf("seed %lu\n", static_cast<unsigned long>(seed));

    if (!grid)
        grid = std::make_unique<LayoutGrid>(options.rows, options.columns);
    LayoutGrid& layout = *grid;
    std::uint64_t callbacks = 0;
    const ProgressCallback progress = [&](std::uint16_t, std::uint16_t) {
        ++callbacks;
        return !(options.stopAfter && callbacks == *options.stopAfter);
    };
    const bool result = options.templateFile ||
                        layout.generateLayout(options.ratio, options.minField, options.maxField,
                                              options.noLakes, progress, random);
    printLayout(layout, callbacks, layout.backtrackCount, result);

    SolutionGrid solution = buildSolution(layout, random);
    for (std::uint32_t fill = 1; fill < options.fills; ++fill)
        solution = buildSolution(layout, random);
    printSolution(solution);
    if (const std::optional<std::string> failure = standardOutputFailure()) {
        reportFailure("cannot write the puzzle: " + *failure);
        return 1;
    }

    if (options.imageFile) {
        const std::string failure = writePuzzleImage(*options.imageFile, solution, options.answers, KELVAR_BITMAP_DIR);
        if (!failure.empty()) {
            reportFailure(failure);
            return 1;
        }
    }

    if (options.saveTemplateFile)
        if (const auto failure = saveTemplateFile(*options.saveTemplateFile, patternOf(layout))) {
            reportFailure(fileMessage(*options.saveTemplateFile, *failure));
            return 1;
        }
    return 0;
}
