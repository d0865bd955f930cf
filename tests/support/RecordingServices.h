// Fakes of the small services: key state, tick count, resources and the settings store.
#pragma once

#include "platform/KeyState.h"
#include "platform/Resources.h"
#include "platform/SettingsStore.h"
#include "platform/TickCount.h"
#include "platform/text/MessageCatalog.h"
#include "tests/support/CallLog.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kelvar {

class RecordingKeyState : public KeyState {
public:
    bool isKeyDown(Key key) const override { return down.contains(key); }

    std::set<Key> down;
};

// Answers now, then moves on by step after every reading.
class FakeTickCount : public TickCount {
public:
    std::uint32_t ticks() override
    {
        const std::uint32_t reading = now;
        now += step;
        ++readings;
        return reading;
    }

    std::uint32_t now = 0;
    std::uint32_t step = 0;
    int readings = 0;
};

class RecordingResources : public Resources {
public:
    std::string loadString(std::uint16_t id, std::size_t maxLength) override
    {
        const auto found = strings.find(id);
        return found == strings.end() ? std::string() : found->second.substr(0, maxLength);
    }
    std::string_view translate(std::string_view english) override { return catalog.find(english); }
    std::span<const char> helpText() override { return help; }

    std::map<std::uint16_t, std::string> strings;
    MessageCatalog catalog; // translates nothing unless a test gives it a language
    std::string help;
};

// The values of the one settings key; none while the key does not exist. A value that a store
// could not read is simply not there.
using SettingsValues = std::map<std::string, std::uint32_t, std::less<>>;

// The text values of the key, beside its numbers.
using SettingsTexts = std::map<std::string, std::string, std::less<>>;

class RecordingSettingsKey : public SettingsKey {
public:
    RecordingSettingsKey(SettingsValues& values, SettingsTexts& texts, CallLog* log)
        : values_(values), texts_(texts), log_(log)
    {
    }
    // With texts of its own.
    RecordingSettingsKey(SettingsValues& values, CallLog* log) : values_(values), texts_(ownTexts_), log_(log)
    {
    }
    ~RecordingSettingsKey() override { logCall(log_, "close key"); }

    std::optional<std::uint32_t> get(std::string_view name) override
    {
        const auto found = values_.find(name);
        return found == values_.end() ? std::nullopt : std::optional<std::uint32_t>(found->second);
    }
    void set(std::string_view name, std::uint32_t value) override
    {
        logCall(log_, "set " + std::string(name));
        values_[std::string(name)] = value;
    }
    std::optional<std::string> getText(std::string_view name) override
    {
        const auto found = texts_.find(name);
        return found == texts_.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    void setText(std::string_view name, std::string_view value) override
    {
        logCall(log_, "set text " + std::string(name));
        if (value.size() <= MaxSettingText)
            texts_[std::string(name)] = std::string(value);
    }

private:
    SettingsValues& values_;
    SettingsTexts ownTexts_;
    SettingsTexts& texts_;
    CallLog* log_;
};

class RecordingSettingsStore : public SettingsStore {
public:
    std::unique_ptr<SettingsKey> openForReading() override
    {
        logCall(log, "open key");
        if (!key)
            return nullptr;
        return std::make_unique<RecordingSettingsKey>(*key, texts, log);
    }
    std::unique_ptr<SettingsKey> createForWriting() override
    {
        logCall(log, "create key");
        if (failCreate)
            return nullptr;
        if (!key)
            key.emplace();
        return std::make_unique<RecordingSettingsKey>(*key, texts, log);
    }

    // A stored value; none when the value or the key is missing.
    std::optional<std::uint32_t> dword(std::string_view name) const
    {
        if (!key)
            return std::nullopt;
        const auto found = key->find(name);
        return found == key->end() ? std::nullopt : std::optional<std::uint32_t>(found->second);
    }

    std::optional<SettingsValues> key;
    SettingsTexts texts; // of the key, while it exists
    bool failCreate = false;
    CallLog* log = nullptr;
};

} // namespace kelvar
