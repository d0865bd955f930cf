// The settings key file: the reading rules of a DWORD over its texts, and how the key opens,
// closes and writes the file.
#include "frontend/gtk/KeyFileSettings.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kelvar {
namespace {

struct DwordCase {
    const char* text;
    std::optional<std::uint32_t> value;
};

class DwordText : public testing::TestWithParam<DwordCase> {};

TEST_P(DwordText, IsReadableOnlyAsDecimalDigitsThatFit32Bits)
{
    EXPECT_EQ(dwordFromText(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texts, DwordText,
                         testing::Values(DwordCase{"50", 50}, DwordCase{"0", 0}, DwordCase{"007", 7},
                                         DwordCase{"4294967295", 4294967295u},
                                         DwordCase{"4294967296", std::nullopt},
                                         DwordCase{"99999999999999999999", std::nullopt},
                                         DwordCase{"", std::nullopt}, DwordCase{"yes", std::nullopt},
                                         DwordCase{"50abc", std::nullopt}, DwordCase{"-1", std::nullopt},
                                         DwordCase{"+1", std::nullopt}, DwordCase{"0x32", std::nullopt},
                                         DwordCase{" 5", std::nullopt}, DwordCase{"5 ", std::nullopt},
                                         DwordCase{"1e3", std::nullopt}));

class KeyFileSettingsTest : public testing::Test {
protected:
    std::optional<std::uint32_t> read(std::string_view name)
    {
        const std::unique_ptr<SettingsKey> key = store.openForReading();
        std::array<std::uint8_t, 4> buffer{9, 9, 9, 9};
        if (!key || !key->queryValue(name, buffer))
            return std::nullopt;
        return buffer[0] | buffer[1] << 8 | buffer[2] << 16 | std::uint32_t{buffer[3]} << 24;
    }

    TestFolder folder;
    std::string path = folder.path("config") + "/kelvar/settings.ini";
    KeyFileSettings store{path};
};

TEST_F(KeyFileSettingsTest, AMissingFileIsAMissingKey)
{
    EXPECT_EQ(store.openForReading(), nullptr);
}

TEST_F(KeyFileSettingsTest, AFileWithoutTheGroupIsAMissingKey)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    TestFolder::write(path, "[Other]\nRatio=50\n");
    EXPECT_EQ(store.openForReading(), nullptr);
}

TEST_F(KeyFileSettingsTest, ACorruptFileIsAKeyWhoseValuesCannotBeRead)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    TestFolder::write(path, "Ratio=50\nthis is no key file\n[Kelvar\n");
    const std::unique_ptr<SettingsKey> key = store.openForReading();
    ASSERT_NE(key, nullptr);
    std::array<std::uint8_t, 4> buffer{};
    EXPECT_FALSE(key->queryValue("Ratio", buffer));
}

TEST_F(KeyFileSettingsTest, WritesTheFolderAndTheValuesWhenTheKeyCloses)
{
    {
        const std::unique_ptr<SettingsKey> key = store.createForWriting();
        ASSERT_NE(key, nullptr);
        key->setDword("Row Count", 25);
        key->setDword("No Lakes", 0);
        EXPECT_FALSE(std::filesystem::exists(path)) << "written before the key closed";
    }
    EXPECT_EQ(TestFolder::contents(path), "[Kelvar]\nRow Count=25\nNo Lakes=0\n");
    EXPECT_EQ(read("Row Count"), 25u);
    EXPECT_EQ(read("No Lakes"), 0u);
    EXPECT_EQ(read("Ratio"), std::nullopt);
}

TEST_F(KeyFileSettingsTest, KeepsWhatElseTheFileHoldsAndRewritesACorruptOne)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    TestFolder::write(path, "# mine\n[Kelvar]\nRatio=yes\nTrack Mouse=1\n[Other]\nx=y\n");
    store.createForWriting()->setDword("Ratio", 60);
    EXPECT_EQ(TestFolder::contents(path), "# mine\n\n[Kelvar]\nRatio=60\nTrack Mouse=1\n\n[Other]\nx=y\n");

    TestFolder::write(path, "not a key file\n");
    store.createForWriting()->setDword("Auto Lock", 1);
    EXPECT_EQ(TestFolder::contents(path), "[Kelvar]\nAuto Lock=1\n");
}

TEST_F(KeyFileSettingsTest, NothingIsWrittenWhereTheFolderCannotBeMade)
{
    std::filesystem::create_directories(folder.path("config"));
    TestFolder::write(folder.path("config") + "/kelvar", "a file where the folder belongs");
    EXPECT_EQ(store.createForWriting(), nullptr);
}

} // namespace
} // namespace kelvar
