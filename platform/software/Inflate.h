// Inflating zlib streams (RFC 1950 around RFC 1951 deflate data): the programs' built-in strips,
// without a compression library on every platform.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kelvar {

// The bytes that the stream holds, or none when it is not a whole, well-formed zlib stream whose
// checksum matches or would inflate to more than maxSize bytes.
std::optional<std::vector<std::uint8_t>> inflateZlib(std::span<const std::uint8_t> stream,
                                                     std::size_t maxSize);

} // namespace kelvar
