// The compiled catalogs built into the program: made at build time by msgfmt from po/*.po and
// embedded as bytes (cmake/EmbedCatalogs.cmake writes their table).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace kelvar {

// The .mo image of a built-in language; empty for any other code.
std::span<const std::uint8_t> catalogImage(std::string_view language);

} // namespace kelvar
