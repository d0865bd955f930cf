// The digit ratio in integers; see DigitRatio.h.
#include "DigitRatio.h"

#include <bit>

namespace kelvar {

namespace {

constexpr std::uint64_t mantissaLimit = std::uint64_t{1} << 53;

// Rounds value * 2^-dropped to the nearest integer, ties to even; sticky tells whether bits
// below those were already lost (and not zero).
std::uint64_t roundToEven(std::uint64_t value, int dropped, bool sticky)
{
    if (dropped <= 0)
        return value;
    const std::uint64_t kept = value >> dropped;
    const std::uint64_t rest = value & ((std::uint64_t{1} << dropped) - 1);
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    const bool up = rest > half || (rest == half && (sticky || (kept & 1) != 0));
    return kept + (up ? 1 : 0);
}

} // namespace

DigitRatio::DigitRatio(std::uint16_t percent) : percentage(percent)
{
    if (percentage == 0 || percentage >= 100)
        return;
    // Long division of p by 100 - p until 54 bits are known, then one rounding to 53.
    const std::uint32_t divisor = 100u - percentage;
    std::uint64_t bits = percentage / divisor;
    std::uint32_t remainder = percentage % divisor;
    while (bits < mantissaLimit) {
        remainder *= 2;
        bits = bits * 2 + (remainder >= divisor ? 1 : 0);
        if (remainder >= divisor)
            remainder -= divisor;
        ++shift;
    }
    mantissa = roundToEven(bits, 1, remainder != 0);
    --shift;
    if (mantissa == mantissaLimit) {
        mantissa /= 2;
        --shift;
    }
}

bool DigitRatio::favoursBlock(std::uint16_t digitCount, std::uint16_t blockCount) const
{
    // As doubles: the ratio is infinite for 100 % (and 0 times infinity is not a number, which
    // no count exceeds), 0 for 0 % and negative above 100 %.
    if (percentage == 100)
        return false;
    if (percentage == 0 || blockCount == 0)
        return digitCount > 0;
    if (percentage > 100)
        return true;
    // The product blockCount * mantissa is exact in 64 bits; round it to 53 bits as a double
    // multiplication would, then compare: digits > product * 2^-shift exactly when digits
    // exceeds its integer part.
    const std::uint64_t product = blockCount * mantissa;
    const int excess = 64 - std::countl_zero(product) - 53;
    const std::uint64_t rounded = excess > 0 ? roundToEven(product, excess, false) << excess : product;
    return digitCount > (rounded >> shift);
}

} // namespace kelvar
