// The template commands over the file dialogs, the template files and the board set-up.
#include "shell/TemplateCommands.h"

#include "board/BoardSetup.h"
#include "shell/TranslatedTexts.h"
#include "template/TemplateFile.h"

#include <array>

namespace kelvar {

namespace {

// Both commands hand a translated request to the file dialogs and do their work in the callback
// that receives the path. Saving reduces the current board to a pattern and writes it. Loading
// reads a layout, lets makePuzzleCurrent fill it at the level, and only then stores it as
// currentLayout. Failures go through showFailure; a caller waiting for a load hears of one only
// when that box has closed.
constexpr std::array<FileFilter, 2> TemplateFilters{{
    {translatable("Text Files (*.txt)"), "*.txt"},
    {translatable("All Files (*.*)"), "*.*"},
}};

constexpr FileDialogRequest SaveRequest{translatable("Save Template As"), TemplateFilters,
                                        OverwritePrompt | PathMustExist | NoReadOnlyReturn, "txt"};
constexpr FileDialogRequest OpenRequest{translatable("Choose Template"), TemplateFilters,
                                        PathMustExist | FileMustExist, "txt"};

void showFailure(const TemplatePlatform& platform, const std::string& message,
                 std::function<void()> closed = {})
{
    platform.messageBoxes.showMessage(message, platform.resources.translate("Error"), MessageIcon::Error,
                                      std::move(closed));
}

// The board without its clue border: clue and block cells alike are blocks.
TemplatePattern patternOf(const Board& board)
{
    // The board counts its clue row and clue column, the pattern does not: a 3 x 3 board gives a 2
    // x 2 pattern.
    TemplatePattern pattern{static_cast<std::uint16_t>(board.rowCount - 1),
                            static_cast<std::uint16_t>(board.columnCount - 1),
                            {}};
    // Starting at 1 skips the border, and the column loop inside the row loop gives the row-major
    // order that a pattern's cells need.
    for (std::int16_t row = 1; row < board.rowCount; ++row)
        for (std::int16_t column = 1; column < board.columnCount; ++column)
            pattern.cells.push_back(board.kindAt(CellPos{row, column}) == DigitCell ? 0 : 1);
    return pattern;
}

} // namespace

void saveTemplate(const AppState& state, const TemplatePlatform& platform)
{
    // The translated request is a temporary that lives until askSavePath returns, so its views
    // hold only during that call.
    platform.fileDialogs.askSavePath(TranslatedFileRequest(SaveRequest, platform.resources).request(),
                                     [&state, platform](std::optional<std::string> path) {
                                         // The board is looked up when the path arrives, not when
                                         // the dialog opens, so it is checked here together with a
                                         // cancelled dialog.
                                         if (!path || !state.currentBoard)
                                             return;
                                         if (const std::optional<FileFailure> failure =
                                                 saveTemplateFile(*path, patternOf(*state.currentBoard)))
                                             showFailure(platform,
                                                         translated(*failure, platform.resources).boxText());
                                     });
}

void showNoPuzzleOfDifficulty(const TemplatePlatform& platform, std::function<void()> closed)
{
    showFailure(platform,
                std::string(platform.resources.translate("No puzzle of this difficulty fits this pattern")),
                std::move(closed));
}

void loadTemplate(AppState& state, const TemplatePlatform& platform, PuzzleLevel level, TemplateLoaded loaded)
{
    platform.fileDialogs.askOpenPath(
        TranslatedFileRequest(OpenRequest, platform.resources).request(),
        [&state, platform, level, loaded = std::move(loaded)](std::optional<std::string> path) {
            // A cancelled dialog shows no box, so the answer is given at once.
            if (path)
                loadTemplateFile(state, platform, level, *path, loaded);
            else if (loaded)
                loaded(false);
        });
}

void loadTemplateFile(AppState& state, const TemplatePlatform& platform, PuzzleLevel level,
                      const std::string& path, const TemplateLoaded& loaded)
{
    // Copied: a box may close after this call is gone.
    const auto refused = [loaded] {
        // Callers may pass no callback, and calling an empty std::function throws.
        if (loaded)
            loaded(false);
    };
    TemplateFileReading reading = readTemplateFile(path);
    if (!reading.layout) {
        showFailure(platform, translated(reading.failure, platform.resources).boxText(), refused);
        return;
    }
    // This runs while reading still owns the layout; a refusal returns before currentLayout is
    // touched, so the previous layout stays.
    if (!makePuzzleCurrent(state, *reading.layout, level)) {
        showNoPuzzleOfDifficulty(platform, refused);
        return;
    }
    // Moved before the callback, so that loaded already finds the new layout in state.
    state.currentLayout = std::move(reading.layout);
    if (loaded)
        loaded(true);
}

} // namespace kelvar
