// The nearest-rank percentile that every benchmark's figures use.
#pragma once

#include <cstddef>
#include <vector>

namespace kelvar {

// Percentile p (1 to 100) of sorted values, which must not be empty.
template <class T> T percentile(const std::vector<T>& sorted, std::size_t p)
{
    return sorted[(sorted.size() * p + 99) / 100 - 1];
}

} // namespace kelvar
