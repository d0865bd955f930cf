// A small inflater: canonical Huffman codes decoded a bit at a time, which is fast enough for the
// few hundred kilobytes that a program inflates once.
#include "platform/software/Inflate.h"

#include <array>

namespace kelvar {
namespace {

// Reads the stream as one run of bits, with position_ counted in bits from its start. A failure
// stays set and later reads past the end give 0, so a caller may read several fields and test
// failed() once.
class BitReader {
public:
    explicit BitReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Bits are taken least significant first; reading past the end sets the failure.
    std::uint32_t bits(int count)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            if (position_ >= bytes_.size() * 8) {
                failed_ = true;
                return 0;
            }
            value |= static_cast<std::uint32_t>((bytes_[position_ / 8] >> (position_ % 8)) & 1U) << i;
            ++position_;
        }
        return value;
    }
    // Rounds up: bit 9 moves to 16, while bit 8 stays where it is.
    void toByteBoundary() { position_ = (position_ + 7) / 8 * 8; }
    std::size_t bytePosition() const { return position_ / 8; }
    void skipBytes(std::size_t count) { position_ += count * 8; }
    bool failed() const { return failed_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

// A canonical code: how many codes of each length, and the symbols in code order.
class Huffman {
public:
    // False when the lengths over-subscribe the code.
    bool build(std::span<const std::uint8_t> lengths)
    {
        counts_.fill(0);
        for (const std::uint8_t length : lengths)
            ++counts_[length];
        // Length 0 marks a symbol that is not used; counting it would shift the offsets below.
        counts_[0] = 0;
        int left = 1;
        for (int length = 1; length <= 15; ++length) {
            // left is the number of codes of this length still free, doubling with each further
            // bit. Lengths 1, 2, 2 leave 1 and then 0; lengths 1, 1, 1 give -1 and are refused. A
            // code with some left over is accepted, and decode() answers -1 for its gaps.
            left = left * 2 - counts_[length];
            if (left < 0)
                return false;
        }
        // Where the symbols of each length start in symbols_. For symbols 0, 1, 2 with lengths 2,
        // 1, 2, length 1 starts at 0 and length 2 at 1, so symbols_ becomes 1, 0, 2.
        std::array<std::uint16_t, 16> offsets{};
        for (int length = 1; length < 15; ++length)
            offsets[length + 1] = static_cast<std::uint16_t>(offsets[length] + counts_[length]);
        symbols_.assign(lengths.size(), 0);
        for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol)
            if (lengths[symbol] != 0)
                symbols_[offsets[lengths[symbol]]++] = static_cast<std::uint16_t>(symbol);
        return true;
    }

    // The next symbol, or -1 on a code that the lengths do not give.
    int decode(BitReader& in) const
    {
        // first is the lowest code of the current length and index the place of its symbol in
        // symbols_. With lengths 2, 1, 2 and the bits 1, 1: code 1 is not below the single code of
        // length 1, so index becomes 1 and first 2; then code 3 is one past first and gives
        // symbols_[2], which is 2.
        int code = 0;
        int first = 0;
        int index = 0;
        for (int length = 1; length <= 15; ++length) {
            code |= static_cast<int>(in.bits(1));
            const int count = counts_[length];
            if (code - first < count)
                return symbols_[static_cast<std::size_t>(index + code - first)];
            index += count;
            first = (first + count) << 1;
            code <<= 1;
            if (in.failed())
                return -1;
        }
        return -1;
    }

private:
    std::array<std::uint16_t, 16> counts_{};
    std::vector<std::uint16_t> symbols_;
};

constexpr std::array<std::uint16_t, 29> lengthBase{3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                   15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                   67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> lengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                   2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> distanceBase{
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> distanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                     6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Decodes the blocks one after another into out_, which also serves as the window that copies read
// from, so a copy may reach back into an earlier block. take() moves the output away and therefore
// comes after run(); endByte() tells where the data ended once run() has succeeded.
class Inflater {
public:
    Inflater(std::span<const std::uint8_t> data, std::size_t maxSize) : in_(data), maxSize_(maxSize) {}

    bool run()
    {
        bool last = false;
        while (!last) {
            last = in_.bits(1) != 0;
            const std::uint32_t type = in_.bits(2);
            const bool ok = type == 0 ? stored() : type == 1 ? fixed() : type == 2 ? dynamic() : false;
            // failed() is tested even after success, because an end-of-block code can be completed
            // by a zero bit read past the end.
            if (!ok || in_.failed())
                return false;
        }
        return true;
    }
    std::vector<std::uint8_t> take() { return std::move(out_); }
    std::size_t endByte()
    {
        // A byte used only in part counts as consumed.
        in_.toByteBoundary();
        return in_.bytePosition();
    }

private:
    bool stored()
    {
        // The length fields start on a whole byte; the bits left after the block's type are
        // dropped.
        in_.toByteBoundary();
        const std::uint32_t length = in_.bits(16);
        const std::uint32_t complement = in_.bits(16);
        // The second field must be the first with its bits inverted: length 5 goes with 65530. The
        // size limit is tested before anything is copied.
        if (in_.failed() || (length ^ 0xFFFFU) != complement || out_.size() + length > maxSize_)
            return false;
        for (std::uint32_t i = 0; i < length && !in_.failed(); ++i)
            out_.push_back(static_cast<std::uint8_t>(in_.bits(8)));
        return !in_.failed();
    }

    bool fixed()
    {
        // Both fixed codes in one array: 288 literal and length symbols, then 30 distances of five
        // bits. Two of the 32 five-bit codes stay unassigned, and decode() refuses them.
        std::array<std::uint8_t, 288 + 30> lengths{};
        for (std::size_t i = 0; i < 288; ++i)
            lengths[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
        for (std::size_t i = 288; i < lengths.size(); ++i)
            lengths[i] = 5;
        return codes(std::span(lengths).first(288), std::span(lengths).subspan(288));
    }

    bool dynamic()
    {
        const std::uint32_t literalCount = in_.bits(5) + 257;
        const std::uint32_t distanceCount = in_.bits(5) + 1;
        const std::uint32_t lengthCount = in_.bits(4) + 4;
        if (literalCount > 286 || distanceCount > 30)
            return false;
        constexpr std::array<std::uint8_t, 19> order{16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                     11, 4,  12, 3, 13, 2, 14, 1, 15};
        std::array<std::uint8_t, 19> lengthLengths{};
        // Lengths come in the order above, and those not sent stay 0. lengthCount is at most 15 +
        // 4 = 19, the size of the table.
        for (std::uint32_t i = 0; i < lengthCount; ++i)
            lengthLengths[order[i]] = static_cast<std::uint8_t>(in_.bits(3));
        Huffman lengthCode;
        if (!lengthCode.build(lengthLengths))
            return false;
        std::vector<std::uint8_t> lengths;
        // The lengths of both codes form one sequence, so a repeat may run from the literals into
        // the distances.
        while (lengths.size() < literalCount + distanceCount) {
            const int symbol = lengthCode.decode(in_);
            if (symbol < 0)
                return false;
            if (symbol < 16) {
                lengths.push_back(static_cast<std::uint8_t>(symbol));
                continue;
            }
            if (symbol == 16 && lengths.empty())
                return false;
            const std::uint8_t repeated = symbol == 16 ? lengths.back() : 0;
            // 16 repeats the previous length 3 to 6 times; 17 gives 3 to 10 zeros and 18 gives 11
            // to 138.
            const std::uint32_t times = symbol == 16   ? 3 + in_.bits(2)
                                        : symbol == 17 ? 3 + in_.bits(3)
                                                       : 11 + in_.bits(7);
            lengths.insert(lengths.end(), times, repeated);
        }
        // A repeat can overshoot the total, which is refused. Symbol 256 ends a block, so it must
        // have a code; literalCount is at least 257, which keeps that index valid.
        if (lengths.size() != literalCount + distanceCount || lengths[256] == 0)
            return false;
        return codes(std::span(lengths).first(literalCount), std::span(lengths).subspan(literalCount));
    }

    bool codes(std::span<const std::uint8_t> literalLengths, std::span<const std::uint8_t> distanceLengths)
    {
        Huffman literals;
        Huffman distances;
        if (!literals.build(literalLengths) || !distances.build(distanceLengths))
            return false;
        for (;;) {
            const int symbol = literals.decode(in_);
            if (symbol < 0 || symbol > 285)
                return false;
            if (symbol == 256)
                return true;
            // Tested after the end-of-block symbol, so that output of exactly maxSize_ bytes can
            // still finish.
            if (out_.size() >= maxSize_)
                return false;
            if (symbol < 256) {
                out_.push_back(static_cast<std::uint8_t>(symbol));
                continue;
            }
            const std::size_t lengthIndex = static_cast<std::size_t>(symbol - 257);
            // Symbol 266 has index 9: base 13 and one extra bit, so a length of 13 or 14.
            // Distances below work the same way.
            const std::size_t length = lengthBase[lengthIndex] + in_.bits(lengthExtra[lengthIndex]);
            const int distanceSymbol = distances.decode(in_);
            if (distanceSymbol < 0 || distanceSymbol >= 30)
                return false;
            const std::size_t distance = distanceBase[static_cast<std::size_t>(distanceSymbol)] +
                                         in_.bits(distanceExtra[static_cast<std::size_t>(distanceSymbol)]);
            // A copy may not start before the first byte written; the check keeps the index below
            // from wrapping.
            if (in_.failed() || distance > out_.size() || out_.size() + length > maxSize_)
                return false;
            // Copied byte by byte because the source may overlap what is being written: after
            // "ab", distance 2 and length 5 append "ababa".
            for (std::size_t i = 0; i < length; ++i)
                out_.push_back(out_[out_.size() - distance]);
        }
    }

    BitReader in_;
    std::size_t maxSize_;
    std::vector<std::uint8_t> out_;
};

std::uint32_t adler32(std::span<const std::uint8_t> bytes)
{
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : bytes) {
        // Reducing at each step keeps both sums below 65521, so each fits its half of the result.
        // Empty input gives 1.
        a = (a + byte) % 65521U;
        b = (b + a) % 65521U;
    }
    return (b << 16) | a;
}

} // namespace

std::optional<std::vector<std::uint8_t>> inflateZlib(std::span<const std::uint8_t> stream,
                                                     std::size_t maxSize)
{
    // The header: deflate with a window of at most 32 KB, no preset dictionary, a valid check.
    if (stream.size() < 6 || (stream[0] & 0x0FU) != 8 || (stream[0] >> 4) > 7 || (stream[1] & 0x20U) != 0 ||
        ((stream[0] << 8) | stream[1]) % 31 != 0)
        return std::nullopt;
    // Leaves out the two header bytes and the four checksum bytes; the size check above keeps the
    // subtraction from wrapping.
    Inflater inflater(stream.subspan(2, stream.size() - 6), maxSize);
    // The last block must end right where the checksum begins, so extra bytes between them are
    // refused.
    if (!inflater.run() || inflater.endByte() != stream.size() - 6)
        return std::nullopt;
    std::vector<std::uint8_t> bytes = inflater.take();
    const std::span<const std::uint8_t> check = stream.last(4);
    // The checksum is stored highest byte first.
    const std::uint32_t expected = (static_cast<std::uint32_t>(check[0]) << 24) |
                                   (static_cast<std::uint32_t>(check[1]) << 16) |
                                   (static_cast<std::uint32_t>(check[2]) << 8) | check[3];
    if (adler32(bytes) != expected)
        return std::nullopt;
    return bytes;
}

} // namespace kelvar
