// Reads a template: a header line "R C d b" scanned as the C library's "%d %d %c %c" would, then
// R rows of C characters, each row after any amount of white space.
#include "TemplateReader.h"

#include <string_view>
#include <vector>

namespace kelvar {

namespace {

constexpr std::size_t HeaderLineLimit = 259; // what fgets reads into a 260-byte buffer
constexpr int MinSide = 2;
constexpr int MaxSide = 26;

// isspace in the C locale, whatever the locale of the process.
bool isSpace(int byte)
{
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

TemplateReading refused(std::string message)
{
    return {nullptr, std::move(message)};
}

std::string sideLimits(const char* side)
{
    return std::string("Number of ") + side + " should be <= " + std::to_string(MaxSide) +
           " and >= " + std::to_string(MinSide);
}

struct Header {
    long long rows = 0;
    long long columns = 0;
    std::uint8_t digitChar = 0;
    std::uint8_t blockChar = 0;
};

// The header's scan over its text, which ends at the first NUL as a C string does.
class HeaderScan {
public:
    explicit HeaderScan(std::string_view line) : text(line.substr(0, line.find('\0'))) {}

    bool scan(Header& header)
    {
        return scanNumber(header.rows) && scanNumber(header.columns) && scanChar(header.digitChar) &&
               scanChar(header.blockChar);
    }

private:
    void skipSpace()
    {
        while (at < text.size() && isSpace(static_cast<unsigned char>(text[at])))
            ++at;
    }

    // An optional sign and at least one decimal digit. The magnitude saturates, so a number too
    // large for an int still scans and is then simply out of range.
    bool scanNumber(long long& value)
    {
        skipSpace();
        bool negative = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            negative = text[at++] == '-';
        const std::size_t first = at;
        long long magnitude = 0;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
            if (magnitude < SaturatedMagnitude)
                magnitude = magnitude * 10 + (text[at] - '0');
        value = negative ? -magnitude : magnitude;
        return at > first;
    }

    bool scanChar(std::uint8_t& value)
    {
        skipSpace();
        if (at == text.size())
            return false;
        value = static_cast<std::uint8_t>(text[at++]);
        return true;
    }

    static constexpr long long SaturatedMagnitude = 1'000'000'000'000LL;

    std::string_view text;
    std::size_t at = 0;
};

// The first line through its line feed, at most HeaderLineLimit bytes; the rest stays unread.
// False when nothing could be read.
bool readHeaderLine(TemplateSource& source, std::string& line)
{
    while (line.size() < HeaderLineLimit) {
        const int byte = source.next();
        if (byte == TemplateSource::ReadError)
            return false;
        if (byte == TemplateSource::End)
            break;
        line += static_cast<char>(byte);
        if (byte == '\n')
            break;
    }
    return !line.empty();
}

// Skips white space, then takes exactly row.size() bytes, white space included.
bool readRow(TemplateSource& source, std::vector<int>& row)
{
    int byte = source.next();
    while (byte >= 0 && isSpace(byte))
        byte = source.next();
    for (std::size_t j = 0; j < row.size(); ++j) {
        if (j > 0)
            byte = source.next();
        if (byte < 0)
            return false;
        row[j] = byte;
    }
    return true;
}

} // namespace

TemplateReading readTemplate(TemplateSource& source)
{
    std::string line;
    Header header;
    if (!readHeaderLine(source, line) || !HeaderScan(line).scan(header))
        return refused("Failed to read file header!");
    if (header.rows < MinSide || header.rows > MaxSide)
        return refused(sideLimits("rows"));
    if (header.columns < MinSide || header.columns > MaxSide)
        return refused(sideLimits("columns"));
    if (header.digitChar == header.blockChar)
        return refused("Digit and block characters must be different!");

    const auto rows = static_cast<std::uint16_t>(header.rows);
    const auto columns = static_cast<std::uint16_t>(header.columns);
    std::vector<std::uint8_t> pattern(static_cast<std::size_t>(rows) * columns);
    std::vector<int> row(columns);
    for (int i = 1; i <= rows; ++i) {
        if (!readRow(source, row))
            return refused("Cannot read data for row no. " + std::to_string(i));
        for (int j = 1; j <= columns; ++j) {
            const int byte = row[j - 1];
            if (byte != header.digitChar && byte != header.blockChar)
                return refused("Invalid character at row no. " + std::to_string(i) + ", column no. " +
                               std::to_string(j));
            pattern[(i - 1) * columns + (j - 1)] = byte == header.digitChar ? 0 : 1;
        }
    }

    auto layout = std::make_unique<LayoutGrid>(rows, columns);
    std::string message;
    if (!layout->applyTemplate(pattern, &message))
        return refused(std::move(message));
    return {std::move(layout), {}};
}

TemplateReading readTemplate(std::span<const std::uint8_t> bytes)
{
    ByteSpanSource source(bytes);
    return readTemplate(source);
}

} // namespace kelvar
