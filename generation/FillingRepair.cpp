// The repair loop, its digit changes, and the refills around it.
#include "FillingRepair.h"

#include "CellGroups.h"
#include "FieldCombinations.h"
#include "LogicRater.h"
#include "SolutionCounter.h"

#include <algorithm>
#include <array>

namespace kelvar {

namespace {

// An empty mask is not single, so a cell left without candidates by a contradiction counts as
// open, like one with several. Clearing the lowest set bit leaves zero only when a single bit was
// set.
bool single(DigitMask mask)
{
    return mask != 0 && (mask & (mask - 1)) == 0;
}

// A cell's two fields sit at index 0 and 1 of its cellFields entry, so this turns a field's index
// into that of the field crossing it.
int otherAxis(int axis)
{
    return 1 - axis;
}

// Whether field holds digit in a cell other than except.
bool fieldHolds(const PuzzleFields& puzzle, const std::vector<std::uint8_t>& digits, std::uint16_t field,
                std::uint8_t digit, std::uint16_t except)
{
    const PuzzleField& f = puzzle.fields[field];
    for (int i = 0; i < f.length; ++i)
        if (f.cells[i] != except && digits[f.cells[i]] == digit)
            return true;
    return false;
}

// Writes a digit and carries the difference into both fields' sums, so the sums must already match
// the digits. Distinctness is left to the caller, since a swap passes through a state with a
// repeated digit.
void setDigit(PuzzleFields& puzzle, std::vector<std::uint8_t>& digits, std::uint16_t cell, std::uint8_t digit)
{
    // The sums move before the digit is overwritten, because the old digit is what has to be
    // subtracted: a sum of 17 with an 8 becoming a 3 gives 17 - 8 + 3 = 12.
    for (const std::uint16_t field : puzzle.cellFields[cell])
        puzzle.fields[field].sum = static_cast<std::uint8_t>(puzzle.fields[field].sum - digits[cell] + digit);
    digits[cell] = digit;
}

// How many digit sets fit the field if cell held digit instead.
int combinationsWith(const PuzzleFields& puzzle, const std::vector<std::uint8_t>& digits, std::uint16_t field,
                     std::uint16_t cell, std::uint8_t digit)
{
    const PuzzleField& f = puzzle.fields[field];
    // The new sum is only tried out here; neither the field's sum nor the digit changes.
    return static_cast<int>(combinationsOf(f.length, f.sum - digits[cell] + digit).size());
}

// The digits a change replaced, to take it back.
struct Change {
    // Room for the largest change: a group fill notes each cell of a group of at most
    // ClosedGroupCells, and changeCell notes one cell or two. A count of zero means nothing was
    // changed.
    std::array<std::uint16_t, ClosedGroupCells> cells{};
    std::array<std::uint8_t, ClosedGroupCells> digits{};
    int count = 0;

    void note(std::uint16_t cell, std::uint8_t digit)
    {
        cells[count] = cell;
        digits[count++] = digit;
    }
};

// Going through setDigit puts the field sums back along with the digits.
void undo(PuzzleFields& puzzle, std::vector<std::uint8_t>& digits, const Change& change)
{
    for (int i = change.count - 1; i >= 0; --i)
        setDigit(puzzle, digits, change.cells[i], change.digits[i]);
}

// A new digit for cell that keeps both its fields distinct, the one whose sums leave the fewest
// combinations (their product, so one field pinned down counts most); failing that, a swap with a
// cell of one of its fields.
Change changeCell(PuzzleFields& puzzle, std::vector<std::uint8_t>& digits, std::uint16_t cell,
                  RandomSource& random)
{
    Change change;
    const auto& fields = puzzle.cellFields[cell];
    std::array<std::uint8_t, 9> best{};
    int bestCount = 0;
    int bestScore = 0;
    for (std::uint8_t d = 1; d <= 9; ++d) {
        if (d == digits[cell] || fieldHolds(puzzle, digits, fields[0], d, cell) ||
            fieldHolds(puzzle, digits, fields[1], d, cell))
            continue;
        // Fewer combinations mean a tighter clue. A digit leaving 1 and 8 combinations scores 8
        // and beats one leaving 3 and 4, which scores 12, although the latter's total is lower.
        const int score = combinationsWith(puzzle, digits, fields[0], cell, d) *
                          combinationsWith(puzzle, digits, fields[1], cell, d);
        // The test for an empty list comes first, so the initial bestScore of 0 is never taken for
        // a real score. A strictly better digit empties the list, and equal ones then gather in it
        // for the draw.
        if (bestCount == 0 || score < bestScore) {
            bestScore = score;
            bestCount = 0;
        }
        if (score == bestScore)
            best[bestCount++] = d;
    }
    if (bestCount > 0) {
        change.note(cell, digits[cell]);
        setDigit(puzzle, digits, cell, best[random.next() % bestCount]);
        return change;
    }

    // A swap within a field keeps that field's sum; each cell's crossing field must stay distinct.
    std::array<std::uint16_t, 16> partners{};
    int partnerCount = 0;
    for (int axis = 0; axis < 2; ++axis) {
        const PuzzleField& f = puzzle.fields[fields[axis]];
        for (int i = 0; i < f.length; ++i) {
            const std::uint16_t other = f.cells[i];
            if (other == cell)
                continue;
            const int cross = otherAxis(axis);
            // To swap a 4 here with a 7 in the same row, this cell's column must hold no other 7
            // and the partner's column no other 4. The shared row needs no test, as its set of
            // digits stays the same.
            if (!fieldHolds(puzzle, digits, fields[cross], digits[other], cell) &&
                !fieldHolds(puzzle, digits, puzzle.cellFields[other][cross], digits[cell], other))
                partners[partnerCount++] = other;
        }
    }
    // With no new digit and no partner the cell stays as it is. The empty change is harmless to
    // undo, and the step still counts against the budget.
    if (partnerCount == 0)
        return change;
    const std::uint16_t other = partners[random.next() % partnerCount];
    const std::uint8_t mine = digits[cell];
    const std::uint8_t theirs = digits[other];
    change.note(cell, mine);
    change.note(other, theirs);
    // Between these two calls the shared field holds theirs twice and its sum is off by the
    // difference; the second call evens it out. With 4 and 7 in a field of sum 17, the sum goes to
    // 20 and back to 17.
    setDigit(puzzle, digits, cell, theirs);
    setDigit(puzzle, digits, other, mine);
    return change;
}

// Every filling of a small group whose cells keep trading digits, the rest of the puzzle as it
// stands, each field distinct; the one whose sums leave the fewest combinations (their product
// over the fields the group touches) other than the group's own, ties drawn at random.
class ClosedGroupFill {
public:
    // The group must hold at most ClosedGroupCells cells in ascending order: the arrays are sized
    // for that many, and repeats() tells placed cells from later ones by comparing cell numbers.
    ClosedGroupFill(const PuzzleFields& puzzle, std::vector<std::uint8_t>& digits,
                    const std::vector<std::uint16_t>& group)
        : puzzle_(puzzle), digits_(digits), group_(group)
    {
        // A field crossed by several group cells is listed once, so that score() multiplies its
        // combinations in only once.
        for (const std::uint16_t cell : group)
            for (const std::uint16_t field : puzzle.cellFields[cell])
                if (std::find(fields_.begin(), fields_.begin() + fieldCount_, field) ==
                    fields_.begin() + fieldCount_)
                    fields_[fieldCount_++] = field;
        for (std::size_t i = 0; i < group.size(); ++i)
            own_[i] = digits[group[i]];
    }

    // Searches all fillings first, then applies one drawn from the best. The change stays empty
    // when the group has no filling other than its own.
    Change apply(PuzzleFields& puzzle, RandomSource& random)
    {
        place(0);
        Change change;
        // The search wrote digits without touching the sums. The group's own digits must be back
        // before setDigit runs, since it subtracts the current digit from sums that still belong
        // to them.
        for (std::size_t i = 0; i < group_.size(); ++i)
            digits_[group_[i]] = own_[i];
        if (tieCount_ == 0)
            return change;
        const auto& chosen = ties_[random.next() % tieCount_];
        for (std::size_t i = 0; i < group_.size(); ++i) {
            change.note(group_[i], own_[i]);
            setDigit(puzzle, digits_, group_[i], chosen[i]);
        }
        return change;
    }

private:
    using Filling = std::array<std::uint8_t, ClosedGroupCells>;
    // Once this many equal fillings are held, further ones are passed over, so the draw is among
    // the first found in ascending digit order.
    static constexpr int MaxTies = 64;

    // Depth-first over the group in order, dropping a digit as soon as it repeats in either field.
    // Cells further on may still hold old digits or leftovers of an earlier branch; repeats()
    // ignores those.
    void place(std::size_t at)
    {
        if (at == group_.size()) {
            score();
            return;
        }
        const std::uint16_t cell = group_[at];
        const auto& fields = puzzle_.cellFields[cell];
        for (std::uint8_t d = 1; d <= 9; ++d) {
            digits_[cell] = d;
            if (!repeats(fields[0], cell) && !repeats(fields[1], cell))
                place(at + 1);
        }
    }

    // Whether cell's digit is also in another cell of field that is placed: outside the group, or
    // earlier in it.
    bool repeats(std::uint16_t field, std::uint16_t cell) const
    {
        const PuzzleField& f = puzzle_.fields[field];
        for (int i = 0; i < f.length; ++i) {
            const std::uint16_t other = f.cells[i];
            if (other == cell || digits_[other] != digits_[cell])
                continue;
            const auto member = std::find(group_.begin(), group_.end(), other);
            if (member == group_.end() || *member < cell)
                return true;
        }
        return false;
    }

    void score()
    {
        Filling filling{};
        bool own = true;
        for (std::size_t i = 0; i < group_.size(); ++i) {
            filling[i] = digits_[group_[i]];
            own = own && filling[i] == own_[i];
        }
        // Leaving out the present filling ensures that a fill which finds anything really changes
        // the group.
        if (own)
            return;
        std::uint64_t product = 1;
        for (int k = 0; k < fieldCount_; ++k) {
            const PuzzleField& f = puzzle_.fields[fields_[k]];
            // Added up from the digits, because the stored sums still describe the filling from
            // before the search.
            int sum = 0;
            for (int i = 0; i < f.length; ++i)
                sum += digits_[f.cells[i]];
            product *= combinationsOf(f.length, sum).size();
        }
        if (tieCount_ == 0 || product < best_) {
            best_ = product;
            tieCount_ = 0;
        }
        if (product == best_ && tieCount_ < MaxTies)
            ties_[tieCount_++] = filling;
    }

    const PuzzleFields& puzzle_;
    std::vector<std::uint8_t>& digits_;
    const std::vector<std::uint16_t>& group_;
    std::array<std::uint16_t, 2 * ClosedGroupCells> fields_{};
    int fieldCount_ = 0;
    Filling own_{};
    std::array<Filling, MaxTies> ties_{};
    int tieCount_ = 0;
    std::uint64_t best_ = 0; // at most 12 fields of 12 combinations: within 64 bits
};

using Verdict = RepairVerdict;

// Groups marked cells that share a field.
Verdict groupCells(const PuzzleFields& puzzle, const std::vector<std::uint8_t>& marked)
{
    Verdict verdict;
    CellGroups groups(marked.size());
    for (const PuzzleField& field : puzzle.fields) {
        // Joining each marked cell to the previous marked one is enough to connect the whole
        // field: for marked cells 3, 7 and 9, the joins 3-7 and 7-9 put all three in one group.
        // Unmarked cells between them do not break the chain.
        int previous = -1;
        for (int i = 0; i < field.length; ++i) {
            const std::uint16_t cell = field.cells[i];
            if (!marked[cell])
                continue;
            if (previous >= 0)
                groups.join(static_cast<std::uint16_t>(previous), cell);
            previous = cell;
        }
    }
    std::vector<int> groupOf(marked.size(), -1);
    // Scanning the cells upwards keeps each group sorted and orders the groups by lowest cell.
    // Both noteTrade's comparison and ClosedGroupFill depend on the sorted cells.
    for (std::size_t c = 0; c < marked.size(); ++c) {
        if (!marked[c])
            continue;
        ++verdict.cellCount;
        const std::uint16_t root = groups.root(static_cast<std::uint16_t>(c));
        if (groupOf[root] < 0) {
            groupOf[root] = static_cast<int>(verdict.groups.size());
            verdict.groups.emplace_back();
        }
        verdict.groups[groupOf[root]].push_back(static_cast<std::uint16_t>(c));
    }
    return verdict;
}

Verdict openCells(const PuzzleFields& puzzle, const PuzzleRating& rating)
{
    std::vector<std::uint8_t> marked(rating.candidates.size());
    for (std::size_t c = 0; c < marked.size(); ++c)
        marked[c] = !single(rating.candidates[c]);
    return groupCells(puzzle, marked);
}

// Easy and Medium are judged by whether the techniques up to a cap solve the puzzle, the other
// levels by counting solutions. When the puzzle falls short, the groups name the cells that
// stalled or differed.
Verdict judge(const PuzzleFields& puzzle, const std::vector<std::uint8_t>& digits, PuzzleLevel level,
              SolutionCounter& counter)
{
    Verdict verdict;
    if (level == PuzzleLevel::Easy || level == PuzzleLevel::Medium) {
        const PuzzleRating rating =
            ratePuzzle(puzzle, level == PuzzleLevel::Easy ? FittingCombinations : Completions);
        if (!rating.solved)
            return openCells(puzzle, rating);
        verdict.done = true;
        // For Medium a rating of 3 or less is too easy, while 4 and 5 pass; anything beyond
        // Completions was already turned away as unsolved.
        verdict.tooEasy = level == PuzzleLevel::Medium && rating.rating < NakedSubsets;
        return verdict;
    }
    const SolutionCount count = counter.count(puzzle, digits, CounterNodeBudget);
    if (count.decided && count.count == 1) {
        verdict.done = true;
        // The rating runs only for Hard, which must not yield to the techniques up to Completions.
        verdict.tooEasy = level == PuzzleLevel::Hard && ratePuzzle(puzzle, Completions).solved;
        return verdict;
    }
    // Without a decision there is no second solution to compare with, so the cells left open by
    // the cheaper techniques stand in. If those solve everything, no group is left and run() ends
    // with OutOfSteps.
    if (!count.decided)
        return openCells(puzzle, ratePuzzle(puzzle, FittingCombinations));
    std::vector<std::uint8_t> marked(digits.size());
    for (std::size_t c = 0; c < digits.size(); ++c)
        marked[c] = count.second[c] != digits[c];
    return groupCells(puzzle, marked);
}

} // namespace

std::uint32_t repairStepBudget(std::size_t cellCount)
{
    // Small puzzles get the floor of 200 steps: 80 cells give 200, 150 cells give 300.
    return static_cast<std::uint32_t>(std::max<std::size_t>(200, cellCount * 2));
}

FillingRepair::FillingRepair(PuzzleLevel target, std::uint32_t budget, std::uint32_t earlierSteps)
    : level(target), stepBudget(budget), stepsBefore(earlierSteps)
{
}

RepairResult FillingRepair::run(PuzzleFields& puzzle, std::vector<std::uint8_t>& digits, RandomSource& random,
                                const RepairProgress& progress)
{
    // The rater's levels follow the techniques' dead ends, keeping a change only when it leaves
    // no more cells open; the others follow the counter's second solution.
    const bool rated = level == PuzzleLevel::Easy || level == PuzzleLevel::Medium;
    if (!started) {
        started = true;
        // The sums are built once from the digits and from then on only adjusted by setDigit, so
        // the first verdict and every later one rest on this call.
        sumFields(puzzle, digits);
        verdict = judge(puzzle, digits, level, counter);
    }
    for (;; ++step) {
        // The checks below were passed before the pause. Skipping them once keeps a resumed run
        // from making the same report again without getting any further.
        if (paused) {
            paused = false;
        } else {
            // Tested before the budget, so a puzzle finished by the very last step still counts as
            // done.
            if (verdict.done)
                return {verdict.tooEasy ? RepairEnd::TooEasy : RepairEnd::Done, step};
            if (step == stepBudget || verdict.groups.empty())
                return {RepairEnd::OutOfSteps, step};
            // With 600 earlier steps the reports come at steps 400, 1400 and so on. Step 0 is left
            // out because the attempt before may already have reported that total.
            if (step > 0 && (stepsBefore + step) % StepsPerReport == 0 && progress && !progress()) {
                paused = true;
                return {RepairEnd::Stopped, step};
            }
        }
        // One change in each group: the groups are apart, so each can be mended at once. Where the
        // techniques stall, one cell in two of a group changes too: a single change a step
        // crawls through a wide dead end. Easy's groups are wide and not traded among.
        const bool trading = level != PuzzleLevel::Easy;
        // Zero marks a group that is not counted: one too large, or any group at Easy. Counting
        // comes before any change, so giving up here leaves digits and sums in agreement.
        std::vector<int> named(verdict.groups.size(), 0);
        for (std::size_t g = 0; g < named.size(); ++g)
            if (trading && verdict.groups[g].size() <= ClosedGroupCells &&
                (named[g] = noteTrade(verdict.groups[g])) > TradesBeforeFill + TradesAfterFill)
                return {RepairEnd::OutOfSteps, step};
        std::vector<Change> changes;
        for (std::size_t g = 0; g < named.size(); ++g) {
            const std::vector<std::uint16_t>& group = verdict.groups[g];
            // Only the fifth naming fills the group. Namings 6 to 15 go back to ordinary changes,
            // and the sixteenth ends the attempt.
            if (named[g] == TradesBeforeFill) {
                changes.push_back(ClosedGroupFill(puzzle, digits, group).apply(puzzle, random));
                continue;
            }
            // A rated group of 5 cells gets 1 + 5 / 2 = 3 changes, an unrated one a single change.
            // Cells are drawn afresh each time, so the same one may come up twice.
            for (std::size_t more = rated ? group.size() / 2 : 0, c = 0; c <= more; ++c)
                changes.push_back(changeCell(puzzle, digits, group[random.next() % group.size()], random));
        }
        Verdict next = judge(puzzle, digits, level, counter);
        // An equal number of open cells is accepted, which lets the repair move sideways. A solved
        // but too easy puzzle counts as worse, so at Medium only the first verdict can end in
        // TooEasy.
        const bool worse = next.done ? next.tooEasy : next.cellCount > verdict.cellCount;
        if (rated && worse) {
            // Newest first, since a cell may have been changed more than once in this step and
            // must end with its oldest digit. The old verdict stays valid for the restored digits,
            // and its groups are counted again next time.
            for (auto change = changes.rbegin(); change != changes.rend(); ++change)
                undo(puzzle, digits, *change);
        } else {
            verdict = std::move(next);
        }
    }
}

int FillingRepair::noteTrade(const std::vector<std::uint16_t>& group)
{
    // Only exactly the same cells count as the same group; one cell more or less starts its own
    // tally. The namings need not follow one another.
    for (auto& [cells, times] : trades)
        if (cells == group)
            return ++times;
    trades.emplace_back(group, 1);
    return 1;
}

RepairResult repairFilling(PuzzleFields& puzzle, std::vector<std::uint8_t>& digits, PuzzleLevel level,
                           RandomSource& random, const RepairProgress& progress, std::uint32_t stepBudget,
                           std::uint32_t stepsBefore)
{
    return FillingRepair(level, stepBudget, stepsBefore).run(puzzle, digits, random, progress);
}

bool hasSwappableNinePair(const PuzzleFields& puzzle)
{
    // Aligned fields cross the same fields in the same order.
    std::vector<std::array<std::uint16_t, 9>> crossings;
    for (std::size_t f = 0; f < puzzle.fields.size(); ++f) {
        const PuzzleField& field = puzzle.fields[f];
        if (field.length != 9)
            continue;
        // The first cell tells which way the field runs: the field is either entry 0 or entry 1 of
        // that cell's pair, and the other entry is the crossing field.
        const int axis = puzzle.cellFields[field.cells[0]][0] == f ? 0 : 1;
        std::array<std::uint16_t, 9> crossing{};
        for (int i = 0; i < 9; ++i)
            crossing[i] = puzzle.cellFields[field.cells[i]][otherAxis(axis)];
        if (std::find(crossings.begin(), crossings.end(), crossing) != crossings.end())
            return true;
        crossings.push_back(crossing);
    }
    return false;
}

LevelFilling::LevelFilling(const LayoutGrid& pattern, PuzzleLevel target) : layout(pattern), level(target) {}

bool LevelFilling::startAttempt(RandomSource& random)
{
    if (!started) {
        started = true;
        grid.emplace(buildSolution(layout, random));
        // Any takes the plain filling as it is, before the swappable pair check and without a
        // repair, so made keeps its default outcome and a changed count of 0.
        if (level == PuzzleLevel::Any) {
            made.solution = std::move(grid);
            return false;
        }
        puzzle = fieldsOf(*grid);
        // This depends on the layout alone, so one check before the first attempt settles it for
        // all fillings.
        if (hasSwappableNinePair(puzzle)) {
            made.outcome = LevelOutcome::GivenUp;
            made.swappableRows = true;
            return false;
        }
        for (const LayoutCell& cell : layout.cells)
            ++(cell.kind == LayoutDigit ? digitCount : blockCount);
        // The first filling is kept as the yardstick for the changed count, even when a later
        // attempt succeeds.
        plain = digitsOf(*grid, puzzle);
        budget = repairStepBudget(plain.size());
    } else if (spent >= budgetsPerLayout(level) * budget) {
        made.outcome = LevelOutcome::GivenUp;
        return false;
    } else {
        // The fields in puzzle are reused, as the layout is the same; their sums are rebuilt from
        // the new digits when the new repair starts.
        grid.emplace(buildSolution(layout, random));
    }
    digits = digitsOf(*grid, puzzle);
    // Reports follow the steps really made, so made.steps is passed on rather than spent, which is
    // rounded up for short attempts.
    repair.emplace(level, budget, made.steps);
    return true;
}

LevelOutcome LevelFilling::run(RandomSource& random, const ProgressCallback& progress)
{
    const RepairProgress report = [&] { return !progress || progress(digitCount, blockCount); };
    for (;;) {
        // A repair still held here was paused, and it goes on instead of a new attempt starting.
        if (!repair && !startAttempt(random))
            return made.outcome;
        const RepairResult result = repair->run(puzzle, digits, random, report);
        // Nothing is added to the totals on a pause: the repair keeps its own count, and its final
        // result covers the steps before and after.
        if (result.end == RepairEnd::Stopped)
            return LevelOutcome::Stopped;
        repair.reset();
        made.steps += result.steps;
        // With a budget of 200, an attempt that ends after 3 steps is charged 25. Four budgets
        // therefore allow at most 32 attempts.
        spent += std::max(result.steps, budget / AttemptsPerBudget);
        // Running out of steps and coming out too easy are treated alike: the next round fills the
        // layout anew.
        if (result.end != RepairEnd::Done)
            continue;
        applyDigits(*grid, puzzle, digits);
        for (std::size_t c = 0; c < digits.size(); ++c)
            made.changed = static_cast<std::uint16_t>(made.changed + (digits[c] != plain[c]));
        made.solution = std::move(grid);
        return LevelOutcome::Made;
    }
}

LeveledSolution buildSolutionAtLevel(const LayoutGrid& layout, PuzzleLevel level, RandomSource& random,
                                     const ProgressCallback& progress)
{
    LevelFilling filling(layout, level);
    // The filling and its paused repair end with this call, so a stop returns an empty result that
    // cannot be taken up again.
    if (filling.run(random, progress) == LevelOutcome::Stopped)
        return {LevelOutcome::Stopped, std::nullopt, 0, false, 0};
    return std::move(filling.result());
}

} // namespace kelvar
