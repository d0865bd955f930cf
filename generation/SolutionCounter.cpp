// A depth-first count over copies of the candidate grid; see SolutionCounter.h.
#include "SolutionCounter.h"

#include "FieldCombinations.h"
#include "FieldDeductions.h"

#include <bit>

namespace kelvar {

namespace {

class Counter {
public:
    Counter(const std::vector<std::uint8_t>& known, std::uint32_t budget) : known_(known), budget_(budget) {}

    // False once the count is settled or the budget spent: the search ends.
    bool search(CandidateGrid grid)
    {
        if (++result.nodes > budget_) {
            result.decided = false;
            return false;
        }
        settle(grid);
        if (grid.failed())
            return true;
        int branch = -1;
        int fewest = 10;
        for (std::size_t cell = 0; cell < known_.size(); ++cell) {
            const int count = digitCount(grid.candidates(static_cast<std::uint16_t>(cell)));
            if (count > 1 && count < fewest) {
                fewest = count;
                branch = static_cast<int>(cell);
            }
        }
        if (branch < 0)
            return found(grid);
        const auto cell = static_cast<std::uint16_t>(branch);
        const DigitMask options = grid.candidates(cell);
        const DigitMask first = (known_[cell] >= 1 && known_[cell] <= 9) ? options & digitBit(known_[cell]) : 0;
        if (first) {
            CandidateGrid child = grid;
            child.restrict(cell, first);
            if (!search(std::move(child)))
                return false;
        }
        for (unsigned d = 1; d <= 9; ++d) {
            const DigitMask bit = digitBit(d);
            if (!(options & bit) || bit == first)
                continue;
            CandidateGrid child = grid;
            child.restrict(cell, bit);
            if (!search(std::move(child)))
                return false;
        }
        return true;
    }

    SolutionCount result;

private:
    static void settle(CandidateGrid& grid)
    {
        for (int field = grid.takePending(); field >= 0 && !grid.failed(); field = grid.takePending()) {
            grid.apply(Singles, static_cast<std::uint16_t>(field));
            grid.apply(FittingCombinations, static_cast<std::uint16_t>(field));
        }
    }

    bool found(const CandidateGrid& grid)
    {
        if (++result.count < 2)
            return true;
        result.second.resize(known_.size());
        for (std::size_t cell = 0; cell < known_.size(); ++cell)
            result.second[cell] = static_cast<std::uint8_t>(
                std::countr_zero(static_cast<unsigned>(grid.candidates(static_cast<std::uint16_t>(cell)))) + 1);
        return false;
    }

    const std::vector<std::uint8_t>& known_;
    std::uint32_t budget_;
};

} // namespace

SolutionCount countSolutions(const PuzzleFields& puzzle, const std::vector<std::uint8_t>& known,
                             std::uint32_t nodeBudget)
{
    Counter counter(known, nodeBudget);
    counter.search(CandidateGrid(puzzle));
    return counter.result;
}

} // namespace kelvar
