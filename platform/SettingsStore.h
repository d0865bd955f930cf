// The user's settings: one key of named 32-bit values and short texts, opened for a read or a write
// and closed when the handle goes. How a stored value reads is the store's own rule (the
// registry's, the key file's); the shell sees a number, a text or nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kelvar {

class SettingsKey {
public:
    virtual ~SettingsKey() = default;

    // The value of that name; none when there is no such value or the store cannot read it as
    // one of 32 bits.
    virtual std::optional<std::uint32_t> get(std::string_view name) = 0;
    virtual void set(std::string_view name, std::uint32_t value) = 0;
    // A text value (UTF-8, at most MaxSettingText bytes); none when there is no such value, it is
    // no text or it is longer.
    virtual std::optional<std::string> getText(std::string_view name) = 0;
    // A longer text is not stored.
    virtual void setText(std::string_view name, std::string_view value) = 0;
};

constexpr std::size_t MaxSettingText = 255;

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // Null when the key does not exist or cannot be opened.
    virtual std::unique_ptr<SettingsKey> openForReading() = 0;
    // Creates the key when it is missing; null when that fails.
    virtual std::unique_ptr<SettingsKey> createForWriting() = 0;
};

} // namespace kelvar
