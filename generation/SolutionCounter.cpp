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

// Fitting combinations do all that singles do: a placed digit is in no combination of the open
// cells, and a last open cell's one combination is the rest of the sum.
void settle(CandidateGrid& grid)
{
    for (int field = grid.takePending(); field >= 0 && !grid.failed(); field = grid.takePending())
        grid.fitEachCell(static_cast<std::uint16_t>(field));
}

std::uint8_t digitOf(DigitMask single)
{
    return static_cast<std::uint8_t>(std::countr_zero(static_cast<unsigned>(single)) + 1);
}

// Counts the solutions of one part, branching only on its cells.
class Counter {
public:
    Counter(const std::vector<std::uint8_t>& known, const std::vector<std::uint16_t>& part,
            std::uint32_t budget, std::uint32_t& nodes)
        : known_(known), part_(part), budget_(budget), nodes_(nodes)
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
        for (const std::uint16_t cell : part_) {
            const int choices = digitCount(grid.candidates(cell));
            if (choices > 1 && choices < fewest) {
                fewest = choices;
                branch = cell;
            }
        }
        if (branch < 0)
            return found(grid);
        const auto cell = static_cast<std::uint16_t>(branch);
        const DigitMask options = grid.candidates(cell);
        const DigitMask knownBit =
            (known_[cell] >= 1 && known_[cell] <= 9) ? options & digitBit(known_[cell]) : 0;
        if (knownBit) {
            CandidateGrid child = grid;
            child.restrict(cell, knownBit);
            if (!search(std::move(child)))
                return false;
        }
        for (unsigned d = 1; d <= 9; ++d) {
            const DigitMask bit = digitBit(d);
            if (!(options & bit) || bit == knownBit)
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
    const std::vector<std::uint16_t>& part_; // row-major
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
    std::vector<std::vector<std::uint16_t>> parts;
    std::vector<int> partOf(cells, -1);
    for (std::size_t c = 0; c < cells; ++c) {
        const auto cell = static_cast<std::uint16_t>(c);
        const DigitMask options = root.candidates(cell);
        if (digitCount(options) == 1) {
            digits[c] = digitOf(options);
            continue;
        }
        const std::uint16_t group = groups.root(cell);
        if (partOf[group] < 0) {
            partOf[group] = static_cast<int>(parts.size());
            parts.emplace_back();
        }
        parts[partOf[group]].push_back(cell);
    }
    bool ambiguous = false;
    for (const std::vector<std::uint16_t>& part : parts) {
        Counter counter(known, part, nodeBudget, result.nodes);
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
        for (const std::uint16_t cell : part)
            digits[cell] = digitOf(shown.candidates(cell));
    }
    result.count = ambiguous ? 2 : 1;
    if (ambiguous)
        result.second = std::move(digits);
    return result;
}

} // namespace kelvar
