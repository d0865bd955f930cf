// A fixed-size set of small indices kept as a bit array, for the filler's quick "first such cell
// from here" question.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kelvar {

class IndexSet {
public:
    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    explicit IndexSet(std::size_t size) : words((size + 63) / 64) {}

    void insert(std::size_t index) { words[index / 64] |= bit(index); }
    void erase(std::size_t index) { words[index / 64] &= ~bit(index); }
    void assign(std::size_t index, bool member)
    {
        if (member)
            insert(index);
        else
            erase(index);
    }
    bool contains(std::size_t index) const { return (words[index / 64] & bit(index)) != 0; }

    // The smallest member not below from, or None.
    std::size_t findFrom(std::size_t from) const
    {
        std::size_t w = from / 64;
        if (w >= words.size())
            return None;
        std::uint64_t word = words[w] & (~std::uint64_t{0} << (from % 64));
        while (word == 0) {
            if (++w == words.size())
                return None;
            word = words[w];
        }
        return w * 64 + static_cast<std::size_t>(std::countr_zero(word));
    }

private:
    static std::uint64_t bit(std::size_t index) { return std::uint64_t{1} << (index % 64); }

    std::vector<std::uint64_t> words;
};

} // namespace kelvar
