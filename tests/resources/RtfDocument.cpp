// The RTF reader: a tokenizer and a group stack of destination and format state.
#include "RtfDocument.h"

#include <cctype>
#include <stdexcept>

namespace kelvar::rtf {
namespace {

// Turns RTF text into a Document in a single pass. read() takes one character at a time: braces
// push and pop a State, a backslash goes to controlWord(), which scans the word with its number
// and passes them to apply(), and other text goes to character(), which files it by the
// destination of the innermost group. A font, a colour and a paragraph are built up in members and
// move into doc_ when a semicolon, a closing brace or \par completes them. Since read() moves doc_
// out at the end, a Reader serves one call.
enum class Destination { Body, FontTable, ColourTable, Skipped };

struct State {
    Destination destination = Destination::Body;
    TextRun format; // text unused
    int leftIndent = 0;
};

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    Document read()
    {
        // The bottom state stands for the space outside the document's group, so a size of 1 means
        // no group is open.
        std::vector<State> stack{State{}};
        bool sawText = false;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '{') {
                // The new group starts with a copy, so a format, indent or destination set inside
                // it ends with the matching brace.
                stack.push_back(stack.back());
                pendingStar_ = false;
            } else if (c == '}') {
                if (stack.size() <= 1)
                    throw std::runtime_error("unbalanced }");
                // Must come before the pop, as it needs the destination of the group being closed.
                // It stores a font entry that ends without a semicolon.
                finishFont(stack.back());
                stack.pop_back();
                if (stack.size() == 1 && at_ < text_.size() &&
                    text_.find_first_not_of("\r\n", at_) != std::string_view::npos)
                    throw std::runtime_error("text after the document's group");
            } else if (c == '\\') {
                controlWord(stack.back(), sawText);
            } else if (c == '\r' || c == '\n') {
                continue;
            } else {
                if (stack.size() < 2)
                    throw std::runtime_error("text outside the document's group");
                character(stack.back(), c);
                sawText = sawText || stack.back().destination == Destination::Body;
            }
        }
        if (stack.size() != 1)
            throw std::runtime_error("unclosed group");
        // open_ now holds what followed the last \par. Its text alone is kept; formats and indent
        // are dropped.
        for (const TextRun& run : open_.runs)
            doc_.trailingText += run.text;
        return std::move(doc_);
    }

private:
    void controlWord(State& s, bool sawText)
    {
        if (at_ >= text_.size())
            throw std::runtime_error("lone backslash at the end");
        const char first = text_[at_];
        if (!std::isalpha(static_cast<unsigned char>(first))) {
            ++at_;
            if (first == '*')
                pendingStar_ = true;
            else if (first == '\\' || first == '{' || first == '}')
                character(s, first);
            else
                throw std::runtime_error(std::string("unsupported control symbol \\") + first);
            return;
        }
        std::string word;
        while (at_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[at_])))
            word += text_[at_++];
        std::optional<int> value;
        if (at_ < text_.size() &&
            (text_[at_] == '-' || std::isdigit(static_cast<unsigned char>(text_[at_])))) {
            // Starting one past at_ accepts a leading minus sign, which the digit loop would stop
            // at: "\li-360 x" gives -360 and leaves at_ on the x.
            std::size_t end = at_ + 1;
            while (end < text_.size() && std::isdigit(static_cast<unsigned char>(text_[end])))
                ++end;
            value = std::stoi(std::string(text_.substr(at_, end - at_)));
            at_ = end;
        }
        if (at_ < text_.size() && text_[at_] == ' ')
            ++at_; // the delimiter belongs to the word
        apply(s, word, value, sawText);
    }

    void apply(State& s, const std::string& word, std::optional<int> value, bool sawText)
    {
        // Whatever word follows \* turns its whole group off. The state is the group's own, so
        // reading resumes after the closing brace.
        if (pendingStar_) {
            pendingStar_ = false;
            s.destination = Destination::Skipped;
            return;
        }
        // Groups nested in a skipped one inherit this destination, so their words have no effect
        // while their braces are still counted.
        if (s.destination == Destination::Skipped)
            return;
        if (word == "fonttbl") {
            s.destination = Destination::FontTable;
            return;
        }
        if (word == "colortbl") {
            s.destination = Destination::ColourTable;
            return;
        }
        if (word == "info" || word == "stylesheet") {
            s.destination = Destination::Skipped;
            return;
        }

        if (s.destination == Destination::FontTable) {
            // \f with a number opens a new entry; "\fswiss" then sets the family to "swiss". The
            // two words excluded below also start with f but name no family.
            if (word == "f")
                font_ = Font{value.value_or(0), "", ""};
            else if (word.size() > 1 && word[0] == 'f' && word != "fcharset" && word != "fprq")
                font_.family = word.substr(1);
            return;
        }
        // haveColour_ tells black from no colour: "\red0\green0\blue0;" stores a Colour of zeros,
        // a bare ";" stores nullopt.
        if (s.destination == Destination::ColourTable) {
            const int v = value.value_or(0);
            if (word == "red")
                colour_.red = v, haveColour_ = true;
            else if (word == "green")
                colour_.green = v, haveColour_ = true;
            else if (word == "blue")
                colour_.blue = v, haveColour_ = true;
            return;
        }
        // Words inside the tables have returned by now. A word that occurs twice keeps its last
        // value.
        if (!sawText)
            doc_.headerWords[word] = value;
        if (word == "par") {
            doc_.paragraphs.push_back(std::move(open_));
            // The indent carries over to the next paragraph until \pard or another \li changes it.
            open_ = Paragraph{s.leftIndent, {}};
        } else if (word == "pard") {
            s.leftIndent = 0;
            open_.leftIndent = 0;
        } else if (word == "li") {
            s.leftIndent = value.value_or(0);
            open_.leftIndent = s.leftIndent;
        } else if (word == "tab") {
            character(s, '\t');
        } else if (word == "cf") {
            s.format.colour = value.value_or(0);
        } else if (word == "b") {
            s.format.bold = value.value_or(1) != 0;
        } else if (word == "ul") {
            s.format.underline = value.value_or(1) != 0;
        } else if (word == "ulnone") {
            s.format.underline = false;
        } else if (word == "f") {
            s.format.font = value.value_or(0);
        } else if (word == "fs") {
            s.format.halfPoints = value.value_or(24);
        } else if (word == "plain") {
            s.format = TextRun{};
        }
    }

    void character(State& s, char c)
    {
        switch (s.destination) {
        case Destination::Skipped:
            return;
        case Destination::FontTable:
            if (c == ';')
                finishFont(s);
            else
                font_.name += c;
            return;
        case Destination::ColourTable:
            if (c == ';') {
                doc_.colours.push_back(haveColour_ ? std::optional<Colour>(colour_) : std::nullopt);
                colour_ = Colour{};
                haveColour_ = false;
            }
            return;
        case Destination::Body:
            break;
        }
        // A format change alone makes no run; the comparison waits for a character, so "\b\b0"
        // between two letters leaves them in one run. An empty paragraph gets its first run from
        // the current format. The push may move the runs and leave `last` dangling, which is why
        // the text is added through back().
        TextRun& last = open_.runs.empty() ? open_.runs.emplace_back(s.format) : open_.runs.back();
        const TextRun& f = s.format;
        if (last.colour != f.colour || last.bold != f.bold || last.underline != f.underline ||
            last.font != f.font || last.halfPoints != f.halfPoints)
            open_.runs.push_back(f);
        open_.runs.back().text += c;
    }

    void finishFont(const State& s)
    {
        // Runs for each closing brace, so other destinations and entries a semicolon has already
        // stored must pass without effect.
        if (s.destination != Destination::FontTable || font_.name.empty())
            return;
        doc_.fonts.push_back(font_);
        font_ = Font{};
    }

    // A view, not a copy: the caller's text must outlive the read.
    std::string_view text_;
    std::size_t at_ = 0;
    bool pendingStar_ = false;
    Document doc_;
    Paragraph open_;
    Font font_;
    Colour colour_;
    bool haveColour_ = false;
};

} // namespace

Document parse(std::string_view text)
{
    return Reader(text).read();
}

} // namespace kelvar::rtf
