// The solve by hints of kelvar-puzzle --explain; see PuzzleExplain.h.
#include "PuzzleExplain.h"

#include "hints/HintEngine.h"

namespace kelvar {

namespace {

// Solves a puzzle by asking the hint engine for one hint at a time, writing it as a line and
// applying it to the board before asking again. Entries and marks run parallel to the digit cells
// in the order of fieldsOf, which playerBoardOf also follows, so a saved game can be the start.
std::string stepName(const Hint& hint)
{
    return hint.kind == HintKind::FillMarks ? "Fill In All Marks"
           : hint.kind == HintKind::Stuck   ? "Answer"
                                            : techniqueName(hint.technique);
}

} // namespace

std::string explainText(const SolutionGrid& solution, PlayerBoard board)
{
    const PuzzleFields puzzle = fieldsOf(solution);
    const std::vector<std::uint8_t> digits = digitsOf(solution, puzzle);
    const HintEngine engine(puzzle, digits, solution.columnCount);
    // An empty start gets a zero, meaning no entry or no marks, for each digit cell; a board of
    // full size stays as it is.
    board.entries.resize(digits.size(), 0);
    board.marks.resize(digits.size(), 0);
    std::string text;
    // Counts the hints already applied, so the first line says step 1 and a board solved from the
    // start reports 0 steps.
    for (int steps = 0;; ++steps) {
        const Hint hint = engine.next(board);
        const std::string number = "step " + std::to_string(steps + 1) + ": ";
        switch (hint.kind) {
        case HintKind::Solved:
            return text + "solved in " + std::to_string(steps) + " steps\n";
        case HintKind::Ambiguous:
            return text + hint.text + "\nstuck after " + std::to_string(steps) + " steps\n";
        case HintKind::WrongEntry:
            text += number + "Wrong entry: " + hint.text + "\n";
            break;
        case HintKind::Step:
        case HintKind::FillMarks:
        case HintKind::Stuck:
            text += number + stepName(hint) + ": " + hint.text + "\n";
            break;
        }
        engine.follow(hint, board);
    }
}

PlayerBoard playerBoardOf(const SavedGame& game, const SolutionGrid& solution)
{
    const PuzzleFields puzzle = fieldsOf(solution);
    PlayerBoard board;
    for (const std::uint16_t index : puzzle.gridIndex) {
        const SavedCell& cell = game.cells[index];
        const bool entered = cell.value != EmptyValue;
        board.entries.push_back(entered ? cell.value : 0);
        board.marks.push_back(entered ? 0 : cell.marks);
    }
    return board;
}

} // namespace kelvar
