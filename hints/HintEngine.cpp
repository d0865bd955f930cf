// The hint engine: the rater's techniques run one field at a time on the player's board, with
// who removed each candidate kept for the words of the step that places a digit.
#include "HintEngine.h"

#include "generation/FieldCombinations.h"
#include "generation/SolutionCounter.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kelvar {

namespace {

// Enough for any puzzle the program makes; an undecided count says nothing of several solutions.
constexpr std::uint32_t CountNodeBudget = 1000000;

bool single(DigitMask mask)
{
    // Clearing the lowest set bit leaves nothing exactly when there was one bit; the empty mask
    // would pass that test too, so it is ruled out first.
    return mask != 0 && (mask & (mask - 1)) == 0;
}

// The mask must not be empty, or the loop finds no bit to stop at. With several digits the lowest
// is returned.
unsigned digitOf(DigitMask mask)
{
    unsigned d = 1;
    while (!(mask & digitBit(d)))
        ++d;
    return d;
}

// Who took a candidate away: a field by a technique, or the player's marks (field -1).
struct Removal {
    // The default doubles as the record for the player's marks: a candidate missing from the
    // start, which no step has recorded, is put down to them.
    std::int16_t field = -1;
    Technique technique = Singles;
};

// The grid has already taken the step when this is returned, so before is the one place where the
// field's old candidates survive.
struct FoundStep {
    Technique technique = Singles;
    int field = -1;                    // none for a trial
    std::array<DigitMask, 9> before{}; // the field's cells, or the trial's cell first
    std::uint16_t trialCell = 0;
    unsigned trialDigit = 0;
};

// A field's cells as they stood before a step: the digits already decided, and the open rest.
struct OpenPart {
    // Only the first count entries of cells and domains are filled, and the two run in parallel.
    DigitMask placed = 0;
    int remaining = 0;
    int count = 0;
    std::array<std::uint16_t, 9> cells{};
    std::array<DigitMask, 9> domains{};
};

OpenPart openPart(const PuzzleField& field, const std::array<DigitMask, 9>& before)
{
    OpenPart open;
    // In a field of sum 16 over three cells where 7 is decided, placed holds 7, remaining is 9 and
    // count is 2.
    open.remaining = field.sum;
    for (int i = 0; i < field.length; ++i)
        if (single(before[i])) {
            open.placed |= before[i];
            open.remaining -= static_cast<int>(digitOf(before[i]));
        } else {
            open.cells[open.count] = field.cells[i];
            open.domains[open.count++] = before[i];
        }
    return open;
}

// The field's combinations that avoid its placed digits, and with fitting only those its open
// cells can take one each.
std::vector<DigitMask> combinationsLeft(const OpenPart& open, bool fitting)
{
    // Only combinations of the open cells are asked for, with the sum that is left. One that
    // repeats a placed digit is dropped here, as the size and sum alone do not rule it out.
    std::vector<DigitMask> left;
    for (const DigitMask combination : combinationsOf(open.count, open.remaining))
        if (!(combination & open.placed) &&
            (!fitting || takeOneEach(open.domains.data(), open.count, combination)))
            left.push_back(combination);
    return left;
}

std::string combinationsText(const std::vector<DigitMask>& combinations)
{
    DigitMask all = 0;
    for (const DigitMask c : combinations)
        all |= c;
    // More than four combinations would make the sentence too long to follow, so only the digits
    // that occur in them are named.
    if (combinations.size() > 4)
        return "be made only of " + digitList(all);
    std::string text = "only be ";
    for (std::size_t i = 0; i < combinations.size(); ++i)
        text += (i == 0 ? "" : i + 1 == combinations.size() ? " or " : ", ") + digitSum(combinations[i]);
    return text;
}

// Runs the field techniques to a stop; false on a contradiction.
bool settle(CandidateGrid& grid)
{
    // Applies the techniques up to Completions, the strongest a trial may lean on. True means only
    // that no contradiction turned up, not that the grid has a solution.
    for (int f = grid.takePending(); f >= 0 && !grid.failed(); f = grid.takePending())
        for (int t = Singles; t <= Completions && !grid.failed(); ++t)
            grid.apply(static_cast<Technique>(t), static_cast<std::uint16_t>(f));
    return !grid.failed();
}

// Keeps one candidate grid and moves it forward step by step. find changes the grid, describe puts
// the change into words, and record notes who removed what, so that a later step can name its
// reasons. The puzzle, the names and the start masks are held by reference and must outlive the
// object.
class Deduction {
public:
    Deduction(const PuzzleFields& puzzle, const std::vector<DigitMask>& start, const HintNames& names)
        : puzzle_(puzzle), names_(names), grid_(puzzle), removals_(puzzle.cellCount()), start_(start)
    {
        // NotSeen makes each technique look at each field at least once.
        for (auto& seen : seen_)
            seen.assign(puzzle.fields.size(), NotSeen);
        for (std::size_t c = 0; c < start.size(); ++c)
            grid_.restrict(static_cast<std::uint16_t>(c), start[c]);
    }

    // The next step that places a digit or removes one of visible; none when the techniques stop.
    std::optional<Hint> progress(const std::vector<DigitMask>& visible)
    {
        // A cell with a single mark left needs no deduction, so it is answered before any
        // technique runs.
        for (std::size_t c = 0; c < start_.size(); ++c)
            if (visible[c] && single(visible[c]))
                return lastMark(static_cast<std::uint16_t>(c));
        // The step shown may rest on earlier ones the player was not told about, so the hint
        // carries the hardest technique of them all.
        Technique hardest = Singles;
        while (!grid_.failed()) {
            const std::optional<FoundStep> step = find();
            if (!step)
                return std::nullopt;
            Hint hint = describe(*step);
            // A placed digit always shows. A removal shows only if the player has that digit
            // marked in that cell; otherwise following it would change nothing on the board.
            bool shows = false;
            for (const CellDecision& d : hint.decided)
                shows |= d.digit != 0 || (d.removed & visible[d.cell]) != 0;
            hardest = std::max(hardest, hint.technique);
            if (shows) {
                hint.technique = hardest;
                return hint;
            }
            // Beyond the combinations the player cannot follow removals unseen: marks show them.
            if (hint.technique >= NakedSubsets)
                return fillMarks(*step, hint, visible);
            // Recorded only after describe, so a step's reasons come from the steps before it. A
            // step that is shown ends the work and needs no record.
            record(hint);
        }
        return std::nullopt;
    }

private:
    static constexpr std::uint32_t NotSeen = 0xFFFFFFFFu;

    Hint lastMark(std::uint16_t cell) const
    {
        Hint hint;
        hint.technique = Singles;
        hint.cells = {cell};
        const unsigned d = digitOf(start_[cell]);
        // Nothing is listed as removed, since the player's marks leave out the other digits
        // already.
        hint.decided = {{cell, static_cast<std::uint8_t>(d), 0}};
        hint.text = names_.cell(cell) + " has only the mark " + std::to_string(d) + " left, so it is " +
                    std::to_string(d);
        return hint;
    }

    // The candidates as they stood before the step, as marks on every empty cell without any.
    Hint fillMarks(const FoundStep& step, const Hint& unseen, const std::vector<DigitMask>& visible) const
    {
        // The grid has taken the step already, so its field is put back from step.before. The
        // marks then show where the deduction starts and do not give away its result. A trial
        // never gets here, as it always places a digit and so shows.
        std::vector<DigitMask> before(start_.size());
        for (std::size_t c = 0; c < before.size(); ++c)
            before[c] = grid_.candidates(static_cast<std::uint16_t>(c));
        const PuzzleField& pf = puzzle_.fields[static_cast<std::size_t>(step.field)];
        for (int i = 0; i < pf.length; ++i)
            before[pf.cells[i]] = step.before[i];
        Hint hint;
        hint.kind = HintKind::FillMarks;
        hint.technique = unseen.technique;
        hint.fields = unseen.fields;
        // Cells with an entry or with marks of their own are left out. The removed mask is the
        // complement of the candidates: for 1 and 3 (mask 5) it is 506, and follow turns 511
        // without 506 back into 5.
        for (std::size_t c = 0; c < before.size(); ++c)
            if (!single(start_[c]) && !visible[c])
                hint.decided.push_back(
                    {static_cast<std::uint16_t>(c), 0, static_cast<DigitMask>(AllDigits & ~before[c])});
        std::string name = techniqueName(unseen.technique);
        // The name now stands inside a sentence. The arithmetic expects a first letter from A to
        // Z.
        name[0] = static_cast<char>(name[0] - 'A' + 'a');
        hint.text = "the next deduction, by " + name +
                    ", works on candidates you have not marked: Fill In All Marks shows them";
        return hint;
    }

    // The easiest technique goes over all fields before a harder one is tried, and each call
    // starts again from Singles, so a step is never harder than it has to be.
    std::optional<FoundStep> find()
    {
        for (int t = Singles; t <= Completions; ++t) {
            auto& seen = seen_[t - 1];
            for (std::size_t f = 0; f < seen.size(); ++f) {
                const auto field = static_cast<std::uint16_t>(f);
                // This technique found nothing here before, and the field has not changed since,
                // so it would find nothing now.
                if (seen[f] == grid_.version(field))
                    continue;
                FoundStep step;
                step.technique = static_cast<Technique>(t);
                step.field = field;
                const PuzzleField& pf = puzzle_.fields[f];
                for (int i = 0; i < pf.length; ++i)
                    step.before[i] = grid_.candidates(pf.cells[i]);
                if (grid_.apply(step.technique, field))
                    return step;
                // Noted only when the technique brought nothing. A field that gave a step is
                // looked at again on the next call.
                seen[f] = grid_.version(field);
            }
        }
        return trial();
    }

    // The first cell of two candidates, row-major, where one of them leads to a contradiction.
    std::optional<FoundStep> trial()
    {
        // Runs only when no field technique moves any more. Just cells of two candidates are
        // tried, because refuting one digit then places the other.
        for (std::size_t c = 0; c < start_.size(); ++c) {
            const auto cell = static_cast<std::uint16_t>(c);
            const DigitMask options = grid_.candidates(cell);
            if (digitCount(options) != 2)
                continue;
            for (unsigned d = 1; d <= 9; ++d) {
                if (!(options & digitBit(d)))
                    continue;
                // The assumption is followed on a copy, so the real grid keeps none of its
                // consequences.
                CandidateGrid assumed = grid_;
                assumed.restrict(cell, digitBit(d));
                // No contradiction proves nothing about the digit; the cell's other digit or the
                // next cell is tried.
                if (settle(assumed))
                    continue;
                FoundStep step;
                step.technique = Trial;
                step.before[0] = options;
                step.trialCell = cell;
                step.trialDigit = d;
                // With candidates 3 and 7 and 3 refuted, the cell is left with 7. Only this
                // removal reaches the real grid.
                grid_.restrict(cell, static_cast<DigitMask>(~digitBit(d)));
                return step;
            }
        }
        return std::nullopt;
    }

    void record(const Hint& hint)
    {
        // describe keeps the step's own field first in the list, ahead of the fields that only
        // gave reasons.
        const auto field = static_cast<std::int16_t>(hint.fields.empty() ? -1 : hint.fields[0]);
        for (const CellDecision& d : hint.decided)
            for (unsigned digit = 1; digit <= 9; ++digit)
                if (d.removed & digitBit(digit))
                    removals_[d.cell][digit - 1] = {field, hint.technique};
    }

    // Compares the grid after the step with step.before, so it must run before the grid changes
    // again.
    Hint describe(const FoundStep& step) const
    {
        Hint hint;
        hint.technique = step.technique;
        if (step.technique == Trial) {
            const std::uint16_t cell = step.trialCell;
            const DigitMask left = grid_.candidates(cell);
            hint.cells = {cell};
            hint.decided = {{cell, static_cast<std::uint8_t>(digitOf(left)), digitBit(step.trialDigit)}};
            hint.text = "if " + names_.cell(cell) + " were " + std::to_string(step.trialDigit) +
                        ", the techniques up to Completions would meet a contradiction, so " +
                        names_.cell(cell) + " is " + std::to_string(digitOf(left));
            return hint;
        }
        const auto field = static_cast<std::uint16_t>(step.field);
        const PuzzleField& pf = puzzle_.fields[field];
        hint.fields = {field};
        for (int i = 0; i < pf.length; ++i) {
            // Every cell of the field belongs to the proof, but only those that lost a candidate
            // are listed as decided.
            hint.cells.push_back(pf.cells[i]);
            const DigitMask after = grid_.candidates(pf.cells[i]);
            const DigitMask removed = step.before[i] & static_cast<DigitMask>(~after);
            if (!removed)
                continue;
            // Going from 4 and 6 to 6 alone places the digit; going from 4, 6 and 8 to 4 and 6 is
            // only a removal.
            const bool placed = single(after) && !single(step.before[i]);
            hint.decided.push_back(
                {pf.cells[i], static_cast<std::uint8_t>(placed ? digitOf(after) : 0), removed});
        }
        const OpenPart open = openPart(pf, step.before);
        const std::string name = names_.field(field);
        std::string fact;
        // While this stays empty, no reasons from other fields are added to the sentence.
        DigitMask allowed = 0; // the digits the fact leaves the field's open cells
        switch (step.technique) {
        case Singles:
            // With one open cell the sum decides, so the placed digits are shown as a sum. With
            // more, the step only takes the placed digits away from the others.
            fact = open.count == 1
                       ? name + " has " + digitSum(open.placed) + " already, and its last cell takes the rest"
                       : name + " already has " + digitList(open.placed, "and");
            break;
        case Combinations:
        case FittingCombinations: {
            // Rebuilt from the candidates before the step, so the words show what the step worked
            // with. The union of these combinations is what the open cells could still hold.
            const std::vector<DigitMask> left = combinationsLeft(open, step.technique == FittingCombinations);
            for (const DigitMask c : left)
                allowed |= c;
            // Once digits are placed, the player has to think of the rest: a field of 16 in three
            // cells with a 7 is spoken of as 9 in 2.
            const std::string sum = open.placed ? name + " has " + digitList(open.placed, "and") +
                                                      " already; " + std::to_string(open.remaining) + " in " +
                                                      std::to_string(open.count)
                                                : name;
            fact = step.technique == Combinations
                       ? sum + " can " + combinationsText(left)
                       : sum + " with its cells' candidates can " + combinationsText(left);
            // A digit every combination needs, and one cell for it: the cell's other digits do not matter.
            if (const std::optional<std::string> hidden = hiddenSingle(hint, open, left)) {
                // The new sentence explains the placement by itself, so allowed is emptied to keep
                // the reasons out.
                fact = *hidden;
                allowed = 0;
            }
            break;
        }
        case NakedSubsets:
            fact = nakedSubset(open, hint);
            break;
        default:
            fact = "every way to fill " + name + " from its cells' candidates agrees";
            break;
        }
        std::string outcome;
        std::string reasons;
        for (const CellDecision& d : hint.decided) {
            if (!d.digit)
                continue;
            outcome +=
                (outcome.empty() ? "" : " and ") + names_.cell(d.cell) + " is " + std::to_string(d.digit);
            // Each other digit that the combinations allow would leave the player asking why the
            // cell cannot take it, so those digits are passed on to be explained.
            if (allowed)
                reasons +=
                    reasonsFor(hint, d.cell, step, allowed & static_cast<DigitMask>(~digitBit(d.digit)));
            else if (step.technique == Singles && open.count > 1)
                reasons += "; " + names_.cell(d.cell) + " had only " +
                           digitList(static_cast<DigitMask>(d.removed | digitBit(d.digit)), "and") + " left";
        }
        // Removals are put into words only when the step placed nothing; beside a placed digit
        // they stay in decided.
        if (outcome.empty())
            outcome = removalsText(hint.decided);
        hint.text = fact + reasons + ", so " + outcome;
        // The step's field first, then each field that gave a reason once.
        std::sort(hint.fields.begin() + 1, hint.fields.end());
        // unique drops only neighbours, hence the sort before it; the line after removes later
        // copies of the step's own field. Fields 5, 9, 5, 2, 9 become 5, 2, 5, 9, 9 by sorting,
        // then 5, 2, 5, 9 and at last 5, 2, 9.
        hint.fields.erase(std::unique(hint.fields.begin(), hint.fields.end()), hint.fields.end());
        hint.fields.erase(std::remove(hint.fields.begin() + 1, hint.fields.end(), field), hint.fields.end());
        return hint;
    }

    // "r1c2 and r1c3 cannot be 4; r1c5 cannot be 4 or 8": cells in a row that lose the same
    // digits named together.
    std::string removalsText(const std::vector<CellDecision>& decided) const
    {
        std::string text;
        for (std::size_t i = 0; i < decided.size();) {
            std::size_t end = i + 1;
            // Only cells next to each other in the list are grouped, so the text keeps the field's
            // order and the same digits may be named twice.
            while (end < decided.size() && decided[end].removed == decided[i].removed)
                ++end;
            text += text.empty() ? "" : "; ";
            for (std::size_t k = i; k < end; ++k)
                text += (k == i ? "" : k + 1 == end ? " and " : ", ") + names_.cell(decided[k].cell);
            text += " cannot be " + digitList(decided[i].removed);
            i = end;
        }
        return text;
    }

    // With a fitting step that placed a digit every combination needs where no other open cell
    // can take it: the words for that.
    std::optional<std::string> hiddenSingle(const Hint& hint, const OpenPart& open,
                                            const std::vector<DigitMask>& left) const
    {
        if (hint.technique != FittingCombinations)
            return std::nullopt;
        // A digit is needed when it is in all combinations left: for 1+2+6 and 1+3+5 that is 1
        // alone.
        DigitMask needed = AllDigits;
        for (const DigitMask c : left)
            needed &= c;
        for (const CellDecision& d : hint.decided) {
            if (!d.digit || !(needed & digitBit(d.digit)))
                continue;
            bool alone = true;
            // The digit must be gone from each other open cell; if one can still take it, the
            // plain combination text is used instead.
            for (int i = 0; i < open.count; ++i)
                alone &= open.cells[i] == d.cell || !(grid_.candidates(open.cells[i]) & digitBit(d.digit));
            // Eight is the one digit from 1 to 9 that takes "an".
            if (alone)
                return names_.field(static_cast<std::uint16_t>(hint.fields[0])) + " needs " +
                       (d.digit == 8 ? "an " : "a ") + std::to_string(d.digit) + " (it can " +
                       combinationsText(left) + ") and only " + names_.cell(d.cell) + " can take it";
        }
        return std::nullopt;
    }

    // The smallest subset of two to four open cells whose candidates, together as many as they
    // are, were what the others lost.
    std::string nakedSubset(const OpenPart& open, const Hint& hint) const
    {
        // A subset that shares no digit with what was lost does not explain the step, even if it
        // is a naked one.
        DigitMask lost = 0;
        for (const CellDecision& d : hint.decided)
            lost |= d.removed;
        // Sizes go upwards, so a pair is named before a triple that contains it.
        for (int size = 2; size <= 4; ++size)
            for (unsigned subset = 1; subset < (1u << open.count); ++subset) {
                // Each bit of subset stands for an open cell, not a digit. A field has at most
                // nine cells, so the count of digits in a mask serves for cells too.
                if (digitCount(static_cast<DigitMask>(subset)) != size)
                    continue;
                DigitMask together = 0;
                std::string cells;
                int named = 0;
                for (int i = 0; i < open.count; ++i)
                    if (subset & (1u << i)) {
                        together |= open.domains[i];
                        cells += (named == 0          ? ""
                                  : named + 1 == size ? " and "
                                                      : ", ") +
                                 names_.cell(open.cells[i]);
                        ++named;
                    }
                // Two cells of 2 and 5 hold two digits together. If a third cell of 2, 5 and 8 was
                // cut to 8, the lost digits 2 and 5 are among them and the pair is named.
                if (digitCount(together) == size && (together & lost))
                    return cells + " of " + names_.field(static_cast<std::uint16_t>(hint.fields[0])) +
                           " hold only " + digitList(together, "and") + " between them";
            }
        // General words for a step that no subset of up to four cells accounts for.
        return names_.field(static_cast<std::uint16_t>(hint.fields[0])) +
               " has cells that hold their digits between them";
    }

    // Why the placed cell lacked the digits the fact still allowed, by who removed them.
    std::string reasonsFor(Hint& hint, std::uint16_t cell, const FoundStep& step, DigitMask missing) const
    {
        const PuzzleField& pf = puzzle_.fields[static_cast<std::size_t>(step.field)];
        DigitMask before = 0;
        for (int i = 0; i < pf.length; ++i)
            if (pf.cells[i] == cell)
                before = step.before[i];
        // Digits the cell still had before this step were removed by the step itself, which the
        // fact explains. Only those already gone need an earlier cause.
        missing &= static_cast<DigitMask>(~before);
        std::string text;
        while (missing) {
            // Digits with the same field and technique behind them share one clause. The group
            // always contains the lowest missing digit, so each pass shortens the mask and the
            // loop ends.
            const Removal first = removals_[cell][digitOf(missing) - 1];
            DigitMask group = 0;
            for (unsigned d = 1; d <= 9; ++d)
                if ((missing & digitBit(d)) && removals_[cell][d - 1].field == first.field &&
                    removals_[cell][d - 1].technique == first.technique)
                    group |= digitBit(d);
            missing &= static_cast<DigitMask>(~group);
            if (first.field < 0) {
                text += "; the marks of " + names_.cell(cell) + " leave out " + digitList(group, "and");
                continue;
            }
            const auto by = static_cast<std::uint16_t>(first.field);
            // The field becomes part of the proof, which is why the hint is changed here. It may
            // be added more than once; describe clears the repeats.
            hint.fields.push_back(by);
            const std::string name = names_.field(by);
            // The wording follows the technique: a digit already placed in the field, a digit in
            // none of its combinations, or one ruled out by a closer look at its candidates.
            text += "; " + (first.technique == Singles ? name + " already has " + digitList(group, "and")
                            : first.technique == Combinations
                                ? name + " has no " + digitList(group) + " here"
                                : name + " rules out " + digitList(group) + " here");
        }
        return text;
    }

    const PuzzleFields& puzzle_;
    const HintNames& names_;
    // The candidates after all steps found so far; find moves it forward.
    CandidateGrid grid_;
    // Per technique and field, the field's version when the technique last found nothing there.
    std::array<std::vector<std::uint32_t>, Completions> seen_;
    // Per cell and digit, filled by record for steps that were not shown.
    std::vector<std::array<Removal, 9>> removals_;
    const std::vector<DigitMask>& start_;
};

} // namespace

// Only a pointer to the puzzle is kept, so the puzzle must outlive the engine. The solution holds
// one digit per cell, and its size sets the number of cells read from a board.
HintEngine::HintEngine(const PuzzleFields& puzzle, std::vector<std::uint8_t> solution,
                       std::uint16_t gridColumns)
    : puzzle_(&puzzle), solution_(std::move(solution)), names_(puzzle, gridColumns)
{
}

// The order of the checks matters: a wrong entry comes first, because a deduction built on it
// could reach a false digit. Next come the solved board, the techniques and, when they stop, the
// count of solutions. The board itself is not changed; follow does that.
Hint HintEngine::next(const PlayerBoard& board) const
{
    const std::size_t cells = solution_.size();
    // A board of another size is read as far as it goes, the rest empty; marks keep nine bits.
    PlayerBoard read = board;
    read.entries.resize(cells, 0);
    read.marks.resize(cells, 0);
    for (DigitMask& marks : read.marks)
        marks &= AllDigits;
    Hint hint;
    bool full = true;
    bool marksSound = true;
    for (std::size_t c = 0; c < cells; ++c) {
        if (read.entries[c] && read.entries[c] != solution_[c]) {
            hint.kind = HintKind::WrongEntry;
            hint.text = "a digit on the board is wrong: Check Entries shows where";
            return hint;
        }
        full &= read.entries[c] != 0;
        // One empty cell whose marks lack its true digit makes all marks unusable, as steps from
        // them could go wrong. With solution digit 5 and marks 2 and 7, the engine falls back to
        // nine candidates for every empty cell.
        marksSound &= read.entries[c] || !read.marks[c] || (read.marks[c] & digitBit(solution_[c]));
    }
    // Each entry was compared with the solution above, so a full board is also a right one.
    if (full) {
        hint.kind = HintKind::Solved;
        hint.text = "the puzzle is solved";
        return hint;
    }
    std::vector<DigitMask> start(cells, AllDigits);
    // Stays 0 for cells with an entry, cells without marks and, when the marks are not sound, all
    // cells. Progress then counts only placed digits as visible there.
    std::vector<DigitMask> visible(cells, 0); // the marks the player sees on empty cells
    for (std::size_t c = 0; c < cells; ++c)
        if (read.entries[c])
            start[c] = digitBit(read.entries[c]);
        else if (marksSound && read.marks[c])
            start[c] = visible[c] = read.marks[c];
    // Keeps a reference to start, which lives until this function returns.
    Deduction deduction(*puzzle_, start, names_);
    if (std::optional<Hint> step = deduction.progress(visible)) {
        step->usedMarks = marksSound;
        return *step;
    }
    if (countSolutions(*puzzle_, solution_, CountNodeBudget).count > 1) {
        hint.kind = HintKind::Ambiguous;
        hint.text = "This puzzle has more than one solution: no deduction decides the next cell";
        return hint;
    }
    // Beyond trial the answer itself goes on: the first empty cell's, row-major.
    hint.kind = HintKind::Stuck;
    for (std::size_t c = 0; c < cells && hint.decided.empty(); ++c)
        if (!read.entries[c]) {
            const auto cell = static_cast<std::uint16_t>(c);
            hint.cells = {cell};
            // The other eight digits are listed as removed, so the decision has the same form as
            // that of a technique.
            hint.decided = {
                {cell, solution_[c], static_cast<DigitMask>(AllDigits & ~digitBit(solution_[c]))}};
            hint.text = "no technique up to trial decides the next cell; the answer of " + names_.cell(cell) +
                        " is " + std::to_string(solution_[c]);
        }
    return hint;
}

// Carries out a hint on the board. The hint must come from an engine for the same puzzle, since
// its cell numbers index the board directly. Hints without decisions, such as Solved and
// Ambiguous, change nothing but the size of the lists.
void HintEngine::follow(const Hint& hint, PlayerBoard& board) const
{
    board.entries.resize(solution_.size(), 0);
    board.marks.resize(solution_.size(), 0);
    if (hint.kind == HintKind::WrongEntry) {
        // The hint did not say which entry is wrong, so all that differ from the solution are
        // emptied; empty cells stay as they are.
        for (std::size_t c = 0; c < solution_.size(); ++c)
            if (board.entries[c] != solution_[c])
                board.entries[c] = 0;
        return;
    }
    // A digit goes into the entries and leaves the cell's marks alone. A removal touches only
    // cells that have marks, except with FillMarks, where an unmarked cell starts from all nine:
    // without 506 that leaves mask 5, the digits 1 and 3.
    for (const CellDecision& d : hint.decided)
        if (d.digit)
            board.entries[d.cell] = d.digit;
        else if (board.marks[d.cell] || hint.kind == HintKind::FillMarks)
            board.marks[d.cell] =
                (board.marks[d.cell] ? board.marks[d.cell] : AllDigits) & static_cast<DigitMask>(~d.removed);
}

} // namespace kelvar
