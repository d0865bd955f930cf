// Counts a puzzle's solutions up to two, by propagation within fields and branching on the cell
// of fewest candidates, with a budget of search nodes.
#pragma once

#include "CellGroups.h"
#include "FieldDeductions.h"
#include "PuzzleFields.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace kelvar {

struct SolutionCount {
    std::uint8_t count = 0; // 0, 1, or 2 for two or more
    bool decided = true;    // false when the node budget ran out before the count was known
    // With count 2: a solution that, in every independent part of the puzzle with more than one,
    // takes one other than the first found there.
    std::vector<std::uint8_t> second;
    std::uint32_t nodes = 0;
};

// Counts one puzzle after another, keeping its storage, and remembers each independent part of
// the last count with its answer: a part that comes again unchanged (its cells' candidates and
// known digits, its fields' sums and their other cells' candidates) is not searched again, which
// is what a repair that changes a few digits at a time asks for. The answers are those a fresh
// count gives, node counts included.
class SolutionCounter {
public:
    // known: a digit per cell tried first at every branch (a filling believed to solve the
    // puzzle), so the first solution found is that filling when it does.
    SolutionCount count(const PuzzleFields& puzzle, const std::vector<std::uint8_t>& known,
                        std::uint32_t nodeBudget);

private:
    struct Part {
        std::vector<std::uint16_t> signature;
        std::uint8_t count = 0; // 1 or 2
        std::uint32_t nodes = 0;
        std::vector<std::uint8_t> shown; // per cell of the part: its digit in the solution shown
    };

    // False once the part's count is settled or the budget spent.
    bool search(std::size_t depth);
    CandidateGrid& grid(std::size_t depth);
    void sign(const PuzzleFields& puzzle, const std::vector<std::uint8_t>& known);
    // The last count's part with this signature, to be taken over.
    Part* remembered();

    // The search's grids by depth; a deque keeps them in place as it grows.
    std::deque<CandidateGrid> grids_;
    CellGroups groups_{0};
    std::vector<int> partOf_;
    std::vector<std::vector<std::uint16_t>> parts_;
    std::vector<std::uint8_t> digits_; // per cell: its digit in the solution shown
    std::vector<std::uint32_t> fieldMarks_;
    std::uint32_t mark_ = 0;
    std::vector<std::uint16_t> signature_;
    std::vector<Part> last_;
    std::vector<Part> current_;

    // The part being searched.
    const std::vector<std::uint8_t>* known_ = nullptr;
    const std::vector<std::uint16_t>* part_ = nullptr;
    std::uint32_t budget_ = 0;
    std::uint32_t nodes_ = 0;
    std::uint8_t found_ = 0;
    bool decided_ = true;
    std::vector<std::uint8_t> shown_;
};

// One count with storage of its own.
SolutionCount countSolutions(const PuzzleFields& puzzle, const std::vector<std::uint8_t>& known,
                             std::uint32_t nodeBudget);

} // namespace kelvar
