// Sum combinations by a walk over the digits in ascending order.
#include "board/FieldCombinations.h"

namespace kelvar {

namespace {

// Each level picks a digit above the last one, so a set turns up once, in ascending order. Sum 10
// in two digits gives 1+9, 2+8, 3+7, 4+6; after 5 the walk starts at 6 and finds nothing.
void collect(unsigned from, unsigned sum, unsigned length, DigitMask chosen, std::vector<DigitMask>& out)
{
    if (length == 0) {
        if (sum == 0)
            out.push_back(chosen);
        return;
    }
    // Stopping at sum keeps the unsigned remainder from wrapping below zero.
    for (unsigned digit = from; digit <= 9 && digit <= sum; ++digit)
        collect(digit + 1, sum - digit, length - 1, static_cast<DigitMask>(chosen | digitBit(digit)), out);
}

} // namespace

std::vector<DigitMask> sumCombinations(unsigned sum, unsigned length)
{
    std::vector<DigitMask> combinations;
    // Length 0 would otherwise yield the empty set for sum 0.
    if (length >= 1 && length <= 9)
        collect(1, sum, length, 0, combinations);
    return combinations;
}

FieldOptions fieldOptions(const Board& board, CellPos pos, FieldAxis axis)
{
    FieldOptions options;
    const CellPos cluePos = fieldClue(board, pos, axis);
    const BoardCell clue = board.getCell(cluePos);
    options.sum = axis == FieldAxis::Horizontal ? clue.horzSum : clue.vertSum;
    bool repeated = false;
    for (CellPos at = nextFieldCell(board, cluePos, axis); at != NoCell; at = nextFieldCell(board, at, axis)) {
        ++options.length;
        const std::uint8_t value = board.getCell(at).value;
        if (value == EmptyValue)
            continue;
        // Tested before the digit is added, or every value would count as repeated.
        repeated = repeated || (options.placed & digitBit(value));
        options.placed |= digitBit(value);
    }
    // Sum, length and placed digits are already filled in; the combinations alone stay empty, and
    // openDigits then gives 0.
    if (repeated || options.sum >= FirstNoSum)
        return options;
    // With 1 placed, 1+9 is all that is left of sum 10 in two cells, and openDigits returns 9.
    for (const DigitMask combination : sumCombinations(options.sum, options.length))
        if ((combination & options.placed) == options.placed)
            options.combinations.push_back(combination);
    return options;
}

DigitMask openDigits(const FieldOptions& options)
{
    DigitMask open = 0;
    for (const DigitMask combination : options.combinations)
        open |= combination;
    return static_cast<DigitMask>(open & ~options.placed);
}

} // namespace kelvar
