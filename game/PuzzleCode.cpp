// The two forms of puzzle codes, written and read; see PuzzleCode.h and docs/PuzzleCode.md.
#include "game/PuzzleCode.h"

#include "game/GameReader.h"
#include "game/GameWriter.h"
#include "platform/text/DecimalNumber.h"

#include <array>
#include <vector>

namespace kelvar {

namespace {

// Writes a puzzle as a dash-separated code and reads one back. Both writers begin with codeStart;
// the seeded form then lists its settings as decimal numbers, while the long form packs the digits
// into six-bit characters and ends with a check over the text before it. readPuzzleCode splits the
// text, looks at the version, and lets the number of parts choose readSeeded or readLong. Long
// codes are decoded to digits, and gameOf rebuilds the sums and passes the result through the game
// file's writer and reader before accepting it. Refusals come back as a message in CodeReading.
constexpr std::string_view LevelLetters = "AUEMH";
// URL-safe, and without the '-' that separates the parts.
constexpr std::string_view Alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_.";
constexpr std::size_t SeededParts = 9;
constexpr std::size_t LongParts = 5;
constexpr int CellsPerGroup = 3; // 10 ** 3 values fit 10 bits
constexpr int GroupBits = 10;
constexpr int CharBits = 6;
constexpr int CheckChars = 6;
constexpr std::uint16_t LongMaxSide = 26; // a game's largest layout

// The result holds at least one part, even for empty text, so parts[0] can be read without a size
// check; adjacent dashes give an empty part. The views point into the caller's text, which must
// outlive them.
std::vector<std::string_view> partsOf(std::string_view text)
{
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find('-', at);
        parts.push_back(text.substr(at, end == std::string_view::npos ? end : end - at));
        if (end == std::string_view::npos)
            return parts;
        at = end + 1;
    }
}

// Appended piece by piece here and below: GCC 12's -Wrestrict misreads "literal" + std::string at
// -O3 in the MinGW build.
std::string quoted(std::string_view text)
{
    std::string result(1, '\'');
    result += text;
    result += '\'';
    return result;
}

// "K1-ROWSxCOLUMNS-L-", the start of both forms.
std::string codeStart(std::uint16_t rows, std::uint16_t columns, PuzzleLevel level)
{
    std::string text(1, 'K');
    text += std::to_string(PuzzleCodeVersion);
    text += '-';
    text += std::to_string(rows);
    text += 'x';
    text += std::to_string(columns);
    text += '-';
    // The level's numeric value picks the letter and levelOfLetter casts the position back, so
    // LevelLetters must stay in the order of PuzzleLevel.
    text += LevelLetters[static_cast<std::size_t>(level)];
    text += '-';
    return text;
}

struct Size {
    std::uint16_t rows;
    std::uint16_t columns;
};

// Splits at the first x and holds both sides to 2..high; with high at 25 or 26 the narrowing casts
// lose nothing.
std::optional<Size> sizeOf(std::string_view text, std::uint16_t high)
{
    const std::size_t by = text.find('x');
    if (by == std::string_view::npos)
        return std::nullopt;
    const auto rows = decimalNumber(text.substr(0, by), 2, high);
    const auto columns = decimalNumber(text.substr(by + 1), 2, high);
    if (!rows || !columns)
        return std::nullopt;
    return Size{static_cast<std::uint16_t>(*rows), static_cast<std::uint16_t>(*columns)};
}

std::optional<PuzzleLevel> levelOfLetter(std::string_view text)
{
    const std::size_t at = text.size() == 1 ? LevelLetters.find(text[0]) : std::string_view::npos;
    if (at == std::string_view::npos)
        return std::nullopt;
    return static_cast<PuzzleLevel>(at);
}

std::uint32_t checksumOf(std::string_view text)
{
    std::uint32_t hash = 2166136261u; // FNV-1a
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // give other checksums on those platforms. The multiplication wraps modulo 2^32, as unsigned
    // arithmetic does.
    for (const char ch : text)
        hash = (hash ^ static_cast<unsigned char>(ch)) * 16777619u;
    return hash;
}

std::string checkText(std::string_view text)
{
    const std::uint32_t check = checksumOf(text);
    std::string chars;
    // Takes six bits at a time from the top. The first shift is 30, which leaves two bits, so the
    // first character is one of 0 to 3.
    for (int i = CheckChars - 1; i >= 0; --i)
        chars += Alphabet[(check >> (i * CharBits)) & 63];
    return chars;
}

// Every layout cell row-major: its digit, 0 for any other cell.
std::string payloadOf(const SavedGame& game)
{
    std::vector<int> cells;
    for (int r = 1; r <= game.rows; ++r)
        for (int c = 1; c <= game.columns; ++c)
            cells.push_back(game.cellAt(r, c).digitCell ? game.cellAt(r, c).answer : 0);
    std::vector<bool> bits;
    for (std::size_t at = 0; at < cells.size(); at += CellsPerGroup) {
        int group = 0;
        // A short last group is filled with zeros on the right, so its digits keep their places:
        // cells 1 2 0 5 become the groups 120 and 500.
        for (std::size_t i = at; i < at + CellsPerGroup; ++i)
            group = group * 10 + (i < cells.size() ? cells[i] : 0);
        for (int bit = GroupBits - 1; bit >= 0; --bit)
            bits.push_back((group >> bit) & 1);
    }
    std::string text;
    for (std::size_t at = 0; at < bits.size(); at += CharBits) {
        int value = 0;
        // Bits missing from the last character count as 0. Groups 120 and 500 are 0001111000
        // 0111110100, cut into 7, 33, 61 and 0, which the alphabet writes as 7Xz0.
        for (std::size_t i = at; i < at + CharBits; ++i)
            value = value * 2 + (i < bits.size() && bits[i] ? 1 : 0);
        text += Alphabet[value];
    }
    return text;
}

// Rounds up twice, to whole groups and then to whole characters: 4 cells need 2 groups, 20 bits
// and so 4 characters. It must agree with payloadOf, because readLong refuses a payload of another
// length.
std::size_t payloadLength(std::size_t cellCount)
{
    const std::size_t bits = (cellCount + CellsPerGroup - 1) / CellsPerGroup * GroupBits;
    return (bits + CharBits - 1) / CharBits;
}

// The cells' digits, or nothing when a character or a group is out of range.
std::optional<std::vector<int>> cellsOf(std::string_view payload, std::size_t cellCount)
{
    std::vector<bool> bits;
    for (const char ch : payload) {
        const std::size_t value = Alphabet.find(ch);
        if (value == std::string_view::npos)
            return std::nullopt;
        for (int bit = CharBits - 1; bit >= 0; --bit)
            bits.push_back((value >> bit) & 1);
    }
    std::vector<int> cells;
    for (std::size_t at = 0; at + GroupBits <= bits.size() && cells.size() < cellCount; at += GroupBits) {
        int group = 0;
        for (std::size_t i = at; i < at + GroupBits; ++i)
            group = group * 2 + (bits[i] ? 1 : 0);
        // Ten bits reach 1023, but three digits stop at 999.
        if (group > 999)
            return std::nullopt;
        // Hundreds come first, as payloadOf put them; the size test drops the zeros that filled up
        // the last group.
        for (const int divisor : {100, 10, 1})
            if (cells.size() < cellCount)
                cells.push_back(group / divisor % 10);
    }
    return cells;
}

// Adds the answers from the cell after (r, c) in the direction (dr, dc) until a non-digit cell or
// the layout's edge. No digit cell there means no field starts, hence NoSum. The largest layout
// gives at most 26 * 9 = 234, which fits the byte.
std::uint8_t sumAlong(const SavedGame& game, int r, int c, int dr, int dc)
{
    int sum = 0, length = 0;
    for (r += dr, c += dc; r <= game.rows && c <= game.columns && game.cellAt(r, c).digitCell;
         r += dr, c += dc, ++length)
        sum += game.cellAt(r, c).answer;
    return length == 0 ? NoSum : static_cast<std::uint8_t>(sum);
}

// The new game of the cells' digits, its sums worked out; checked by the game file's own reader.
CodeReading gameOf(Size size, const std::vector<int>& cells, PuzzleLevel level)
{
    SavedGame game;
    game.rows = size.rows;
    game.columns = size.columns;
    game.cells.resize(static_cast<std::size_t>(size.rows + 1) * (size.columns + 1));
    for (int r = 1; r <= size.rows; ++r) {
        for (int c = 1; c <= size.columns; ++c) {
            const int digit = cells[static_cast<std::size_t>((r - 1) * size.columns + c - 1)];
            SavedCell& cell = game.cellAt(r, c);
            cell.digitCell = digit != 0;
            cell.answer = static_cast<std::uint8_t>(digit);
            if (cell.digitCell && game.active == NoCell)
                game.active = CellPos{static_cast<std::int16_t>(r), static_cast<std::int16_t>(c)};
        }
    }
    // A second pass, since sumAlong reads cells to the right and below that must already be
    // filled. It starts at 0 because border cells hold the sums of fields that begin in the first
    // row or column.
    for (int r = 0; r <= size.rows; ++r) {
        for (int c = 0; c <= size.columns; ++c) {
            SavedCell& cell = game.cellAt(r, c);
            if (cell.digitCell)
                continue;
            cell.horzSum = sumAlong(game, r, c, 0, 1);
            cell.vertSum = sumAlong(game, r, c, 1, 0);
        }
    }
    // Any stays unset, which longCodeText turns back into Any, so the level survives a round trip.
    if (level != PuzzleLevel::Any)
        game.difficulty = level;
    const std::string text = formatGame(game);
    // The parsed copy serves as a test of validity; the game handed back is the one built above.
    const GameReading reading = readGame({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    CodeReading code;
    if (!reading.game)
        code.error = "the code's puzzle is not a valid one: " + reading.refusal.message;
    else
        code.game = std::move(game);
    return code;
}

CodeReading refused(std::string error)
{
    CodeReading code;
    code.error = std::move(error);
    return code;
}

CodeReading readLong(const std::vector<std::string_view>& parts, std::string_view text)
{
    const std::optional<Size> size = sizeOf(parts[1], LongMaxSide);
    if (!size)
        return refused("the size must be ROWSxCOLUMNS from 2x2 to 26x26, not " + quoted(parts[1]));
    const std::optional<PuzzleLevel> level = levelOfLetter(parts[2]);
    if (!level)
        return refused("the level must be A, U, E, M or H, not " + quoted(parts[2]));
    // The checked text is everything before the last dash, as in longCodeText, so it covers
    // version, size and level as well as the cells.
    if (checkText(text.substr(0, text.size() - parts[4].size() - 1)) != parts[4])
        return refused("the code is damaged: its check does not match");
    const std::size_t cellCount = std::size_t{size->rows} * size->columns;
    // The length is compared first so that cellsOf yields exactly cellCount digits, which gameOf
    // indexes without a bounds check.
    const std::optional<std::vector<int>> cells =
        parts[3].size() == payloadLength(cellCount) ? cellsOf(parts[3], cellCount) : std::nullopt;
    if (!cells)
        return refused("the code's cells do not fit its size");
    return gameOf(*size, *cells, *level);
}

struct NumberPart {
    const char* name;
    std::uint64_t low;
    std::uint64_t high;
};

// Entry i describes part 3 + i of the code and fills values[i], so this order must match
// seedCodeText and the assignments in readSeeded.
constexpr std::array<NumberPart, 5> SeededNumbers{{
    {"the ratio", 1, 99},
    {"the shortest field", 2, 9},
    {"the longest field", 2, 9},
    {"no lakes", 0, 1},
    {"symmetric", 0, 1},
}};

CodeReading readSeeded(const std::vector<std::string_view>& parts)
{
    SeedCode code;
    const std::optional<Size> size = sizeOf(parts[1], 25);
    if (!size)
        return refused("the size must be ROWSxCOLUMNS from 2x2 to 25x25, not " + quoted(parts[1]));
    code.rows = size->rows;
    code.columns = size->columns;
    const std::optional<PuzzleLevel> level = levelOfLetter(parts[2]);
    if (!level)
        return refused("the level must be A, U, E, M or H, not " + quoted(parts[2]));
    code.level = *level;
    std::array<std::uint64_t, SeededNumbers.size()> values{};
    for (std::size_t i = 0; i < SeededNumbers.size(); ++i) {
        const NumberPart& part = SeededNumbers[i];
        const std::optional<std::uint64_t> value = decimalNumber(parts[3 + i], part.low, part.high);
        if (!value)
            return refused(std::string(part.name) + " must be from " + std::to_string(part.low) + " to " +
                           std::to_string(part.high) + ", not " + quoted(parts[3 + i]));
        values[i] = *value;
    }
    code.ratio = static_cast<std::uint16_t>(values[0]);
    code.minField = static_cast<std::uint16_t>(values[1]);
    code.maxField = static_cast<std::uint16_t>(values[2]);
    code.noLakes = values[3] == 1;
    code.symmetric = values[4] == 1;
    if (code.minField > code.maxField)
        return refused("the shortest field must not be longer than the longest");
    const std::optional<std::uint64_t> seed = decimalNumber(parts[8], 0, 0xFFFFFFFF);
    if (!seed)
        return refused("the seed must be from 0 to 4294967295, not " + quoted(parts[8]));
    code.seed = static_cast<std::uint32_t>(*seed);
    CodeReading reading;
    reading.seeded = code;
    return reading;
}

} // namespace

char levelLetter(PuzzleLevel level)
{
    return LevelLetters[static_cast<std::size_t>(level)];
}

std::string seedCodeText(const SeedCode& code)
{
    std::string text = codeStart(code.rows, code.columns, code.level);
    // The two flags widen to 0 or 1, the form in which readSeeded takes them back.
    for (const unsigned part : {unsigned{code.ratio}, unsigned{code.minField}, unsigned{code.maxField},
                                unsigned{code.noLakes}, unsigned{code.symmetric}}) {
        text += std::to_string(part);
        text += '-';
    }
    text += std::to_string(code.seed);
    return text;
}

std::string longCodeText(const SavedGame& game)
{
    std::string text = codeStart(game.rows, game.columns, game.difficulty.value_or(PuzzleLevel::Any));
    text += payloadOf(game);
    const std::string check = checkText(text);
    text += '-';
    text += check;
    return text;
}

CodeReading readPuzzleCode(std::string_view text)
{
    const std::vector<std::string_view> parts = partsOf(text);
    if (parts[0].size() < 2 || parts[0][0] != 'K' || !decimalNumber(parts[0].substr(1), 0, 0xFFFFFFFF))
        return refused("not a Kelvar puzzle code");
    // Tested before the number of parts, so a code of another version gets this message even if it
    // is divided differently.
    if (*decimalNumber(parts[0].substr(1), 0, 0xFFFFFFFF) != PuzzleCodeVersion)
        return refused(std::string(OtherVersionCode));
    if (parts.size() == SeededParts)
        return readSeeded(parts);
    if (parts.size() == LongParts)
        return readLong(parts, text);
    std::string error = "a code has 9 parts, or 5 in its long form, not ";
    error += std::to_string(parts.size());
    return refused(error);
}

} // namespace kelvar
