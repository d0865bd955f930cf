// Reads a game file line by line, section by section, checking every value against the puzzle it
// belongs to; the first fault refuses the whole file.
#include "game/GameReader.h"

#include "game/GameFormat.h"
#include "platform/text/DecimalNumber.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace kelvar {

namespace {

// Turns the bytes of a game file into a SavedGame, or into a refusal with a line number and a
// message. readGame checks the size and runs a GameParser, which splits the bytes into lines and
// reads them front to back with one counter, both reading position and line number for refusals.
// Sections are read in file order because later ones are checked against earlier ones: the size
// gives the grid, the solution says which cells hold digits, and the values decide where cues may
// stand. A refusal is thrown where the fault is found and becomes a result in readGame.
constexpr std::uint16_t MinSide = 2;
constexpr std::uint16_t MaxSide = 26;
constexpr std::uint64_t MaxSum = 45;
constexpr std::uint64_t Max32 = 0xFFFFFFFF;

// The sections in the order the file holds them; seed and difficulty may be left out, help and
// cues stand in version 2 files only.
constexpr std::array<std::string_view, 10> Sections{"size", "solution",   "cells", "active", "time",
                                                    "seed", "difficulty", "help",  "cues",   "end"};
// Each enumerator is the index of its word in Sections, and section() compares these indices to
// tell a missing section from a misplaced one, so both lists must keep the same order.
enum Section : std::size_t { Size, Solution, Cells, Active, Time, Seed, Difficulty, Help, Cues, End };

// Thrown to leave the parser from any depth; readGame catches it, so a half-filled game does not
// get out.
struct Refused {
    GameRefusal refusal;
};

using Tokens = std::vector<std::string_view>;

// Words separated by runs of spaces; spaces at either end of the line are ignored. The same rule
// holds for every line, the first included.
Tokens tokensOf(std::string_view line)
{
    Tokens tokens;
    std::size_t at = 0;
    while (at < line.size()) {
        if (line[at] == ' ') {
            ++at;
            continue;
        }
        const std::size_t end = std::min(line.find(' ', at), line.size());
        tokens.push_back(line.substr(at, end - at));
        at = end;
    }
    return tokens;
}

std::optional<std::size_t> sectionIndex(std::string_view word)
{
    for (std::size_t i = 0; i < Sections.size(); ++i)
        if (Sections[i] == word)
            return i;
    return std::nullopt;
}

std::string quoted(std::string_view word)
{
    // Appended piece by piece: GCC 12 at -O3 takes "\"" + word for an overlapping copy.
    std::string text(1, '"');
    text.append(word);
    text += '"';
    return text;
}

// Lines end at LF, with a CR before it taken away; a last line may lack its LF.
std::vector<std::string_view> linesOf(std::span<const std::uint8_t> bytes)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const bool ended = end != std::string_view::npos;
        if (!ended)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        // A CR is dropped only before an LF; one at the end of an unfinished last line stays, and
        // wordsAt refuses it as a control character.
        if (ended && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Holds views into the caller's bytes, so these must outlive the parser. It serves one call of
// parse(): at and game move on as lines are read and are not reset.
class GameParser {
public:
    explicit GameParser(std::span<const std::uint8_t> bytes) : lines(linesOf(bytes)) {}

    SavedGame parse()
    {
        readHeader();
        readSize();
        readSolution();
        checkFields();
        readCells();
        readActive();
        readTime();
        // An optional section is peeked at first, so when it is absent its line stays for the next
        // reader. A seed that follows the difficulty is not seen here, and a later call of
        // section() refuses it as out of place.
        if (nextSectionIs(Seed))
            game.seed = static_cast<std::uint32_t>(
                sectionNumber(Seed, "NUMBER", Max32, "the seed must be 0 to 4294967295"));
        if (nextSectionIs(Difficulty))
            readDifficulty();
        if (withHelp)
            readHelp();
        else if (nextSectionIs(Help)) {
            ++at;
            refuse("help is recorded in version 2 files only");
        }
        section(End, 0, "end");
        if (at < lines.size()) {
            ++at;
            refuse("nothing may follow the end");
        }
        return game;
    }

private:
    // Names the line last read, so code that has only peeked at a line must advance at first.
    [[noreturn]] void refuse(std::string message) const { refuseLine(at, std::move(message)); }
    [[noreturn]] static void refuseLine(std::size_t line, std::string message)
    {
        throw Refused{{line, std::move(message)}};
    }

    // The words of the line at index; a control byte refuses it, named, so that a NUL or a tab is
    // not taken for a wrong value.
    Tokens wordsAt(std::size_t index) const
    {
        static constexpr char Hex[] = "0123456789ABCDEF";
        for (const char ch : lines[index]) {
            // Where char is signed, a byte from 0x80 up would be negative and pass for a control
            // character below 0x20.
            const auto byte = static_cast<unsigned char>(ch);
            if (byte < 0x20 || byte == 0x7F)
                refuseLine(index + 1,
                           std::string("a control character (0x") + Hex[byte >> 4] + Hex[byte & 0xF] + ")");
        }
        return tokensOf(lines[index]);
    }

    // The next line's words; at the end of the file, a refusal naming the section still expected.
    Tokens nextLine(std::string_view expected)
    {
        if (at == lines.size()) {
            ++at;
            refuse("the file ends before the section " + quoted(expected));
        }
        // wordsAt gets the index before the increment, while at already holds the line's number
        // from 1, which is what refuse reports.
        Tokens tokens = wordsAt(at++);
        if (tokens.empty())
            refuse("an empty line");
        return tokens;
    }

    // Leaves at alone. The end of the file and a blank line both give no words, and the section
    // read next then refuses them; a control character is refused already here.
    Tokens peek() const { return at < lines.size() ? wordsAt(at) : Tokens{}; }

    bool nextSectionIs(Section wanted) const
    {
        const Tokens next = peek();
        return !next.empty() && next[0] == Sections[wanted];
    }

    // The line that opens the section, with exactly arguments words after its name.
    Tokens section(Section wanted, std::size_t arguments, std::string_view usage)
    {
        Tokens tokens = nextLine(Sections[wanted]);
        const std::optional<std::size_t> found = sectionIndex(tokens[0]);
        if (!found)
            refuse("unknown section");
        // With active wanted, finding time means that active was left out, while finding cells
        // means a repeated or misplaced line.
        if (*found > wanted)
            refuse("the section " + quoted(Sections[wanted]) + " is missing");
        if (*found < wanted)
            refuse("the section " + quoted(tokens[0]) + " is out of place");
        if (tokens.size() != arguments + 1)
            refuse("expected " + quoted(usage));
        return tokens;
    }

    std::uint64_t sectionNumber(Section wanted, std::string_view argument, std::uint64_t high,
                                const std::string& outOfRange)
    {
        const std::string usage = std::string(Sections[wanted]) + " " + std::string(argument);
        const Tokens tokens = section(wanted, 1, usage);
        const std::optional<std::uint64_t> value = decimalNumber(tokens[1], 0, high);
        if (!value)
            refuse(outOfRange);
        return *value;
    }

    void readHeader()
    {
        const std::string_view first = lines.empty() ? std::string_view() : lines[0];
        at = 1;
        if (first.starts_with("\xEF\xBB\xBF"))
            refuse("the file starts with a byte order mark");
        const Tokens words = lines.empty() ? Tokens{} : wordsAt(0);
        withHelp = words == tokensOf(HelpGameFileHeader);
        if (withHelp || words == tokensOf(GameFileHeader))
            return;
        // Only a header whose third word is a number is put down to another version: "Kelvar game
        // 7" is, while "Kelvar game x" is no game file at all.
        if (words.size() == 3 && words[0] == "Kelvar" && words[1] == "game" &&
            decimalNumber(words[2], 0, Max32))
            refuse("a game file of another version");
        refuse("not a Kelvar game file");
    }

    void readSize()
    {
        const Tokens tokens = section(Size, 2, "size ROWS COLUMNS");
        const std::optional<std::uint64_t> rows = decimalNumber(tokens[1], 0, MaxSide);
        if (!rows || *rows < MinSide)
            refuse("the rows must be 2 to 26");
        const std::optional<std::uint64_t> columns = decimalNumber(tokens[2], 0, MaxSide);
        if (!columns || *columns < MinSide)
            refuse("the columns must be 2 to 26");
        game.rows = static_cast<std::uint16_t>(*rows);
        game.columns = static_cast<std::uint16_t>(*columns);
        // Row 0 and column 0 are the border for clues, hence the + 1 on both sides: 10 by 12 gives
        // 11 * 13 = 143 cells. The solution and cell readers index into this grid, so it must be
        // sized before they run.
        game.cells.assign(static_cast<std::size_t>(game.rows + 1) * (game.columns + 1), SavedCell{});
    }

    void readSolution()
    {
        const Tokens tokens = section(Solution, 2, "solution ROWS COLUMNS");
        const std::string rows = std::to_string(game.rows + 1);
        const std::string columns = std::to_string(game.columns + 1);
        if (tokens[1] != rows || tokens[2] != columns)
            refuse("the solution must have " + rows + " rows and " + columns + " columns");
        // at is the number of the section's own line, so the first row is the next one;
        // checkFields needs it to name rows after they have been read.
        solutionLine = at + 1;
        for (int r = 0; r <= game.rows; ++r) {
            const Tokens cells = nextLine("cells");
            if (cells.size() != game.columns + 1u)
                refuse("a row of the solution must have " + columns + " cells");
            for (int c = 0; c <= game.columns; ++c) {
                SavedCell& cell = game.cellAt(r, c);
                readSolutionCell(cells[c], cell);
                // checkFields finds a field by starting from the cell before it; a run that began
                // in the border would have no such cell and would go unchecked.
                if (cell.digitCell && (r == 0 || c == 0))
                    refuse("a digit cell in the border row or column");
            }
        }
    }

    void readSolutionCell(std::string_view text, SavedCell& cell) const
    {
        if (text.size() == 1 && text[0] >= '1' && text[0] <= '9') {
            cell.digitCell = true;
            cell.answer = static_cast<std::uint8_t>(text[0] - '0');
            return;
        }
        // The vertical sum stands first: 12\- starts a field of sum 12 downwards and none to the
        // right, and -\- is a block without sums.
        const std::size_t slash = text.find('\\');
        if (slash == std::string_view::npos)
            refuse("a solution cell must be a digit 1 to 9 or the sums V\\H");
        cell.vertSum = sumOf(text.substr(0, slash));
        cell.horzSum = sumOf(text.substr(slash + 1));
    }

    std::uint8_t sumOf(std::string_view text) const
    {
        if (text == "-")
            return NoSum;
        const std::optional<std::uint64_t> sum = decimalNumber(text, 0, MaxSum);
        if (!sum || *sum == 0)
            refuse("a sum must be 1 to 45, or - where no field starts");
        return static_cast<std::uint8_t>(*sum);
    }

    // Every field has a sum, every sum a field of 2 to 9 distinct digits that add up to it. A
    // fault is reported on the line of the clue's row.
    void checkFields()
    {
        const std::size_t after = at;
        for (int r = 0; r <= game.rows; ++r) {
            at = solutionLine + static_cast<std::size_t>(r);
            for (int c = 0; c <= game.columns; ++c) {
                const SavedCell& clue = game.cellAt(r, c);
                if (clue.digitCell)
                    continue;
                checkField(r, c, 0, 1, clue.horzSum, "horizontal");
                checkField(r, c, 1, 0, clue.vertSum, "vertical");
            }
        }
        at = after;
    }

    // Walks from the clue in steps of dr, dc until a cell without a digit or the edge. Each field
    // lies right after a non-digit cell, so starting from those cells meets it once in its
    // direction. Digits 1 and 3 under a sum of 5 are refused with a total of 4.
    void checkField(int r, int c, int dr, int dc, std::uint8_t sum, const std::string& direction) const
    {
        int length = 0;
        unsigned total = 0;
        DigitMask seen = 0;
        bool repeated = false;
        for (int i = r + dr, j = c + dc; i <= game.rows && j <= game.columns && game.cellAt(i, j).digitCell;
             i += dr, j += dc) {
            const std::uint8_t digit = game.cellAt(i, j).answer;
            // seen holds one bit for each digit met; the bit must be tested before the next line
            // sets it, or each digit would count as repeated.
            repeated = repeated || (seen & digitBit(digit)) != 0;
            seen |= digitBit(digit);
            total += digit;
            ++length;
        }
        if (length == 0 && sum != NoSum)
            refuse("a " + direction + " sum without a field");
        if (length == 0)
            return;
        if (sum == NoSum)
            refuse("a " + direction + " field without a sum");
        // Tested before the repeats, because ten digits from 1 to 9 cannot all differ and a long
        // field would otherwise be reported as a repetition.
        if (length < 2 || length > 9)
            refuse("a " + direction + " field must have 2 to 9 cells");
        if (repeated)
            refuse("a " + direction + " field repeats a digit");
        if (total != sum)
            refuse("a " + direction + " field adds up to " + std::to_string(total) + ", not to its sum " +
                   std::to_string(sum));
    }

    void readCells()
    {
        section(Cells, 0, "cells");
        // The border is not in this section: rows and columns count from 1, so word c - 1 belongs
        // to column c.
        for (int r = 1; r <= game.rows; ++r) {
            const Tokens cells = nextLine("active");
            if (cells.size() != game.columns)
                refuse("a row of cells must have " + std::to_string(game.columns) + " cells");
            for (int c = 1; c <= game.columns; ++c)
                readCell(cells[c - 1], game.cellAt(r, c));
        }
    }

    // Takes the text from left to right. For 5L:12 the value is 5, L moves i to 2, the absent S
    // leaves it there, and marksOf gets 12; in 5SL the L is left over and refused. A value that
    // differs from the answer is accepted, since a game in play may hold mistakes.
    void readCell(std::string_view text, SavedCell& cell) const
    {
        if (!cell.digitCell) {
            if (text != NotADigitCell)
                refuse("a clue or block cell must be #");
            return;
        }
        if (text == NotADigitCell)
            refuse("a digit cell cannot be #");
        if (text[0] == EmptyValueMark)
            cell.value = EmptyValue;
        else if (text[0] >= '1' && text[0] <= '9')
            cell.value = static_cast<std::uint8_t>(text[0] - '0');
        else
            refuse("a value must be 1 to 9, or . for none");
        std::size_t i = 1;
        cell.locked = i < text.size() && text[i] == LockedMark;
        i += cell.locked;
        cell.shown = i < text.size() && text[i] == ShownMark;
        i += cell.shown;
        if (i < text.size() && text[i] == MarksMark)
            cell.marks = marksOf(text.substr(i + 1));
        else if (i < text.size())
            refuse("a cell's value may be followed only by L, S and :marks, in this order");
        if (cell.locked && cell.value == EmptyValue)
            refuse("a locked cell has no value");
        if (cell.shown && cell.value == EmptyValue)
            refuse("a cell shown by Show Answer has no value");
    }

    DigitMask marksOf(std::string_view text) const
    {
        DigitMask marks = 0;
        // Starting from '0' makes the one comparison below refuse 0 as well as a repeated or
        // descending digit.
        char last = '0';
        for (const char ch : text) {
            if (ch <= last || ch > '9')
                refuse("marks must be digits 1 to 9, each once, in ascending order");
            marks |= digitBit(static_cast<unsigned>(ch - '0'));
            last = ch;
        }
        // Reached with no marks when nothing follows the colon; a cell without marks must leave
        // the colon out.
        if (marks == 0)
            refuse("marks must be digits 1 to 9, each once, in ascending order");
        return marks;
    }

    void readActive()
    {
        const bool anyDigitCell = std::any_of(game.cells.begin(), game.cells.end(),
                                              [](const SavedCell& cell) { return cell.digitCell; });
        const Tokens next = peek();
        // Tried before section(), which would refuse "active none" for having one word after the
        // name where it wants two. It is accepted only on a board without a digit cell.
        if (next.size() == 2 && next[0] == Sections[Active] && next[1] == "none") {
            ++at;
            if (anyDigitCell)
                refuse("the active cell is missing");
            return;
        }
        const Tokens tokens = section(Active, 2, "active ROW COLUMN");
        const std::optional<std::uint64_t> row = decimalNumber(tokens[1], 0, game.rows);
        const std::optional<std::uint64_t> column = decimalNumber(tokens[2], 0, game.columns);
        if (!row || !column || *row == 0 || *column == 0)
            refuse("the active cell is off the board");
        if (!game.cellAt(static_cast<int>(*row), static_cast<int>(*column)).digitCell)
            refuse("the active cell is not a digit cell");
        game.active = CellPos{static_cast<std::int16_t>(*row), static_cast<std::int16_t>(*column)};
    }

    void readTime()
    {
        game.timePlayed = static_cast<std::uint32_t>(
            sectionNumber(Time, "MILLISECONDS", Max32, "the time must be 0 to 4294967295 milliseconds"));
    }

    void readDifficulty()
    {
        const Tokens tokens = section(Difficulty, 1, "difficulty LEVEL");
        // Any comes back as nothing, like an unknown word, and gets the same refusal.
        game.difficulty = storedDifficulty(tokens[1]);
        if (!game.difficulty)
            refuse("the difficulty must be unique, easy, medium or hard");
    }

    void readHelp()
    {
        const Tokens counts = section(Help, 2, "help HINTS CHECKS");
        const std::optional<std::uint64_t> hints = decimalNumber(counts[1], 0, Max32);
        const std::optional<std::uint64_t> checks = decimalNumber(counts[2], 0, Max32);
        if (!hints || !checks)
            refuse("the hints and checks must be 0 to 4294967295");
        game.hints = static_cast<std::uint32_t>(*hints);
        game.checks = static_cast<std::uint32_t>(*checks);
        // Read with nextLine, because section() wants a fixed count of words and the number of
        // cues varies with the game.
        Tokens cues = nextLine(Sections[Cues]);
        if (cues[0] != Sections[Cues])
            refuse("the section " + quoted(Sections[Cues]) + " is missing");
        // The name plus whole pairs is an odd count; "cues" alone, with none to list, is 1 and
        // passes.
        if (cues.size() % 2 == 0)
            refuse("expected " + quoted("cues ROW COLUMN ..."));
        int last = 0; // the row-major place of the cue before
        for (std::size_t i = 1; i < cues.size(); i += 2) {
            const std::optional<std::uint64_t> row = decimalNumber(cues[i], 0, game.rows);
            const std::optional<std::uint64_t> column = decimalNumber(cues[i + 1], 0, game.columns);
            if (!row || !column || *row == 0 || *column == 0)
                refuse("a cue is off the board");
            const int r = static_cast<int>(*row);
            const int c = static_cast<int>(*column);
            SavedCell& cell = game.cellAt(r, c);
            if (!cell.digitCell || cell.value == EmptyValue || cell.value == cell.answer)
                refuse("a cue must stand on a wrong value");
            // With 10 columns the place of row 2, column 3 is 2 * 11 + 3 = 25. last can start at 0
            // because the border is refused above, so even the first digit cell has a larger
            // place.
            const int place = r * (game.columns + 1) + c;
            if (place <= last)
                refuse("the cues must be in row-major order, each once");
            last = place;
            cell.cue = true;
        }
    }

    std::vector<std::string_view> lines;
    bool withHelp = false;        // a version 2 file
    std::size_t at = 0;           // lines read so far: the number of the line last read
    std::size_t solutionLine = 0; // the number of the solution's first row
    SavedGame game;
};

} // namespace

std::string GameRefusal::text() const
{
    return line == 0 ? message : "Line " + std::to_string(line) + ": " + message;
}

GameReading readGame(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() > GameFileLimit)
        return {std::nullopt, {0, "The file is larger than 1 MiB"}};
    try {
        return {GameParser(bytes).parse(), {}};
    } catch (const Refused& refused) {
        return {std::nullopt, refused.refusal};
    }
}

bool startsAsGame(std::span<const std::uint8_t> start)
{
    std::string_view text(reinterpret_cast<const char*>(start.data()), start.size());
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    // For a start of nothing but spaces the search gives npos, and min keeps the count within the
    // size, which remove_prefix must not exceed.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    constexpr std::string_view FirstWord = "Kelvar";
    if (!text.starts_with(FirstWord))
        return false;
    text.remove_prefix(FirstWord.size());
    // The word must end here, so "Kelvars" does not count; an empty rest does, as nothing
    // contradicts the word.
    return text.empty() || text.front() == ' ' || text.front() == '\n' || text.front() == '\r';
}

} // namespace kelvar
