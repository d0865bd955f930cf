// Small operations on 64-bit words used as sets of bits, written out so that they compile to
// plain instructions on every target (the 32-bit Windows build has no population-count opcode).
#pragma once

#include <bit>
#include <cstdint>

namespace kelvar {

inline int countBits(std::uint64_t word)
{
    word = word - ((word >> 1) & 0x5555555555555555u);
    word = (word & 0x3333333333333333u) + ((word >> 2) & 0x3333333333333333u);
    word = (word + (word >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int>((word * 0x0101010101010101u) >> 56);
}

// The position of the set bit with exactly n set bits below it; n must be below countBits(word).
inline int nthBit(std::uint64_t word, int n)
{
    for (; n > 0; --n)
        word &= word - 1;
    return std::countr_zero(word);
}

} // namespace kelvar
