// The key file through GLib's GKeyFile, read through the project's regular-file check (a FIFO in
// its place must not block the start) and written with the safe file writer.
#include "frontend/gtk/KeyFileSettings.h"

#include "platform/OpenRegularFile.h"
#include "platform/WriteFileSafely.h"

#include <glib.h>

#include <charconv>
#include <filesystem>
#include <memory>
#include <vector>

namespace kelvar {

namespace {

constexpr const char* Group = "Kelvar";
// A settings file is a few lines; anything far larger is not one.
constexpr std::size_t MaxFileSize = 1 << 16;

struct KeyFileFree {
    void operator()(GKeyFile* file) const { g_key_file_free(file); }
};
using KeyFilePtr = std::unique_ptr<GKeyFile, KeyFileFree>;

struct GFree {
    void operator()(void* p) const { g_free(p); }
};
using GCharPtr = std::unique_ptr<char, GFree>;

enum class FileState : std::uint8_t { Missing, Corrupt, Read };

FileState load(const std::string& path, GKeyFile* keyFile)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return FileState::Missing;
    const FileHandle file = openRegularFile(path);
    if (!file)
        return FileState::Corrupt;
    std::vector<char> bytes(MaxFileSize + 1);
    const std::size_t size = std::fread(bytes.data(), 1, bytes.size(), file.get());
    if (size > MaxFileSize || std::ferror(file.get()))
        return FileState::Corrupt;
    return g_key_file_load_from_data(keyFile, bytes.data(), size, G_KEY_FILE_KEEP_COMMENTS, nullptr)
               ? FileState::Read
               : FileState::Corrupt;
}

class KeyFileKey : public SettingsKey {
public:
    // With a path, the values are written there when the key closes.
    KeyFileKey(KeyFilePtr file, std::string writePath)
        : file_(std::move(file)), writePath_(std::move(writePath))
    {
    }
    ~KeyFileKey() override
    {
        if (writePath_.empty())
            return;
        gsize length = 0;
        const GCharPtr data(g_key_file_to_data(file_.get(), &length, nullptr));
        const std::string_view piece(data.get(), length);
        // As with the registry, a failed save is not reported.
        writeFileSafely(writePath_, std::span(&piece, 1));
    }

    bool queryValue(std::string_view name, std::array<std::uint8_t, 4>& buffer) override
    {
        const GCharPtr text(g_key_file_get_value(file_.get(), Group, std::string(name).c_str(), nullptr));
        const std::optional<std::uint32_t> value = text ? dwordFromText(text.get()) : std::nullopt;
        if (!value)
            return false;
        for (std::size_t i = 0; i < buffer.size(); ++i)
            buffer[i] = static_cast<std::uint8_t>(*value >> (8 * i));
        return true;
    }

    void setDword(std::string_view name, std::uint32_t value) override
    {
        g_key_file_set_value(file_.get(), Group, std::string(name).c_str(), std::to_string(value).c_str());
    }

private:
    KeyFilePtr file_;
    std::string writePath_;
};

} // namespace

std::optional<std::uint32_t> dwordFromText(std::string_view text)
{
    std::uint32_t value = 0;
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::unique_ptr<SettingsKey> KeyFileSettings::openForReading()
{
    KeyFilePtr file(g_key_file_new());
    const FileState state = load(path_, file.get());
    if (state == FileState::Missing || (state == FileState::Read && !g_key_file_has_group(file.get(), Group)))
        return nullptr;
    if (state == FileState::Corrupt)
        file.reset(g_key_file_new());
    return std::make_unique<KeyFileKey>(std::move(file), std::string());
}

std::unique_ptr<SettingsKey> KeyFileSettings::createForWriting()
{
    const std::string folder = std::filesystem::path(path_).parent_path().string();
    if (!folder.empty() && g_mkdir_with_parents(folder.c_str(), 0700) != 0)
        return nullptr;
    KeyFilePtr file(g_key_file_new());
    if (load(path_, file.get()) != FileState::Read)
        file.reset(g_key_file_new());
    return std::make_unique<KeyFileKey>(std::move(file), path_);
}

std::string defaultSettingsPath()
{
    return std::string(g_get_user_config_dir()) + "/kelvar/settings.ini";
}

} // namespace kelvar
