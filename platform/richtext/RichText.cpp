// One pass over the RTF text with a stack of group states; characters are taken as code page
// 1252, which is what the help text declares.
#include "platform/richtext/RichText.h"

#include "platform/text/Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

namespace kelvar {

namespace {

// Code page 1252 from 0x80 to 0x9F; the rest of the upper half is Latin-1.
constexpr std::array<char32_t, 32> cp1252High{0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                              0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                              0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                              0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

char32_t fromCp1252(unsigned char byte)
{
    // Byte 0x80 becomes U+20AC through the table, while 0xE9 is already its own code point. Bytes
    // that the code page leaves undefined become U+FFFD.
    return byte >= 0x80 && byte < 0xA0 ? cp1252High[byte - 0x80] : char32_t{byte};
}

// Destinations whose text is not part of the document.
const std::set<std::string_view> skippedDestinations{"stylesheet",
                                                     "info",
                                                     "pict",
                                                     "header",
                                                     "footer",
                                                     "headerl",
                                                     "headerr",
                                                     "footerl",
                                                     "footerr",
                                                     "filetbl",
                                                     "listtable",
                                                     "listoverridetable",
                                                     "rsidtbl",
                                                     "generator",
                                                     "xmlnstbl",
                                                     "themedata",
                                                     "colorschememapping",
                                                     "latentstyles",
                                                     "datastore",
                                                     "object",
                                                     "field",
                                                     "fldinst"};

// Decides where the characters of a group go: into the paragraphs, a font's name, the colour
// table's separators, or nowhere.
enum class Destination : std::uint8_t { Text, FontTable, ColourTable, Skipped };

// What an RTF group scopes. An opening brace copies the enclosing state and a closing one drops
// the copy, so a format set inside a group ends with it. Anything that must outlast a group
// belongs in Reader instead.
struct GroupState {
    Destination destination = Destination::Text;
    int colour = 0;
    bool bold = false;
    bool underline = false;
    int font = 0;
    int halfPoints = 24;
    int leftIndent = 0;
    int unicodeSkip = 1; // characters of fallback after each \u
};

// Walks the text once with pos_ as its cursor: read() handles braces and plain characters, and
// control() takes over after each backslash. It serves a single read, since the result is moved
// out at the end.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    RichDocument read()
    {
        std::size_t start = 0;
        while (start < text_.size() && std::isspace(static_cast<unsigned char>(text_[start])))
            ++start;
        // Only the opening is checked here. The cursor stays on the brace, so the loop opens the
        // root group itself and records the rtf word with its version among the header words.
        if (text_.substr(start, 5) != "{\\rtf")
            throw RichTextError("not an RTF document");
        pos_ = start;
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '{') {
                if (stack_.size() >= MaxDepth)
                    throw RichTextError("groups nested too deeply");
                // The root group starts from the defaults and a nested one from its parent's
                // current state, including a skipped destination.
                stack_.push_back(stack_.empty() ? GroupState{} : stack_.back());
            } else if (c == '}') {
                if (stack_.empty())
                    throw RichTextError("a group closed that was never opened");
                // Must come before the pop, because finishFont looks at the closing group's
                // destination. It stores a font whose name had no semicolon before the brace.
                finishFont();
                stack_.pop_back();
                // The root group's end ends the document; whatever follows it is not read.
                if (stack_.empty())
                    break;
            } else if (stack_.empty()) {
                throw RichTextError("text outside the document's group");
            } else if (c == '\\') {
                // Raw line breaks in the source are no text in RTF, so they are dropped and don't
                // count as fallback characters either.
                control();
            } else if (c != '\r' && c != '\n') {
                character(static_cast<unsigned char>(c));
            }
        }
        if (!stack_.empty())
            throw RichTextError("the document ends inside a group");
        if (!paragraph_.runs.empty())
            document_.paragraphs.push_back(std::move(paragraph_));
        return std::move(document_);
    }

private:
    static constexpr std::size_t MaxDepth = 256;

    // Needs an open group; read() checks that the stack is not empty before it hands on a
    // character or a control word.
    GroupState& state() { return stack_.back(); }

    void character(unsigned char c)
    {
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        if (state().destination == Destination::FontTable) {
            if (c == ';')
                finishFont();
            else
                font_.name += static_cast<char>(c);
            return;
        }
        if (state().destination == Destination::ColourTable) {
            if (c == ';') {
                // An entry without a colour word is kept as none, so that indexes still match \cf.
                // A table of ";\red255\green0\blue0;" yields none and then red, and \cf1 picks the
                // red.
                document_.colours.push_back(colourSet_ ? std::optional<RichColour>(colour_) : std::nullopt);
                colour_ = {};
                colourSet_ = false;
            }
            return;
        }
        if (state().destination == Destination::Text)
            append(fromCp1252(c));
    }

    void append(char32_t c)
    {
        // Checked again here because literal() calls this from any destination, for instance for a
        // \~ in a font's name.
        if (state().destination != Destination::Text)
            return;
        sawText_ = true;
        RichRun format;
        const std::vector<std::optional<RichColour>>& colours = document_.colours;
        const int index = state().colour;
        // Index 0 and indexes beyond the table leave the run without a colour of its own.
        if (index > 0 && static_cast<std::size_t>(index) < colours.size())
            format.colour = colours[static_cast<std::size_t>(index)];
        format.bold = state().bold;
        format.underline = state().underline;
        format.font = state().font;
        format.halfPoints = state().halfPoints;
        std::vector<RichRun>& runs = paragraph_.runs;
        // Compares the formats actually in force, so a \b followed at once by \b0 does not split a
        // run.
        if (runs.empty() || !sameFormat(runs.back(), format))
            runs.push_back(std::move(format));
        runs.back().text += utf8(c);
    }

    // Leaves out the text, which is why RichRun's own equality won't do. A new format field has to
    // be added here, or runs that differ in it would merge.
    static bool sameFormat(const RichRun& a, const RichRun& b)
    {
        return a.colour == b.colour && a.bold == b.bold && a.underline == b.underline && a.font == b.font &&
               a.halfPoints == b.halfPoints;
    }

    void finishFont()
    {
        // The empty name makes a second call harmless: in "{\f0\fswiss Arial;}" the semicolon
        // stores the font and the brace then finds nothing to store.
        if (state().destination != Destination::FontTable || font_.name.empty())
            return;
        document_.fonts.push_back(std::move(font_));
        font_ = {};
    }

    // Called with the cursor just past the backslash. A letter starts a control word with an
    // optional number; any other character is a symbol of its own.
    void control()
    {
        if (pos_ >= text_.size())
            throw RichTextError("the document ends in a control word");
        const char c = text_[pos_];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            symbol(c);
            return;
        }
        const std::size_t start = pos_;
        while (pos_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[pos_])))
            ++pos_;
        const std::string_view word = text_.substr(start, pos_ - start);
        std::optional<int> parameter;
        const bool negative = pos_ < text_.size() && text_[pos_] == '-';
        // The minus sign belongs to the parameter only when a digit follows; otherwise the cursor
        // stays on it and it is read as text.
        const std::size_t digits = pos_ + (negative ? 1 : 0);
        if (digits < text_.size() && std::isdigit(static_cast<unsigned char>(text_[digits]))) {
            long value = 0;
            pos_ = digits;
            while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
                if (value < 1'000'000'000)
                    value = value * 10 + (text_[pos_] - '0');
                ++pos_;
            }
            parameter = static_cast<int>(negative ? -value : value);
        }
        // One space merely ends the control word. A second one is text: "\b  x" shows a space
        // before the x.
        if (pos_ < text_.size() && text_[pos_] == ' ')
            ++pos_;
        controlWord(word, parameter);
    }

    void symbol(char c)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            // Goes through character(), so an escaped brace or backslash can also be part of a
            // font's name or be skipped as fallback.
            character(static_cast<unsigned char>(c));
            break;
        case '\'': {
            const std::string_view hex = text_.substr(pos_, 2);
            // Both digits are checked first, because stoi would accept "4g" as 4 and throw its own
            // exception type for "zz".
            if (hex.size() < 2 || !std::isxdigit(static_cast<unsigned char>(hex[0])) ||
                !std::isxdigit(static_cast<unsigned char>(hex[1])))
                throw RichTextError("malformed \\' escape");
            pos_ += 2;
            character(static_cast<unsigned char>(std::stoi(std::string(hex), nullptr, 16)));
            break;
        }
        case '~':
            literal(0x00A0);
            break;
        case '_':
            literal(0x2011);
            break;
        case '*':
            // Marks the rest of the group, with the groups inside it, as skipped; the enclosing
            // group's state returns at its closing brace.
            state().destination = Destination::Skipped;
            break;
        case '\r':
        case '\n':
            // A backslash at the end of a source line means the same as \par.
            endParagraph();
            break;
        default:
            break; // \- and other symbols show nothing
        }
    }

    // A character that a control word or symbol stands for, which a \u fallback may replace.
    void literal(char32_t c)
    {
        if (pendingSkip_ > 0)
            --pendingSkip_;
        else
            append(c);
    }

    void endParagraph()
    {
        if (state().destination != Destination::Text)
            return;
        // The indent in force at the paragraph's end counts, not the one at its first character. A
        // paragraph without runs is stored too, which keeps blank lines.
        paragraph_.leftIndent = state().leftIndent;
        document_.paragraphs.push_back(std::move(paragraph_));
        paragraph_ = {};
    }

    void controlWord(std::string_view word, std::optional<int> parameter)
    {
        GroupState& s = state();
        // A missing parameter reads as 1, so a bare \b switches bold on and \b0 switches it off.
        // Words with another default take the parameter itself.
        const int value = parameter.value_or(1);
        // Nothing inside a skipped group may change its destination back, not even a table's
        // control word.
        if (s.destination == Destination::Skipped)
            return;
        if (skippedDestinations.contains(word)) {
            s.destination = Destination::Skipped;
        } else if (word == "fonttbl") {
            s.destination = Destination::FontTable;
        } else if (word == "colortbl") {
            s.destination = Destination::ColourTable;
        } else if (s.destination == Destination::FontTable) {
            // \f replaces the whole pending font, so the family word has to follow it:
            // "\f1\fswiss" gives number 1 and family "swiss". The two excluded words also begin
            // with f but name no family.
            if (word == "f")
                font_ = RichFont{parameter.value_or(0), {}, {}};
            else if (word.size() > 1 && word[0] == 'f' && word != "fcharset" && word != "fprq")
                font_.family = std::string(word.substr(1));
        } else if (s.destination == Destination::ColourTable) {
            const auto channel = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
            if (word == "red" || word == "green" || word == "blue") {
                (word == "red" ? colour_.red : word == "green" ? colour_.green : colour_.blue) = channel;
                // Set even for zeros, so that "\red0\green0\blue0" is black and not the automatic
                // colour.
                colourSet_ = true;
            }
        } else {
            // Recorded until the first character reaches a paragraph, including words the reader
            // doesn't know; a repeated word keeps its last parameter.
            if (!sawText_)
                document_.headerWords.insert_or_assign(std::string(word), parameter);
            textControlWord(s, word, parameter);
        }
    }

    // A control word of the document's text: paragraphs, formats and special characters.
    void textControlWord(GroupState& s, std::string_view word, std::optional<int> parameter)
    {
        const int value = parameter.value_or(1);
        if (word == "par") {
            endParagraph();
        } else if (word == "pard") {
            // Resets the paragraph's indent only; character formats stay until \plain or the
            // group's end.
            s.leftIndent = 0;
        } else if (word == "plain") {
            // Back to the character defaults of GroupState, which must be kept in step with these;
            // indent and unicodeSkip are untouched.
            s.colour = 0;
            s.bold = false;
            s.underline = false;
            s.font = 0;
            s.halfPoints = 24;
        } else if (word == "f") {
            s.font = parameter.value_or(0);
        } else if (word == "fs") {
            s.halfPoints = parameter.value_or(24);
        } else if (word == "cf") {
            s.colour = value;
        } else if (word == "b") {
            s.bold = value != 0;
        } else if (word == "ul") {
            s.underline = value != 0;
        } else if (word == "ulnone") {
            s.underline = false;
        } else if (word == "li") {
            s.leftIndent = parameter.value_or(0);
        } else if (word == "uc") {
            s.unicodeSkip = std::max(value, 0);
        } else if (word == "u") {
            const int code = parameter.value_or(0);
            literal(static_cast<char32_t>(code < 0 ? code + 65536 : code));
            pendingSkip_ = s.unicodeSkip;
        } else if (word == "tab") {
            literal('\t');
        } else if (word == "line") {
            literal('\n');
        } else if (word == "lquote" || word == "rquote" || word == "ldblquote" || word == "rdblquote") {
            literal(word == "lquote"      ? 0x2018
                    : word == "rquote"    ? 0x2019
                    : word == "ldblquote" ? 0x201C
                                          : 0x201D);
        } else if (word == "bullet" || word == "endash" || word == "emdash") {
            literal(word == "bullet" ? 0x2022 : word == "endash" ? 0x2013 : 0x2014);
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::vector<GroupState> stack_;
    RichDocument document_;
    // The font being read; finishFont moves it to the document and starts a fresh one.
    RichFont font_;
    RichColour colour_;
    // Tells a black entry from one that names no colour, since colour_ is all zeros in both cases.
    bool colourSet_ = false;
    // Fallback characters still to drop; kept outside GroupState, so a brace does not change the
    // count.
    int pendingSkip_ = 0;
    bool sawText_ = false;
    RichParagraph paragraph_;
};

} // namespace

RichDocument readRichText(std::string_view rtf)
{
    // The view needs to last only for this call, as the returned document owns its strings.
    return Reader(rtf).read();
}

} // namespace kelvar
