// The template reader: bytes in, the accepted layout or the exact message that refuses it out.
#pragma once

#include "generation/LayoutGrid.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace kelvar {

// Where the reader takes its bytes from, one at a time.
class TemplateSource {
public:
    static constexpr int End = -1;
    static constexpr int ReadError = -2;

    virtual ~TemplateSource() = default;
    // The next byte 0..255, End after the last one, or ReadError.
    virtual int next() = 0;
};

class ByteSpanSource final : public TemplateSource {
public:
    explicit ByteSpanSource(std::span<const std::uint8_t> data) : bytes(data) {}
    int next() override { return at < bytes.size() ? bytes[at++] : End; }

private:
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

struct TemplateReading {
    std::unique_ptr<LayoutGrid> layout; // set when the template was accepted
    std::string refusal;                // set when it was not
};

// Reads as far as the last row needs and no further; whatever follows is left unread.
TemplateReading readTemplate(TemplateSource& source);
TemplateReading readTemplate(std::span<const std::uint8_t> bytes);

} // namespace kelvar
