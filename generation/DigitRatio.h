// The digit ratio that steers free choices, p / (100 - p), and its test "digits > blocks * ratio"
// evaluated exactly as IEEE double arithmetic would (correctly rounded quotient and product), but
// in integers: the 32-bit Windows build computes doubles on the x87 unit with excess precision,
// which would make some seeds give other layouts there.
#pragma once

#include <cstdint>

namespace kelvar {

class DigitRatio {
public:
    explicit DigitRatio(std::uint16_t percent);

    // Whether a free choice with these counts becomes a block cell; blockCount at most 1024.
    bool favoursBlock(std::uint16_t digitCount, std::uint16_t blockCount) const;

private:
    // ratio = mantissa * 2^-shift, the mantissa of 53 bits; only for percentages 1 to 99.
    std::uint64_t mantissa = 0;
    int shift = 0;
    std::uint16_t percentage;
};

} // namespace kelvar
