// A tokenizer with object-like #define expansion, and one parser per resource statement.
#include "ResourceScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace kelvar {

namespace {

// The unit passed from Tokenizer to Parser. Commas, bars and End carry only their line, which
// error messages and the lookup of notes depend on.
struct Token {
    enum Kind { Word, Number, Text, Comma, Bar, End } kind = End;
    std::string text; // Word: the name; Text: the unescaped string
    std::int64_t number = 0;
    int line = 0;
};

using Defines = std::map<std::string, std::vector<Token>, std::less<>>;
using Notes = std::map<int, std::string>; // the text of each line's // comment, trimmed
// The lines of each "#ifdef KELVAR_WEB" and its "#endif": windres skips what stands between, which
// only the page shows.
struct WebBlock {
    int first = 0, last = 0;
};
using WebBlocks = std::vector<WebBlock>;

bool insideWebBlock(const WebBlocks& blocks, int line)
{
    return std::any_of(blocks.begin(), blocks.end(),
                       [line](const WebBlock& b) { return b.first < line && line < b.last; });
}

// Compared with the trimmed rest of the line after its #, so it is written without one.
constexpr std::string_view WebCondition = "ifdef KELVAR_WEB";

// The ids that Kelvar.rc takes from the Windows headers.
const std::map<std::string_view, std::int64_t> systemIds{
    {"IDOK", 1}, {"IDCANCEL", 2}, {"CREATEPROCESS_MANIFEST_RESOURCE_ID", 1}};

// Turns text into tokens with every known #define replaced. It keeps a view of the text and a
// reference to the defines, so both must outlive it. The defines are read and extended, which lets
// one run hand its names to the next. Notes and web blocks are optional outputs and are skipped
// when null.
class Tokenizer {
public:
    Tokenizer(std::string_view text, Defines& defines, Notes* notes = nullptr, WebBlocks* webBlocks = nullptr)
        : text_(text), defines_(defines), notes_(notes), webBlocks_(webBlocks)
    {
    }

    // Reads to the end of the text and closes the list with one End token on the last line. Parser
    // relies on it: peek needs a token to look at even when the script breaks off.
    std::vector<Token> tokens()
    {
        std::vector<Token> out;
        while (true) {
            Token token = next();
            if (token.kind == Token::End)
                break;
            expandInto(out, std::move(token), 0);
        }
        // The error names the line where the block was opened, as the last line would not help to
        // find it.
        if (webBlockLine_)
            throw ScriptError("line " + std::to_string(webBlockLine_) +
                              ": #ifdef KELVAR_WEB without its #endif");
        Token end;
        end.line = line_;
        out.push_back(end);
        return out;
    }

private:
    [[noreturn]] void fail(const std::string& what) const
    {
        throw ScriptError("line " + std::to_string(line_) + ": " + what);
    }

    void expandInto(std::vector<Token>& out, Token token, int depth)
    {
        // Only words are looked up, so a name inside a quoted text stays as it is.
        const auto macro = token.kind == Token::Word ? defines_.find(token.text) : defines_.end();
        if (macro == defines_.end()) {
            out.push_back(std::move(token));
            return;
        }
        // A name can lead back to itself: after "#define A A", A is stored as the word A, and its
        // first use would expand forever. The limit turns that into an error.
        if (depth > 16)
            fail("#define " + token.text + " expands without end");
        // Copies each part, since the definition is needed again at its next use.
        for (Token part : macro->second) {
            // A replaced token takes the line where the name is used, so errors and menu notes
            // refer to the script and not to the #define.
            part.line = token.line;
            expandInto(out, std::move(part), depth + 1);
        }
    }

    // Only blanks may stand before a directive's #. One further along the line goes to token(),
    // which rejects it.
    bool atLineStart(std::size_t at) const
    {
        while (at > 0 && (text_[at - 1] == ' ' || text_[at - 1] == '\t'))
            --at;
        return at == 0 || text_[at - 1] == '\n';
    }

    void directive()
    {
        const std::size_t end = std::min(text_.find('\n', pos_), text_.size());
        const std::string_view line = text_.substr(pos_ + 1, end - pos_ - 1);
        // Stops on the line break, not behind it, so that next() still counts the line.
        pos_ = end;
        // Covers #if, #ifdef and #ifndef alike. A second condition inside an open block is refused
        // too, as there is room for only one opening line.
        if (line.starts_with("if")) {
            // The model reads every line, so any other condition would let it read what windres skips.
            if (trimmed(line) != WebCondition || webBlockLine_)
                fail("#" + trimmed(line) + ": the one condition known is a block of #ifdef KELVAR_WEB");
            webBlockLine_ = line_;
            return;
        }
        if (line.starts_with("endif")) {
            if (!webBlockLine_)
                fail("#endif without its #ifdef");
            // A block is recorded only here, when both its lines are known. Without an output list
            // the pairing is still checked.
            if (webBlocks_)
                webBlocks_->push_back({webBlockLine_, line_});
            webBlockLine_ = 0;
            return;
        }
        if (!line.starts_with("define"))
            return; // #include, #pragma: nothing the front end needs
        // The body is read against an empty table, so that a name defined before is not replaced
        // by its old value and can be defined again.
        Defines none;
        Tokenizer body(line.substr(6), none);
        body.line_ = line_;
        std::vector<Token> parts = body.tokens();
        // Removes the End token that tokens() puts last, leaving the name and its value.
        parts.pop_back();
        if (parts.empty() || parts.front().kind != Token::Word)
            fail("#define without a name");
        const std::string name = parts.front().text;
        parts.erase(parts.begin());
        // The value is expanded now, with the names known so far. After "#define A 5" and "#define
        // B A", B holds 5 and keeps it if A is defined anew. The C preprocessor would instead
        // expand B at its use.
        std::vector<Token> expanded;
        for (Token& part : parts)
            expandInto(expanded, std::move(part), 0);
        // A later definition replaces the earlier one. A name without a value gets an empty list,
        // so its uses vanish from the tokens.
        defines_[name] = std::move(expanded);
    }

    // Skips blanks, comments and directives until a token begins. Each branch moves pos_ forward
    // or throws, so the loop ends.
    Token next()
    {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '\n') {
                ++line_;
                ++pos_;
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                ++pos_;
            } else if (c == '/' && text_.substr(pos_, 2) == "//") {
                const std::size_t end = std::min(text_.find('\n', pos_), text_.size());
                // Notes are filed under their line, because the parser finds a menu item's note by
                // the line the item begins on.
                if (notes_)
                    (*notes_)[line_] = trimmed(text_.substr(pos_ + 2, end - pos_ - 2));
                pos_ = end;
            } else if (c == '/' && text_.substr(pos_, 2) == "/*") {
                const std::size_t end = text_.find("*/", pos_ + 2);
                if (end == std::string_view::npos)
                    fail("comment without its end");
                // Line breaks inside the comment are counted here, since the jump past it would
                // lose them and shift every later line number.
                line_ += static_cast<int>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                                     text_.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
                pos_ = end + 2;
            } else if (c == '#' && atLineStart(pos_)) {
                directive();
            } else {
                return token();
            }
        }
        return Token{Token::End, {}, 0, line_};
    }

    // Expects pos_ on a character that next() has not skipped. What begins none of the known
    // kinds, such as a bracket, is an error, not silently passed over.
    Token token()
    {
        Token t;
        t.line = line_;
        const char c = text_[pos_];
        if (c == ',' || c == '|') {
            t.kind = c == ',' ? Token::Comma : Token::Bar;
            ++pos_;
        } else if (c == '"') {
            t.kind = Token::Text;
            t.text = quoted();
        } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '-') {
            t.kind = Token::Number;
            t.number = number();
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            t.kind = Token::Word;
            const std::size_t start = pos_;
            while (pos_ < text_.size() &&
                   (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_'))
                ++pos_;
            t.text = std::string(text_.substr(start, pos_ - start));
        } else {
            fail(std::string("unexpected character '") + c + "'");
        }
        return t;
    }

    std::int64_t number()
    {
        const bool negative = text_[pos_] == '-';
        if (negative)
            ++pos_;
        int base = 10;
        // from_chars does not accept the 0x prefix, so it is stepped over and only the base
        // remembers it: "0x10" is read as "10" in base 16 and gives 16.
        if (text_.substr(pos_, 2) == "0x" || text_.substr(pos_, 2) == "0X") {
            base = 16;
            pos_ += 2;
        }
        std::int64_t value = 0;
        const char* first = text_.data() + pos_;
        const auto [last, error] = std::from_chars(first, text_.data() + text_.size(), value, base);
        // Catches a lone minus or 0x without digits, and a value too large for 64 bits.
        if (error != std::errc() || last == first)
            fail("malformed number");
        // Moves on by just the characters used; a letter directly behind the digits starts a token
        // of its own.
        pos_ += static_cast<std::size_t>(last - first);
        return negative ? -value : value;
    }

    // The resource compiler's escapes: "" for a quote, \t, \n and \\.
    std::string quoted()
    {
        std::string out;
        ++pos_;
        while (true) {
            // A string has to close on its own line, so a forgotten quote is reported there
            // instead of swallowing the lines below.
            if (pos_ >= text_.size() || text_[pos_] == '\n')
                fail("string without its closing quote");
            const char c = text_[pos_++];
            if (c == '"') {
                // Two quotes in a row are one quote in the text: "a""b" gives a"b. A single one
                // ends the string.
                if (pos_ < text_.size() && text_[pos_] == '"') {
                    out += '"';
                    ++pos_;
                    continue;
                }
                return out;
            }
            if (c == '\\' && pos_ < text_.size()) {
                const char escaped = text_[pos_++];
                out += escaped == 't' ? '\t' : escaped == 'n' ? '\n' : escaped;
                continue;
            }
            out += c;
        }
    }

    static std::string trimmed(std::string_view text)
    {
        // \r counts as a blank, so a file with Windows line ends gives the same notes and
        // conditions as one without.
        const std::size_t first = text.find_first_not_of(" \t\r");
        if (first == std::string_view::npos)
            return {};
        return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
    }

    std::string_view text_;
    Defines& defines_;
    Notes* notes_;
    WebBlocks* webBlocks_;
    int webBlockLine_ = 0; // the open #ifdef KELVAR_WEB's, or 0
    std::size_t pos_ = 0;
    int line_ = 1;
};

// Reads the tokens by recursive descent, with at_ as the only position and no way back. Each block
// method starts at its BEGIN or its head and leaves at_ behind its END. No method steps over the
// closing End token, so peek stays inside the list.
class Parser {
public:
    Parser(std::vector<Token> tokens, Notes notes, WebBlocks webBlocks)
        : tokens_(std::move(tokens)), notes_(std::move(notes)), webBlocks_(std::move(webBlocks))
    {
    }

    ResourceScript script()
    {
        ResourceScript out;
        while (peek().kind != Token::End) {
            // A string table has no name before its type, unlike the other resources, so it must
            // be recognised before value() is called.
            if (isWord("STRINGTABLE")) {
                ++at_;
                stringTable(out.strings);
                continue;
            }
            const std::int64_t name = value();
            const std::string type = word();
            // A later menu or accelerator table replaces the one before, and so does a dialog with
            // the same id, while all string tables fill one map.
            if (type == "MENU")
                out.menu = menuBlock();
            else if (type == "ACCELERATORS")
                out.accelerators = acceleratorBlock();
            else if (type == "DIALOGEX" || type == "DIALOG")
                out.dialogs[static_cast<std::int32_t>(name)] = dialog();
            else
                take(Token::Text); // a resource kept in its own file
        }
        return out;
    }

private:
    // Reports the line of the next unread token, so a caller that has read further must keep the
    // earlier line itself, as menuBlock does for an empty popup.
    [[noreturn]] void fail(const std::string& what) const
    {
        throw ScriptError("line " + std::to_string(peek().line) + ": " + what);
    }

    const Token& peek() const { return tokens_[at_]; }
    bool isWord(std::string_view w) const { return peek().kind == Token::Word && peek().text == w; }
    // For optional tokens: steps over a match and otherwise leaves the position alone, where
    // take() throws.
    bool accept(Token::Kind kind)
    {
        if (peek().kind != kind)
            return false;
        ++at_;
        return true;
    }
    Token take(Token::Kind kind)
    {
        if (peek().kind != kind)
            fail(peek().kind == Token::End ? "unexpected end of the script"
                                           : "unexpected '" + peek().text + "'");
        return tokens_[at_++];
    }
    std::string word() { return take(Token::Word).text; }
    void expectWord(std::string_view w)
    {
        if (!isWord(w))
            fail("expected " + std::string(w));
        ++at_;
    }
    void comma() { take(Token::Comma); }

    std::int64_t value()
    {
        // The tokenizer has already replaced every defined name, so a word left here can only be
        // one of the system ids or an unknown name.
        if (peek().kind == Token::Word) {
            const auto known = systemIds.find(peek().text);
            if (known == systemIds.end())
                fail("unknown id " + peek().text);
            ++at_;
            return known->second;
        }
        return take(Token::Number).number;
    }
    std::uint16_t id()
    {
        const std::int64_t v = value();
        // Checked before the cast, which would otherwise wrap: 65536 would turn into id 0.
        if (v < 0 || v > 0xFFFF)
            fail("id out of range");
        return static_cast<std::uint16_t>(v);
    }
    int integer() { return static_cast<int>(take(Token::Number).number); }

    // A | B | C, by name; numbers stand for themselves.
    std::vector<std::string> flags()
    {
        std::vector<std::string> out;
        do {
            const Token t = peek().kind == Token::Number ? take(Token::Number) : take(Token::Word);
            // A number is kept as decimal text, so WS_CHILD | 0x10 gives "WS_CHILD" and "16". A
            // flag that the script or the header defines arrives as its number too.
            out.push_back(t.kind == Token::Number ? std::to_string(t.number) : t.text);
        } while (accept(Token::Bar));
        return out;
    }

    void stringTable(std::map<std::uint16_t, std::string>& strings)
    {
        expectWord("BEGIN");
        while (!isWord("END")) {
            const std::uint16_t key = id();
            // The comma between id and text may be left out.
            accept(Token::Comma);
            // If an id occurs twice, the later text stays.
            strings[key] = take(Token::Text).text;
        }
        ++at_;
    }

    // The items of a popup noted "web" are the page's with it.
    std::vector<ScriptMenuItem> menuBlock(bool inWebPopup = false)
    {
        std::vector<ScriptMenuItem> items;
        expectWord("BEGIN");
        while (!isWord("END")) {
            ScriptMenuItem item;
            item.line = peek().line;
            if (const auto note = notes_.find(item.line); note != notes_.end())
                item.note = note->second;
            item.webOnly = inWebPopup || takeWebNote(item.note);
            // The note and the #ifdef mark the same thing for two readers, this model and windres,
            // so they have to agree. Otherwise an item would show up in one and be missing, or
            // lack its mark, in the other.
            if (item.webOnly != insideWebBlock(webBlocks_, item.line))
                fail(item.webOnly ? "an item noted \"web\" stands outside #ifdef KELVAR_WEB"
                                  : "an item inside #ifdef KELVAR_WEB lacks the note \"web\"");
            const std::string kind = word();
            if (kind == "POPUP") {
                // Remembered now, because after the nested block the next token stands lines
                // further down.
                const int line = peek().line;
                item.text = take(Token::Text).text;
                // Passes the popup's mark down, so that its items count as the page's without a
                // note of their own.
                item.items = menuBlock(item.webOnly);
                if (item.items.empty())
                    throw ScriptError("line " + std::to_string(line) + ": empty popup " + item.text);
            } else if (kind != "MENUITEM") {
                fail("unexpected " + kind + " in a menu");
            } else if (isWord("SEPARATOR")) {
                // A separator keeps an empty text and has no id to read.
                ++at_;
            } else {
                item.text = take(Token::Text).text;
                comma();
                item.id = id();
                // Options after the id are read to get past them and are not kept.
                while (accept(Token::Comma))
                    flags();
            }
            items.push_back(std::move(item));
        }
        ++at_;
        return items;
    }

    // "web" leads the note of a page's item ("web", "web check"); the rest is the note of its kind.
    static bool takeWebNote(std::string& note)
    {
        // Requires the whole word: "website" is not taken for the mark.
        if (note != "web" && !note.starts_with("web "))
            return false;
        // "web check" has its next word at 4 and leaves "check". For "web" alone the search finds
        // nothing, and min cuts npos down to 3, which leaves an empty note instead of an
        // exception.
        note = note.substr(std::min(note.size(), note.find_first_not_of(' ', 3)));
        return true;
    }

    std::vector<ScriptAccelerator> acceleratorBlock()
    {
        std::vector<ScriptAccelerator> out;
        expectWord("BEGIN");
        while (!isWord("END")) {
            ScriptAccelerator accelerator;
            accelerator.line = peek().line;
            // The key is either a quoted character or the name of a virtual key.
            accelerator.key = peek().kind == Token::Text ? take(Token::Text).text : word();
            comma();
            accelerator.command = id();
            while (accept(Token::Comma)) {
                const std::string option = word();
                // Each option can only switch a flag on, so their order does not matter. Unknown
                // options have no effect.
                accelerator.control |= option == "CONTROL";
                accelerator.shift |= option == "SHIFT";
                accelerator.alt |= option == "ALT";
                accelerator.virtualKey |= option == "VIRTKEY";
            }
            out.push_back(std::move(accelerator));
        }
        ++at_;
        return out;
    }

    ScriptDialog dialog()
    {
        ScriptDialog out;
        // The first two numbers, the dialog's position, are checked for form and dropped; only its
        // size is kept.
        integer();
        comma();
        integer();
        comma();
        out.width = integer();
        comma();
        out.height = integer();
        // The lines between the size and BEGIN may come in any order. Only the caption is kept,
        // but an unknown one is an error, since its length in tokens would not be known.
        while (!isWord("BEGIN")) {
            const std::string option = word();
            if (option == "CAPTION") {
                out.caption = take(Token::Text).text;
            } else if (option == "STYLE" || option == "EXSTYLE") {
                flags();
            } else if (option == "FONT") {
                integer();
                comma();
                take(Token::Text);
            } else {
                fail("unexpected " + option + " in a dialog");
            }
        }
        ++at_;
        while (!isWord("END"))
            out.controls.push_back(control());
        ++at_;
        return out;
    }

    // CONTROL text, id, class, style, x, y, w, h[, exstyle], or a push button with its class
    // implied: text, id, x, y, w, h[, style[, exstyle]].
    ScriptControl control()
    {
        ScriptControl c;
        c.line = peek().line;
        const std::string kind = word();
        const bool generic = kind == "CONTROL";
        if (!generic && kind != "PUSHBUTTON" && kind != "DEFPUSHBUTTON")
            fail("unexpected " + kind + " in a dialog");
        // A quoted first argument is the control's text; a number or system id is stored as its
        // image.
        if (peek().kind == Token::Text)
            c.text = take(Token::Text).text;
        else
            c.imageId = static_cast<std::int32_t>(value());
        comma();
        c.id = static_cast<std::int32_t>(value());
        comma();
        if (generic) {
            c.className = take(Token::Text).text;
            comma();
            c.style = flags();
            comma();
        } else {
            // The short forms name no class, so the one they imply is filled in, and the style
            // list stays empty unless it follows the size.
            c.className = "Button";
            c.isDefault = kind == "DEFPUSHBUTTON";
        }
        c.x = integer();
        comma();
        c.y = integer();
        comma();
        c.width = integer();
        comma();
        c.height = integer();
        // extra tells which list comes next. CONTROL has read its style already and starts at 1,
        // so its one optional list is the extended style. A push button starts at 0: the first
        // list is the style, the second the extended one.
        for (int extra = generic ? 1 : 0; accept(Token::Comma); ++extra)
            (extra == 0 ? c.style : c.exStyle) = flags();
        return c;
    }

    std::vector<Token> tokens_;
    Notes notes_;
    WebBlocks webBlocks_;
    std::size_t at_ = 0;
};

} // namespace

// Flags are compared by the text that flags() stored, so a flag written as a number is found only
// by its decimal form. Both style lists are searched.
bool ScriptControl::hasStyle(std::string_view flag) const
{
    return std::find(style.begin(), style.end(), flag) != style.end() ||
           std::find(exStyle.begin(), exStyle.end(), flag) != exStyle.end();
}

ResourceScript parseResourceScript(std::string_view idsHeader, std::string_view script)
{
    Defines defines;
    // Run only for the names it leaves in defines; its tokens are dropped. It must come first,
    // because the script's ids are replaced while the script is being read.
    Tokenizer(idsHeader, defines).tokens();
    Notes notes;
    WebBlocks webBlocks;
    // The whole script is read before parsing starts, so notes and web blocks are complete when
    // menuBlock asks for them, and both can then be moved into the parser.
    std::vector<Token> tokens = Tokenizer(script, defines, &notes, &webBlocks).tokens();
    return Parser(std::move(tokens), std::move(notes), std::move(webBlocks)).script();
}

} // namespace kelvar
