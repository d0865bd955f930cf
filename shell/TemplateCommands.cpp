// The template commands over the file dialogs, the template files and the board set-up.
#include "shell/TemplateCommands.h"

#include "board/BoardSetup.h"
#include "template/TemplateFile.h"

#include <array>

namespace kelvar {

namespace {

constexpr std::array<FileFilter, 2> TemplateFilters{{
    {"Text Files (*.txt)", "*.txt"},
    {"All Files (*.*)", "*.*"},
}};

constexpr FileDialogRequest SaveRequest{"Save Template As", TemplateFilters,
                                        OverwritePrompt | PathMustExist | NoReadOnlyReturn, "txt"};
constexpr FileDialogRequest OpenRequest{"Choose Template", TemplateFilters, PathMustExist | FileMustExist,
                                        "txt"};

void showFailure(TemplatePlatform& platform, const std::string& message)
{
    platform.messageBoxes.showMessage(message, "Error", MessageIcon::Error);
}

// The board without its clue border: clue and block cells alike are blocks.
TemplatePattern patternOf(const Board& board)
{
    TemplatePattern pattern{static_cast<std::uint16_t>(board.rowCount - 1),
                            static_cast<std::uint16_t>(board.columnCount - 1),
                            {}};
    for (std::int16_t row = 1; row < board.rowCount; ++row)
        for (std::int16_t column = 1; column < board.columnCount; ++column)
            pattern.cells.push_back(board.kindAt(CellPos{row, column}) == DigitCell ? 0 : 1);
    return pattern;
}

} // namespace

void saveTemplate(const AppState& state, TemplatePlatform& platform)
{
    const std::optional<std::string> path = platform.fileDialogs.askSavePath(SaveRequest);
    if (!path)
        return;
    if (const std::optional<FileFailure> failure = saveTemplateFile(*path, patternOf(*state.currentBoard)))
        showFailure(platform, failure->boxText());
}

void showNoPuzzleOfDifficulty(TemplatePlatform& platform)
{
    showFailure(platform, "No puzzle of this difficulty fits this pattern");
}

bool loadTemplate(AppState& state, TemplatePlatform& platform, PuzzleLevel level)
{
    const std::optional<std::string> path = platform.fileDialogs.askOpenPath(OpenRequest);
    if (!path)
        return false;
    TemplateFileReading reading = readTemplateFile(*path);
    if (!reading.layout) {
        showFailure(platform, reading.failure.boxText());
        return false;
    }
    if (!makePuzzleCurrent(state, *reading.layout, level)) {
        showNoPuzzleOfDifficulty(platform);
        return false;
    }
    state.currentLayout = std::move(reading.layout);
    return true;
}

} // namespace kelvar
