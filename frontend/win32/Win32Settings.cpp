// Registry access through ADVAPI32; a key is closed when its handle goes.
#include "frontend/win32/Win32Settings.h"

#include "platform/text/SettingText.h"
#include "platform/win32/WideText.h"

#include <windows.h>

#include <array>
#include <string>

namespace kelvar {

namespace {

constexpr wchar_t KeyPath[] = L"Software\\Kelvar";

class Win32SettingsKey : public SettingsKey {
public:
    explicit Win32SettingsKey(HKEY key) : key_(key) {}
    ~Win32SettingsKey() override { RegCloseKey(key_); }
    Win32SettingsKey(const Win32SettingsKey&) = delete;
    Win32SettingsKey& operator=(const Win32SettingsKey&) = delete;

    // The registry's rule: the data, whatever its type, copied into a zeroed 4-byte buffer and read
    // little-endian, so a shorter value reads the same every time; longer data cannot be read.
    // The A call stays: string data reaches it in the code page, and that is how such a number reads.
    std::optional<std::uint32_t> get(std::string_view name) override
    {
        std::array<BYTE, 4> buffer{};
        DWORD size = static_cast<DWORD>(buffer.size());
        if (RegQueryValueExA(key_, std::string(name).c_str(), nullptr, nullptr, buffer.data(), &size) !=
            ERROR_SUCCESS)
            return std::nullopt;
        return buffer[0] | buffer[1] << 8 | buffer[2] << 16 | static_cast<std::uint32_t>(buffer[3]) << 24;
    }
    void set(std::string_view name, std::uint32_t value) override
    {
        const DWORD data = value;
        RegSetValueExW(key_, wideOf(name).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                       sizeof data);
    }

    // Only REG_SZ data reads as text, up to its first terminator, in UTF-8; data without one that
    // fills the buffer is longer than a text may be, and so is a text of more UTF-8 bytes.
    std::optional<std::string> getText(std::string_view name) override
    {
        std::array<wchar_t, MaxSettingText + 1> buffer{};
        DWORD type = 0;
        DWORD size = static_cast<DWORD>(sizeof buffer);
        if (RegQueryValueExW(key_, wideOf(name).c_str(), nullptr, &type,
                             reinterpret_cast<BYTE*>(buffer.data()), &size) != ERROR_SUCCESS ||
            type != REG_SZ)
            return std::nullopt;
        std::wstring_view wide(buffer.data(), size / sizeof(wchar_t));
        if (const std::size_t end = wide.find(L'\0'); end != std::wstring_view::npos)
            wide = wide.substr(0, end);
        std::string text = utf8Of(wide);
        if (text.size() > MaxSettingText)
            return std::nullopt;
        return text;
    }
    void setText(std::string_view name, std::string_view value) override
    {
        if (value.size() > MaxSettingText || !isUtf8(value))
            return;
        const std::wstring data = wideOf(value);
        RegSetValueExW(key_, wideOf(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                       static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
    }

private:
    HKEY key_;
};

} // namespace

std::unique_ptr<SettingsKey> Win32Settings::openForReading()
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, KeyPath, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return nullptr;
    return std::make_unique<Win32SettingsKey>(key);
}

std::unique_ptr<SettingsKey> Win32Settings::createForWriting()
{
    HKEY key = nullptr;
    if (RegCreateKeyW(HKEY_CURRENT_USER, KeyPath, &key) != ERROR_SUCCESS)
        return nullptr;
    return std::make_unique<Win32SettingsKey>(key);
}

} // namespace kelvar
