// Decoding .res files: 32-bit aligned entries with variable headers, and the layouts of the
// menu, accelerator, string and dialog resources inside them.
#include "ResFile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kelvar::res {
namespace {

// Splits a .res file into resources and decodes the payloads of menus, accelerators, strings and
// dialogs. All decoding goes through Cursor, a little-endian read position that checks the bounds
// before it reads and throws when the data ends early. It only borrows the bytes, which must
// outlive it. parseResFile() copies each payload out, so every decoder starts a Cursor of its own
// at offset 0. Decoders must read the fields in layout order, even those they drop, because each
// read starts where the last one stopped.
class Cursor {
public:
    Cursor(std::span<const std::uint8_t> bytes, std::size_t at = 0) : bytes_(bytes), at_(at) {}

    std::size_t position() const { return at_; }
    // At or past the end: alignTo4() may step beyond the last byte when the final entry has no
    // padding.
    bool atEnd() const { return at_ >= bytes_.size(); }
    // Rounds up to a multiple of four, 5 to 8 while 8 stays. It counts from the start of the span,
    // so the span has to begin where the format's alignment does.
    void alignTo4() { at_ = (at_ + 3) & ~std::size_t{3}; }

    std::uint8_t u8()
    {
        need(1);
        return bytes_[at_++];
    }
    std::uint16_t u16()
    {
        need(2);
        // Low byte first: 0x34 0x12 gives 0x1234.
        const auto v = static_cast<std::uint16_t>(bytes_[at_] | bytes_[at_ + 1] << 8);
        at_ += 2;
        return v;
    }
    std::uint32_t u32()
    {
        // Read in a statement of its own because the order in which the operands of | are
        // evaluated is not fixed, and the low half comes first in the data.
        const std::uint32_t low = u16();
        return low | std::uint32_t{u16()} << 16;
    }
    std::int16_t i16() { return static_cast<std::int16_t>(u16()); }

    // A zero-terminated UTF-16 text; the program's texts are ASCII, other units become '?'.
    std::string text()
    {
        std::string s;
        // The loop also consumes the closing zero, so the position ends up behind the text.
        for (std::uint16_t unit = u16(); unit != 0; unit = u16())
            s.push_back(unit < 128 ? static_cast<char>(unit) : '?');
        return s;
    }
    // A number (after 0xFFFF) or a text.
    ResourceId id()
    {
        need(2);
        // Only looks at the unit without moving on, since anything but 0xFFFF is already the first
        // character of the text. A lone zero unit gives an empty text, which differs from no text.
        if (bytes_[at_] == 0xFF && bytes_[at_ + 1] == 0xFF) {
            u16();
            return ResourceId{u16(), std::nullopt};
        }
        return ResourceId{0, text()};
    }
    // Returns a view into the same bytes, not a copy, and moves past it.
    std::span<const std::uint8_t> take(std::size_t n)
    {
        need(n);
        const auto part = bytes_.subspan(at_, n);
        at_ += n;
        return part;
    }

private:
    void need(std::size_t n) const
    {
        // Subtracts instead of adding, so a huge n can't overflow the sum. The first test keeps
        // the subtraction from wrapping: with 10 bytes and n = 4, positions up to 6 pass.
        if (n > bytes_.size() || at_ > bytes_.size() - n)
            throw std::runtime_error("resource data ends early");
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_;
};

constexpr std::uint16_t menuPopup = 0x10;
// Marks the last item of a level; the format stores no item count.
constexpr std::uint16_t menuEnd = 0x80;

// Reads items up to the end of one level and calls itself for each popup, whose items directly
// follow its text.
std::vector<MenuItem> decodeMenuLevel(Cursor& in)
{
    std::vector<MenuItem> level;
    for (;;) {
        MenuItem item;
        const std::uint16_t flags = in.u16();
        // Takes the end flag off, so the last item of a level looks like its neighbours. The local
        // copy is still needed for the test at the bottom.
        item.flags = flags & ~menuEnd;
        // Popups have no id in the template; reading one would swallow the first character of the
        // text.
        if (!(flags & menuPopup))
            item.id = in.u16();
        item.text = in.text();
        if (flags & menuPopup)
            item.items = decodeMenuLevel(in);
        level.push_back(std::move(item));
        // Tested after the children are read, because a popup that closes its level still has its
        // own items behind it.
        if (flags & menuEnd)
            return level;
    }
}

// Dialog templates may give the standard window classes as these numbers instead of names. An
// unknown one such as 0x86 becomes "#134".
std::string predefinedClass(std::uint16_t atom)
{
    switch (atom) {
    case 0x80:
        return "Button";
    case 0x81:
        return "Edit";
    case 0x82:
        return "Static";
    case 0x83:
        return "ListBox";
    case 0x84:
        return "ScrollBar";
    case 0x85:
        return "ComboBox";
    default: {
        // Appended rather than "#" + ..., whose insert GCC 12 at -O3 takes for an overlapping copy.
        std::string name = "#";
        name += std::to_string(atom);
        return name;
    }
    }
}

} // namespace

// Walks the entries one after the other: sizes, type, name, fixed fields, then the data. Payloads
// are copied, so the result does not depend on the input bytes.
std::vector<Resource> parseResFile(std::span<const std::uint8_t> bytes)
{
    std::vector<Resource> resources;
    Cursor in(bytes);
    while (!in.atEnd()) {
        const std::size_t start = in.position();
        const std::uint32_t dataSize = in.u32();
        const std::uint32_t headerSize = in.u32();
        Resource r;
        r.type = in.id();
        r.name = in.id();
        in.alignTo4();
        in.u32(); // data version
        in.u16(); // memory flags
        r.language = in.u16();
        // Version and characteristics, 8 bytes, still belong to the header. A smaller header size
        // would put the data on top of fields already read.
        if (in.position() + 8 > start + headerSize)
            throw std::runtime_error("resource header too short");
        // The data is found by the stated header size, not by where reading stopped.
        Cursor data(bytes, start + headerSize);
        const auto payload = data.take(dataSize);
        r.data.assign(payload.begin(), payload.end());
        in = Cursor(bytes, data.position());
        // Entries start on multiples of four: after 5 bytes of data, 3 bytes of padding are
        // skipped.
        in.alignTo4();
        // The file starts with an empty entry that marks it as 32-bit.
        if (!(dataSize == 0 && r.type.number == 0 && !r.type.text))
            resources.push_back(std::move(r));
    }
    return resources;
}

std::vector<Resource> readResFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot open " + path);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
    return parseResFile(bytes);
}

// Returns null when nothing matches and throws on a second match, which is why the loop does not
// stop at the first. Language is not compared, so one resource in two languages counts as twice.
// The pointer is into the caller's vector and lasts until that changes.
const Resource* findResource(const std::vector<Resource>& resources, const ResourceId& type,
                             const ResourceId& name)
{
    const Resource* found = nullptr;
    for (const Resource& r : resources)
        if (r.type == type && r.name == name) {
            if (found)
                throw std::runtime_error("resource present twice");
            found = &r;
        }
    return found;
}

std::vector<MenuItem> decodeMenu(std::span<const std::uint8_t> data)
{
    Cursor in(data);
    // Extended menu templates have version 1 and another item layout, so they are refused here.
    if (in.u16() != 0)
        throw std::runtime_error("not a standard menu template");
    const std::uint16_t headerSize = in.u16();
    // Skips whatever the header states as additional bytes; the items start behind them.
    in.take(headerSize);
    return decodeMenuLevel(in);
}

// Reads 8-byte entries until one has the end flag, which is taken off before storing. At least one
// entry is needed: empty data throws.
std::vector<Accelerator> decodeAccelerators(std::span<const std::uint8_t> data)
{
    constexpr std::uint16_t lastEntry = 0x80;
    std::vector<Accelerator> table;
    Cursor in(data);
    for (;;) {
        const std::uint16_t flags = in.u16();
        const std::uint16_t key = in.u16();
        const std::uint16_t command = in.u16();
        in.u16(); // padding
        table.push_back({static_cast<std::uint16_t>(flags & ~lastEntry), key, command});
        if (flags & lastEntry)
            return table;
    }
}

std::map<std::uint16_t, std::string> decodeStringTables(const std::vector<Resource>& resources)
{
    constexpr std::uint16_t stringType = 6;
    std::map<std::uint16_t, std::string> strings;
    for (const Resource& r : resources) {
        if (r.type.text || r.type.number != stringType)
            continue;
        // Block numbers start at 1; 0 would give negative ids in the formula below.
        if (r.name.text || r.name.number == 0)
            throw std::runtime_error("string block without a number");
        Cursor in(r.data);
        // Block n holds the ids (n - 1) * 16 to (n - 1) * 16 + 15, each as a counted text.
        for (int i = 0; i < 16; ++i) {
            // These texts have a length in front and no closing zero, so Cursor::text() can't read
            // them.
            const std::uint16_t length = in.u16();
            std::string s;
            for (std::uint16_t k = 0; k < length; ++k) {
                const std::uint16_t unit = in.u16();
                s.push_back(unit < 128 ? static_cast<char>(unit) : '?');
            }
            // All 16 slots are always stored, and length 0 means that the id has no string. For id
            // 100, block 7 starts at 6 * 16 = 96, so it is slot 4.
            if (!s.empty())
                strings[static_cast<std::uint16_t>((r.name.number - 1) * 16 + i)] = s;
        }
    }
    return strings;
}

Dialog decodeDialog(std::span<const std::uint8_t> data)
{
    constexpr std::uint32_t setFont = 0x40;   // DS_SETFONT
    constexpr std::uint32_t shellFont = 0x48; // DS_SHELLFONT
    Cursor in(data);
    // The || fixes the order of the two reads, version then signature. A template of the older
    // kind starts directly with its style and is refused.
    if (in.u16() != 1 || in.u16() != 0xFFFF)
        throw std::runtime_error("not an extended dialog template");
    Dialog d;
    in.u32(); // help id
    in.u32(); // extended style
    d.style = in.u32();
    const std::uint16_t count = in.u16();
    d.x = in.i16();
    d.y = in.i16();
    d.width = in.i16();
    d.height = in.i16();
    in.id(); // menu
    in.id(); // class
    d.caption = in.text();
    // The font fields exist only if the style asks for a font. Reading them without it would eat
    // into the first control.
    if (d.style & setFont || (d.style & shellFont) == shellFont) {
        d.pointSize = in.u16();
        in.u16(); // weight
        in.u8();  // italic
        in.u8();  // character set
        d.font = in.text();
    }
    for (std::uint16_t i = 0; i < count; ++i) {
        // Each control starts on a multiple of four, counted from the start of the resource data.
        in.alignTo4();
        DialogControl c;
        in.u32(); // help id
        c.exStyle = in.u32();
        c.style = in.u32();
        c.x = in.i16();
        c.y = in.i16();
        c.width = in.i16();
        c.height = in.i16();
        // Extended templates store 32-bit ids, so 0xFFFFFFFF becomes the -1 of a control without
        // its own id.
        c.id = static_cast<std::int32_t>(in.u32());
        const ResourceId cls = in.id();
        c.className = cls.text ? *cls.text : predefinedClass(cls.number);
        c.title = in.id();
        // The length is followed by that many bytes for the control. They must be skipped even
        // though they are not kept, or the next control would be read from the wrong place.
        in.take(in.u16()); // creation data
        d.controls.push_back(std::move(c));
    }
    return d;
}

} // namespace kelvar::res
