// A reader of compiled resource (.res) files and decoders for the resource types the program
// uses: menus, accelerator tables, string tables and extended dialog templates.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kelvar::res {

// A resource type or name: a number, or a text when `text` is set.
struct ResourceId {
    std::uint16_t number = 0;
    std::optional<std::string> text;

    friend bool operator==(const ResourceId&, const ResourceId&) = default;
};

struct Resource {
    ResourceId type;
    ResourceId name;
    std::uint16_t language = 0;
    std::vector<std::uint8_t> data;
};

// Throws std::runtime_error when the bytes are not a well-formed .res file.
std::vector<Resource> parseResFile(std::span<const std::uint8_t> bytes);
std::vector<Resource> readResFile(const std::string& path);

// The one resource of that type and name, or none.
const Resource* findResource(const std::vector<Resource>& resources, const ResourceId& type,
                             const ResourceId& name);

struct MenuItem {
    std::uint16_t flags = 0; // MF_* flags other than the end-of-level marker
    std::uint16_t id = 0;    // 0 for popups and separators
    std::string text;
    std::vector<MenuItem> items; // of a popup
};
std::vector<MenuItem> decodeMenu(std::span<const std::uint8_t> data);

struct Accelerator {
    std::uint16_t flags = 0; // FVIRTKEY, FCONTROL, ... without the last-entry marker
    std::uint16_t key = 0;
    std::uint16_t command = 0;
};
std::vector<Accelerator> decodeAccelerators(std::span<const std::uint8_t> data);

// Every non-empty string of all string-table blocks, by id.
std::map<std::uint16_t, std::string> decodeStringTables(const std::vector<Resource>& resources);

struct DialogControl {
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    int x = 0, y = 0, width = 0, height = 0;
    std::int32_t id = 0;
    std::string className; // predefined classes by their names: "Button", "Static", ...
    ResourceId title;
};

struct Dialog {
    std::uint32_t style = 0;
    int x = 0, y = 0, width = 0, height = 0;
    std::string caption;
    int pointSize = 0;
    std::string font;
    std::vector<DialogControl> controls;
};
// Extended (DIALOGEX) templates only.
Dialog decodeDialog(std::span<const std::uint8_t> data);

} // namespace kelvar::res
