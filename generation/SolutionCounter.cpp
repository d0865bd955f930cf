// A depth-first count over copies of the candidate grid; see SolutionCounter.h.
#include "SolutionCounter.h"

#include "CellGroups.h"
#include "FieldCombinations.h"
#include "FieldDeductions.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace kelvar {

namespace {

void settle(CandidateGrid& grid)
{
    for (int field = grid.takePending(); field >= 0 && !grid.failed(); field = grid.takePending()) {
        grid.apply(Singles, static_cast<std::uint16_t>(field));
        grid.apply(FittingCombinations, static_cast<std::uint16_t>(field));
    }
}

std::uint8_t digitOf(DigitMask single) { return static_cast<std::uint8_t>(std::countr_zero(static_cast<unsigned>(single)) + 1); }

// Counts the solutions of one part, branching only on its cells.
class Counter {
public:
    Counter(const std::vector<std::uint8_t>& known, const std::vector<std::uint8_t>& inPart, std::uint32_t budget,
            std::uint32_t& nodes)
        : known_(known), inPart_(inPart), budget_(budget), nodes_(nodes)
    {
    }

    // False once the count is settled or the budget spent: the search ends.
    bool search(CandidateGrid grid)
    {
        if (++nodes_ > budget_) {
            decided = false;
            return false;
        }
        settle(grid);
        if (grid.failed())
            return true;
        int branch = -1;
        int fewest = 10;
        for (std::size_t cell = 0; cell < known_.size(); ++cell) {
            if (!inPart_[cell])
                continue;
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

    std::uint8_t count = 0;
    bool decided = true;
    std::optional<CandidateGrid> first;
    std::optional<CandidateGrid> second;

private:
    bool found(const CandidateGrid& grid)
    {
        (++count < 2 ? first : second) = grid;
        return count < 2;
    }

    const std::vector<std::uint8_t>& known_;
    const std::vector<std::uint8_t>& inPart_;
    std::uint32_t budget_;
    std::uint32_t& nodes_;
};

} // namespace

SolutionCount countSolutions(const PuzzleFields& puzzle, const std::vector<std::uint8_t>& known,
                             std::uint32_t nodeBudget)
{
    SolutionCount result;
    CandidateGrid root(puzzle);
    settle(root);
    result.nodes = 1;
    if (root.failed())
        return result;

    const std::size_t cells = puzzle.cellCount();
    CellGroups groups(cells);
    for (const PuzzleField& field : puzzle.fields) {
        int previous = -1;
        for (int i = 0; i < field.length; ++i) {
            const std::uint16_t cell = field.cells[i];
            if (digitCount(root.candidates(cell)) < 2)
                continue;
            if (previous >= 0)
                groups.join(static_cast<std::uint16_t>(previous), cell);
            previous = cell;
        }
    }

    // The parts are independent: a second solution of each combines with the first of the rest.
    std::vector<std::uint8_t> digits(cells, 0);
    std::vector<std::uint8_t> inPart(cells, 0);
    bool ambiguous = false;
    for (std::size_t c = 0; c < cells; ++c) {
        const auto cell = static_cast<std::uint16_t>(c);
        const DigitMask options = root.candidates(cell);
        if (digitCount(options) == 1) {
            digits[c] = digitOf(options);
            continue;
        }
        if (groups.root(cell) != cell)
            continue;
        for (std::size_t other = c; other < cells; ++other)
            inPart[other] = digitCount(root.candidates(static_cast<std::uint16_t>(other))) > 1 &&
                            groups.root(static_cast<std::uint16_t>(other)) == cell;
        Counter counter(known, inPart, nodeBudget, result.nodes);
        counter.search(root);
        if (!counter.decided) {
            result.decided = false;
            result.count = 2;
            return result;
        }
        if (counter.count == 0)
            return result;
        ambiguous |= counter.count == 2;
        const CandidateGrid& shown = counter.count == 2 ? *counter.second : *counter.first;
        for (std::size_t other = c; other < cells; ++other)
            if (inPart[other])
                digits[other] = digitOf(shown.candidates(static_cast<std::uint16_t>(other)));
        std::fill(inPart.begin(), inPart.end(), 0);
    }
    result.count = ambiguous ? 2 : 1;
    if (ambiguous)
        result.second = std::move(digits);
    return result;
}

} // namespace kelvar
