// The key file through GLib's GKeyFile, read through the project's regular-file check (a FIFO in
// its place must not block the start) and written with the safe file writer.
#include "frontend/gtk/KeyFileSettings.h"

#include "platform/OpenRegularFile.h"
#include "platform/WriteFileSafely.h"
#include "platform/text/SettingText.h"

#include <glib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace kelvar {

namespace {

// Loads the settings file into a GKeyFile, hands it out as a key object and writes the whole of it
// back when a key opened for writing is destroyed. Both ways of opening go through load, which
// sorts the path into missing, refused or read: reading carries on after a refusal with an empty
// key file, writing gives up. Values that are set stay in memory until the destructor runs, so a
// failed write shows up only then, through the callback into reportNotSaved.
constexpr const char* Group = "Kelvar";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// A settings file is a few lines; anything far larger is not one.
constexpr std::uintmax_t MaxFileSize = 1 << 20;

struct KeyFileFree {
    void operator()(GKeyFile* file) const { g_key_file_free(file); }
};
using KeyFilePtr = std::unique_ptr<GKeyFile, KeyFileFree>;

struct GFree {
    void operator()(void* p) const { g_free(p); }
};
using GCharPtr = std::unique_ptr<char, GFree>;

constexpr std::string_view LineBlanks = " \t\r\n";

// The result is a view into the caller's text and lives no longer than that text. Blanks alone
// give an empty view.
std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(LineBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(LineBlanks) + 1 - first);
}

// GKeyFile keeps every line of a key that the file repeats, reads the last and cannot remove the
// others, so the earlier lines of our keys are dropped before it sees them. The text has lines of
// groups ("[Name]"), keys ("name=value"), comments and blanks.
std::string withoutRepeatedKeys(std::string_view text)
{
    struct Line {
        std::string_view text;
        std::string_view ourKey; // empty unless a key of our group
    };
    std::vector<Line> lines;
    std::map<std::string_view, std::size_t> lastLineOf;
    bool inOurGroup = false;
    while (!text.empty()) {
        // Without a newline find gives npos, and min turns that into the last index, so the line
        // runs to the end of the text. For "a=1\nb" end is 4 and then 1.
        const std::size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
        Line line{text.substr(0, end), {}};
        text.remove_prefix(end);
        const std::string_view content = trimmed(line.text);
        const std::size_t equals = content.find('=');
        if (content.starts_with('['))
            inOurGroup = content == std::string("[") + Group + "]";
        else if (inOurGroup && !content.starts_with('#') && equals != std::string_view::npos) {
            line.ourKey = trimmed(content.substr(0, equals));
            // Each repeat overwrites the index, so the map ends with the last line of the key,
            // even when our group's header itself comes twice. The index is lines.size() because
            // the line is pushed just below.
            lastLineOf[line.ourKey] = lines.size();
        }
        lines.push_back(line);
    }
    std::string kept;
    // With a=1 at index 1 and a=2 at index 2 the map holds 2, so only the second line is kept.
    // Lines with an empty ourKey pass through as they are.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].ourKey.empty() || lastLineOf[lines[i].ourKey] == i)
            kept += lines[i].text;
    return kept;
}

// What was found at the settings path.
struct LoadedFile {
    KeyFilePtr file{g_key_file_new()}; // empty unless read
    bool missing = false;
    bool byteOrderMark = false;
    std::string refusal; // why the file is no settings file, or empty
};

// The loop stops after the first chunk that takes the total past MaxFileSize. An oversized file
// thus costs at most one buffer more than the limit, and the caller recognises it by the size of
// the result.
std::optional<std::string> readWhole(const std::string& path)
{
    const FileHandle file = openRegularFile(path).handle;
    if (!file)
        return std::nullopt;
    std::string bytes;
    char buffer[1 << 14];
    std::size_t got = 0;
    while (bytes.size() <= MaxFileSize && (got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        bytes.append(buffer, got);
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}

LoadedFile load(const std::string& path)
{
    LoadedFile loaded;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // This case comes before the test of error because status can set error for a missing path
    // too. Missing is no refusal: createForWriting goes on with the empty key file.
    if (status.type() == std::filesystem::file_type::not_found) {
        loaded.missing = true;
        return loaded;
    }
    if (error) {
        loaded.refusal = error.message();
        return loaded;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        loaded.refusal = "not a regular file";
        return loaded;
    }
    std::optional<std::string> bytes = readWhole(path);
    if (!bytes) {
        loaded.refusal = std::strerror(errno);
        return loaded;
    }
    if (bytes->size() > MaxFileSize) {
        loaded.refusal = "larger than 1 MiB";
        return loaded;
    }
    std::string_view withMark = *bytes;
    // Remembered so that the destructor can put the mark back. It has to come off before
    // withoutRepeatedKeys, which knows a group line by its first character and would miss a header
    // right after the mark.
    loaded.byteOrderMark = withMark.starts_with(ByteOrderMark);
    if (loaded.byteOrderMark)
        withMark.remove_prefix(ByteOrderMark.size());
    const std::string text = withoutRepeatedKeys(withMark);
    // Without these flags GKeyFile drops the comments and the translations for other languages,
    // and the file written back would have lost them.
    if (!g_key_file_load_from_data(loaded.file.get(), text.data(), text.size(),
                                   GKeyFileFlags(G_KEY_FILE_KEEP_COMMENTS | G_KEY_FILE_KEEP_TRANSLATIONS),
                                   nullptr)) {
        // Starting again with an empty key file makes sure that nothing of a half-parsed one is
        // read as a setting.
        loaded.file.reset(g_key_file_new());
        loaded.refusal = "not a settings file";
    }
    return loaded;
}

// An empty writePath marks a key opened for reading, whose destructor writes nothing, so failed
// may be null there. With a path, failed must be callable.
class KeyFileKey : public SettingsKey {
public:
    using Failure = std::function<void(const std::string& reason)>;

    // With a path, the values are written there when the key closes.
    KeyFileKey(LoadedFile loaded, std::string writePath, Failure failed)
        : loaded_(std::move(loaded)), writePath_(std::move(writePath)), failed_(std::move(failed))
    {
    }
    ~KeyFileKey() override
    {
        if (writePath_.empty())
            return;
        gsize length = 0;
        const GCharPtr data(g_key_file_to_data(loaded_.file.get(), &length, nullptr));
        const std::string_view pieces[] = {loaded_.byteOrderMark ? ByteOrderMark : std::string_view(),
                                           std::string_view(data.get(), length)};
        if (const std::optional<FileWriteFailure> failure = writeFileSafely(writePath_, pieces))
            failed_(failure->reason);
    }

    std::optional<std::uint32_t> get(std::string_view name) override
    {
        // The copy into std::string supplies the terminator that GLib needs and a string_view may
        // lack. A missing group or key gives null and so no value.
        const GCharPtr text(
            g_key_file_get_value(loaded_.file.get(), Group, std::string(name).c_str(), nullptr));
        return text ? settingFromText(text.get()) : std::nullopt;
    }

    void set(std::string_view name, std::uint32_t value) override
    {
        g_key_file_set_value(loaded_.file.get(), Group, std::string(name).c_str(),
                             settingText(value).c_str());
    }

    // A key file string: its escapes (\s, \n, \t, \\) undone, UTF-8 or nothing.
    std::optional<std::string> getText(std::string_view name) override
    {
        const GCharPtr text(
            g_key_file_get_string(loaded_.file.get(), Group, std::string(name).c_str(), nullptr));
        if (!text || std::string_view(text.get()).size() > MaxSettingText)
            return std::nullopt;
        return std::string(text.get());
    }

    void setText(std::string_view name, std::string_view value) override
    {
        // Text that is too long or not UTF-8 is ignored and the old value stays. Given a length,
        // g_utf8_validate also turns down a NUL inside the text, where c_str() would cut it short.
        if (value.size() <= MaxSettingText &&
            g_utf8_validate(value.data(), static_cast<gssize>(value.size()), nullptr))
            g_key_file_set_string(loaded_.file.get(), Group, std::string(name).c_str(),
                                  std::string(value).c_str());
    }

private:
    LoadedFile loaded_;
    std::string writePath_;
    Failure failed_;
};

} // namespace

void reportOnStandardError(const std::string& line)
{
    std::fprintf(stderr, "kelvar: %s\n", line.c_str());
}

std::unique_ptr<SettingsKey> KeyFileSettings::openForReading()
{
    LoadedFile loaded = load(path_);
    // A refused file still gives a key, one over an empty key file, so its values read as absent.
    // The group is looked for only in a file that was read.
    if (loaded.missing || (loaded.refusal.empty() && !g_key_file_has_group(loaded.file.get(), Group)))
        return nullptr;
    return std::make_unique<KeyFileKey>(std::move(loaded), std::string(), nullptr);
}

std::unique_ptr<SettingsKey> KeyFileSettings::createForWriting()
{
    LoadedFile loaded = load(path_);
    if (!loaded.refusal.empty()) {
        reportNotSaved(loaded.refusal);
        return nullptr;
    }
    const std::string folder = std::filesystem::path(path_).parent_path().string();
    // A bare file name has an empty parent path and needs no folder. A folder that already exists
    // counts as success.
    if (!folder.empty() && g_mkdir_with_parents(folder.c_str(), 0700) != 0) {
        reportNotSaved("its folder cannot be made");
        return nullptr;
    }
    // The callback holds this, so the key must be destroyed while this KeyFileSettings still
    // lives.
    return std::make_unique<KeyFileKey>(std::move(loaded), path_,
                                        [this](const std::string& reason) { reportNotSaved(reason); });
}

void KeyFileSettings::reportNotSaved(const std::string& reason)
{
    // The flag is not reset, so one object reports one failure, whether it came from loading, the
    // folder or the write.
    if (reported_)
        return;
    reported_ = true;
    report_(path_ + ": not saved: " + reason);
}

std::string defaultSettingsPath()
{
    return std::string(g_get_user_config_dir()) + "/kelvar/settings.ini";
}

} // namespace kelvar
