// Cells joined into groups, each group named by its lowest cell: a union-find over cell numbers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kelvar {

class CellGroups {
public:
    explicit CellGroups(std::size_t cells) { reset(cells); }

    // Every cell alone again, keeping the storage.
    void reset(std::size_t cells)
    {
        parent_.resize(cells);
        for (std::size_t c = 0; c < cells; ++c)
            parent_[c] = static_cast<std::uint16_t>(c);
    }

    std::uint16_t root(std::uint16_t cell)
    {
        while (parent_[cell] != cell)
            cell = parent_[cell] = parent_[parent_[cell]];
        return cell;
    }

    void join(std::uint16_t a, std::uint16_t b)
    {
        a = root(a);
        b = root(b);
        if (a != b)
            parent_[std::max(a, b)] = std::min(a, b);
    }

private:
    std::vector<std::uint16_t> parent_;
};

} // namespace kelvar
