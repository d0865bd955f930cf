// The settings key file: how the key opens, closes and writes the file, and what it leaves alone.
#include "frontend/gtk/KeyFileSettings.h"

#include "FileWriteCases.h"
#include "TestFolder.h"
#include "Unprivileged.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <vector>

namespace kelvar {
namespace {

namespace fs = std::filesystem;

// Exercises a settings store that keeps its values in a key file, by laying files on disk, opening
// the store for reading or writing, and comparing values, reports and bytes afterwards. Values set
// on a writing key reach the disk when that key is destroyed, so the tests end the key's life, by
// a scope or a temporary, before they look at the file. Reasons for not saving arrive as lines
// through a callback and are compared whole. One table-driven test plays a program run over many
// kinds of existing file and compares the entire folder tree before and after.
class KeyFileSettingsTest : public testing::Test {
protected:
    // Opens a new key for each call, so the answer comes from the file as it is now. A missing
    // file and a missing value both give nullopt; a test that must tell them apart opens the key
    // itself.
    std::optional<std::uint32_t> read(std::string_view name)
    {
        const std::unique_ptr<SettingsKey> key = store.openForReading();
        return key ? key->get(name) : std::nullopt;
    }

    // The order of these members matters: path is built from folder, and store takes path and a
    // callback that appends to reports, so each must be declared after what it uses.
    TestFolder folder;
    std::string path = folder.path("config") + "/kelvar/settings.ini";
    std::vector<std::string> reports;
    KeyFileSettings store{path, [this](const std::string& line) { reports.push_back(line); }};
};

TEST_F(KeyFileSettingsTest, AMissingFileIsAMissingKey)
{
    EXPECT_EQ(store.openForReading(), nullptr);
}

TEST_F(KeyFileSettingsTest, AFileWithoutTheGroupIsAMissingKey)
{
    fs::create_directories(fs::path(path).parent_path());
    TestFolder::write(path, "[Other]\nRatio=50\n");
    EXPECT_EQ(store.openForReading(), nullptr);
}

TEST_F(KeyFileSettingsTest, ACorruptFileIsAKeyWhoseValuesCannotBeRead)
{
    fs::create_directories(fs::path(path).parent_path());
    TestFolder::write(path, "Ratio=50\nthis is no key file\n[Kelvar\n");
    const std::unique_ptr<SettingsKey> key = store.openForReading();
    // A file that cannot be parsed still yields a key, unlike a missing file or group, so a null
    // key keeps meaning that nothing is stored. The values are then missing one by one.
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->get("Ratio"), std::nullopt);
}

TEST_F(KeyFileSettingsTest, WritesTheFolderAndTheValuesWhenTheKeyCloses)
{
    {
        const std::unique_ptr<SettingsKey> key = store.createForWriting();
        ASSERT_NE(key, nullptr);
        key->set("Row Count", 25);
        key->set("No Lakes", 0);
        // Checked while the key is still alive: the two sets above must not have touched the disk
        // yet.
        EXPECT_FALSE(fs::exists(path)) << "written before the key closed";
    }
    EXPECT_EQ(TestFolder::contents(path), "[Kelvar]\nRow Count=25\nNo Lakes=0\n");
    EXPECT_EQ(read("Row Count"), 25u);
    EXPECT_EQ(read("No Lakes"), 0u);
    // A value that was not set reads as nullopt, which differs from the stored 0 of "No Lakes".
    EXPECT_EQ(read("Ratio"), std::nullopt);
    EXPECT_TRUE(reports.empty());
}

TEST_F(KeyFileSettingsTest, TextsAreKeyFileStringsBesideTheNumbersUpToTheirLength)
{
    // The limit is inclusive: MaxSettingText characters are kept, and one more drops the text.
    const std::string longest(MaxSettingText, 'x');
    {
        const std::unique_ptr<SettingsKey> key = store.createForWriting();
        ASSERT_NE(key, nullptr);
        key->set("Row Count", 25);
        key->setText("Last Game", " Grün\tgame\n");
        key->setText("Longest", longest);
        key->setText("Too Long", longest + "x");
        key->setText("Not UTF-8", "\xff");
    }
    // The leading blank is stored as \s and the line feed as \n, while the tab inside stays a raw
    // tab. The overlong text and the one that is not UTF-8 leave no line, yet do not stop the
    // others from being written.
    EXPECT_EQ(TestFolder::contents(path),
              "[Kelvar]\nRow Count=25\nLast Game=\\sGrün\tgame\\n\nLongest=" + longest + "\n");
    const std::unique_ptr<SettingsKey> key = store.openForReading();
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->getText("Last Game"), " Grün\tgame\n");
    EXPECT_EQ(key->getText("Longest"), longest);
    EXPECT_EQ(key->getText("Row Count"), "25") << "a number's text is a text too";
    EXPECT_EQ(key->get("Last Game"), std::nullopt);
    EXPECT_EQ(key->getText("Too Long"), std::nullopt);
    EXPECT_EQ(key->getText("Missing"), std::nullopt);
}

// What lies at the settings path, with a user's files beside the config folder.
struct SettingsFileCase {
    const char* name;
    // Runs when the kelvar folder already exists, and before the folder tree is recorded.
    void (*arrange)(const fs::path& kelvarFolder);
    std::optional<std::uint32_t> minFieldSize; // as read at start
    std::string refusal;                       // why nothing is saved, or empty
    std::string written = {};                  // when saved: the bytes of the settings file
    // Relative to the scratch folder. The link case names the link's target here, because the save
    // must go through the link and leave the link itself in place.
    std::string writtenTo = "config/kelvar/settings.ini";
};

const std::string Ours = "[Kelvar]\nRatio=10\nMin Field Size=3\n";
// 5000 lines of 18 to 21 bytes, about 104,000 in all: more than 64 KiB (65,536) but well under the
// limit of 1 MiB, so the file must be read and saved in full.
const std::string Pad = [] {
    std::string keys = "\n[Pad]\n";
    for (int i = 0; i < 5000; ++i)
        keys += "key" + std::to_string(i) + "=some padding\n";
    return keys;
}();

std::vector<SettingsFileCase> settingsFileCases()
{
    // Ours with only Ratio changed from 10 to 60, the value each save sets.
    const std::string saved = "[Kelvar]\nRatio=60\nMin Field Size=3\n";
    return {
        {"no file", [](const fs::path&) {}, std::nullopt, "", "[Kelvar]\nRatio=60\n"},
        {"a link to a user's text file",
         [](const fs::path& kelvar) {
             TestFolder::write((kelvar / "../../notes.txt").string(), "Min Field Size=3\nmy notes\n");
             // A relative target is resolved from the folder holding the link, so two steps up
             // from config/kelvar is the scratch folder itself.
             fs::create_symlink("../../notes.txt", kelvar / "settings.ini");
         },
         std::nullopt, "not a settings file"},
        {"a link to a valid file",
         [](const fs::path& kelvar) {
             TestFolder::write((kelvar / "../../real.ini").string(), Ours);
             fs::create_symlink("../../real.ini", kelvar / "settings.ini");
         },
         3, "", saved, "real.ini"},
        {"a valid file of 2 MiB",
         [](const fs::path& kelvar) {
             std::string big = "[Kelvar]\nMin Field Size=3\n\n[Pad]\n";
             // The shift binds tighter than the comparison, so this fills up to 2,097,152 bytes.
             // Using the current size in the key keeps the names distinct.
             while (big.size() < 2 << 20)
                 big += "key" + std::to_string(big.size()) + "=some padding\n";
             TestFolder::write((kelvar / "settings.ini").string(), big);
         },
         std::nullopt, "larger than 1 MiB"},
        {"a valid file beyond 64 KiB",
         [](const fs::path& kelvar) { TestFolder::write((kelvar / "settings.ini").string(), Ours + Pad); }, 3,
         "", saved + Pad},
        {"a byte order mark",
         [](const fs::path& kelvar) {
             // The three bytes before the header must neither hide the group from reading nor get
             // lost in saving.
             TestFolder::write((kelvar / "settings.ini").string(), "\xEF\xBB\xBF" + Ours);
         },
         3, "", "\xEF\xBB\xBF" + saved},
        {"other groups, translations and comments",
         [](const fs::path& kelvar) {
             // Only the Ratio line may differ after the save; comments, blank lines, the
             // translated name and the group without keys keep their places.
             TestFolder::write((kelvar / "settings.ini").string(),
                               "# mine\n\n[Other]\nName[de]=Hallo\nName=Hello\n\n# ours\n\n[Kelvar]\n"
                               "# the share\nRatio=10\nMin Field Size=3\n\n[Last]\n# end\n");
         },
         3, "",
         "# mine\n\n[Other]\nName[de]=Hallo\nName=Hello\n\n# ours\n\n[Kelvar]\n"
         "# the share\nRatio=60\nMin Field Size=3\n\n[Last]\n# end\n"},
        {"repeated keys and groups",
         [](const fs::path& kelvar) {
             // The last repeat counts, so 3 beats 4. Saving folds the second [Kelvar] group into
             // the first, after its blank line, and leaves one line per key there; the repeats in
             // [Other] stay.
             TestFolder::write(
                 (kelvar / "settings.ini").string(),
                 "[Kelvar]\nMin Field Size=4\nRatio=10\n Min Field Size =3\n\n[Other]\nRatio=1\n"
                 "Ratio=2\n\n[Kelvar]\nRatio=20\n");
         },
         3, "", "[Kelvar]\nMin Field Size=3\n\nRatio=60\n\n[Other]\nRatio=1\nRatio=2\n\n"},
        {"blanks on each side",
         [](const fs::path& kelvar) {
             // Reading ignores the blanks around 3. Saving drops those before the value and keeps
             // those after it.
             TestFolder::write((kelvar / "settings.ini").string(), "[Kelvar]\nMin Field Size=\t 3 \t\n");
         },
         3, "", "[Kelvar]\nMin Field Size=3 \t\nRatio=60\n"},
        {"a FIFO",
         [](const fs::path& kelvar) { ASSERT_EQ(mkfifo((kelvar / "settings.ini").c_str(), 0644), 0); },
         std::nullopt, "not a regular file"},
        {"a folder", [](const fs::path& kelvar) { fs::create_directory(kelvar / "settings.ini"); },
         std::nullopt, "not a regular file"},
    };
}

// A run of the program: the settings read at start, saved at a generation run and at exit; a
// refused file is told once.
TEST_F(KeyFileSettingsTest, IsReadAndSavedOnlyWhereItWasReadAsASettingsFile)
{
    for (const SettingsFileCase& c : settingsFileCases()) {
        SCOPED_TRACE(c.name);
        const TestFolder scratch;
        const fs::path kelvar = scratch.path("config") + "/kelvar";
        fs::create_directories(kelvar);
        c.arrange(kelvar);
        // Recorded before the store exists, so a leftover file, a replaced link or a changed mode
        // shows up in the final comparison.
        const FolderContents before = folderContents(scratch.path(""));
        const std::string settings = kelvar.string() + "/settings.ini";
        std::vector<std::string> told;
        // One store stands for one program run: it must remember between calls what the reading at
        // start found and whether a refusal has been told.
        KeyFileSettings run(settings, [&](const std::string& line) { told.push_back(line); });

        const std::unique_ptr<SettingsKey> start = run.openForReading();
        EXPECT_EQ(start ? start->get("Min Field Size") : std::nullopt, c.minFieldSize);
        // The key dies at the end of each pass, so the first save is complete before the second
        // begins. A refused file may give no key at all, hence the test for null.
        for (int save = 0; save < 2; ++save)
            if (const std::unique_ptr<SettingsKey> key = run.createForWriting())
                key->set("Ratio", 60);

        FolderContents expected = before;
        if (c.refusal.empty()) {
            // An existing file keeps its mode; only the "no file" case finds no entry and takes
            // the mode of a new file.
            const auto old = before.find(c.writtenTo);
            expected[c.writtenTo] = {"file", c.written,
                                     old != before.end() ? old->second.mode : newFileMode()};
            EXPECT_TRUE(told.empty());
        } else {
            // Exactly one line, although two saves were tried.
            EXPECT_EQ(told, std::vector<std::string>{settings + ": not saved: " + c.refusal});
        }
        // For a refused file expected still equals before, so nothing at all may have changed.
        EXPECT_EQ(folderContents(scratch.path("")), expected);
    }
}

// Root may write a read-only file anyway, as an open for writing would.
TEST_F(KeyFileSettingsTest, AReadOnlyFileOfAnUnprivilegedUserIsNotSaved)
{
    fs::create_directories(fs::path(path).parent_path());
    TestFolder::write(path, "[Kelvar]\nRatio=50\n");
    fs::permissions(path, fs::perms(0444));
    // The store is made inside the function so that its reading and saving run without privileges;
    // its report comes back as the answer.
    const UnprivilegedRun run = runUnprivileged(folder.path("config"), [&] {
        std::string told;
        KeyFileSettings unprivileged(path, [&](const std::string& line) { told += line; });
        // The temporary key closes at the end of this statement, so any report is in told before
        // it is returned.
        unprivileged.createForWriting()->set("Ratio", 60);
        return told;
    });
    if (!run.skipped.empty())
        GTEST_SKIP() << run.skipped;
    EXPECT_EQ(run.answer, path + ": not saved: Permission denied");
    EXPECT_EQ(TestFolder::contents(path), "[Kelvar]\nRatio=50\n");
}

TEST_F(KeyFileSettingsTest, NothingIsWrittenWhereTheFolderCannotBeMade)
{
    fs::create_directories(folder.path("config"));
    // A regular file with the folder's name makes creating the folder fail, so no key is handed
    // out and the reason is told at once.
    TestFolder::write(folder.path("config") + "/kelvar", "a file where the folder belongs");
    EXPECT_EQ(store.createForWriting(), nullptr);
    EXPECT_EQ(reports, std::vector<std::string>{path + ": not saved: its folder cannot be made"});
}

} // namespace
} // namespace kelvar
