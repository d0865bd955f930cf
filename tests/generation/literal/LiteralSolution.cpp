// The literal hard-cell search; see LiteralSolution.h.
#include "LiteralSolution.h"

#include "generation/SolutionStages.h"

#include <algorithm>

namespace kelvar::literal {

namespace {

// Zero means a dead end. With 1, 3, 5 free in one clue, 3, 5, 9 in the other and candidates 5, 9,
// only 5 remains.
DigitMask allowedDigits(const SolutionCell* cell)
{
    return cell->vertClue->vertFree & cell->horzClue->horzFree & cell->candidates;
}

// Removes the digit from both clues' free sets, so no other cell of either can take it. The caller
// must also record the cell on the choice stack.
void placeDigit(SolutionCell* cell, std::uint8_t digit)
{
    cell->digit = digit;
    cell->horzClue->horzFree &= static_cast<DigitMask>(~digitBit(digit));
    cell->vertClue->vertFree &= static_cast<DigitMask>(~digitBit(digit));
}

} // namespace

void fillHardCells(SolutionGrid& grid, std::span<SolutionCell*> list, RandomSource& random)
{
    grid.choiceStack =
        std::make_unique<GroupedChoiceStack<SolutionCell>>(static_cast<std::uint16_t>(list.size()));
    std::uint32_t undos = 0; // since the fill began or last restarted
    for (;;) {
        auto open = std::find_if(list.begin(), list.end(),
                                 [](const SolutionCell* cell) { return cell->digit == NoDigit; });
        if (open == list.end())
            break;
        SolutionCell* chosen = *open;
        placeDigit(chosen, pickWeightedDigit(allowedDigits(chosen), random));
        // The chosen cell opens a group, and the digits forced by it join the same group.
        grid.choiceStack->startGroup();
        grid.choiceStack->pushInGroup(chosen);

        bool changed;
        do {
            changed = false;
            for (std::size_t i = 0; i < list.size(); ++i) {
                SolutionCell* cell = list[i];
                if (cell->digit != NoDigit)
                    continue;
                const DigitMask allowed = allowedDigits(cell);
                // Leaving with changed false ends propagation, so the outer loop makes a fresh
                // first choice.
                if (allowed == 0 && undos >= BacktracksBeforeRestart) {
                    grid.restartHardCells(list);
                    undos = 0;
                    changed = false;
                    break;
                }
                if (allowed == 0) {
                    grid.undoLastChoice();
                    ++undos;
                    changed = false;
                    // The increment wraps this to 0, so the whole list is rescanned after the
                    // undo. That rescan also covers earlier placements, which is why changed can
                    // be cleared.
                    i = static_cast<std::size_t>(-1);
                } else if (countDigits(allowed) == 1) {
                    placeDigit(cell, nthDigit(allowed, 0));
                    grid.choiceStack->pushInGroup(cell);
                    changed = true;
                }
            }
        } while (changed);
    }
    grid.choiceStack.reset();
}

SolutionGrid buildSolution(const LayoutGrid& layout, RandomSource& random)
{
    PreparedSolution prepared = prepareSolution(layout);
    // Without hard cells the search is skipped, but the completing pass still runs.
    if (!prepared.hardCells.empty())
        fillHardCells(prepared.grid, prepared.hardCells, random);
    completeSolution(prepared.grid, random);
    // A member of a local is not moved implicitly, so without std::move the grid would be copied.
    return std::move(prepared.grid);
}

} // namespace kelvar::literal
