// The file preference store: defaults, atomic saves, damaged files and unwritable folders.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "platform/log.h"
#include "platform/preference_store.h"

namespace fs = std::filesystem;

class FilePrefs : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("quartet-prefs-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
    fs::path dir;
    Log log;
};

TEST_F(FilePrefs, MissingKeysReadAsZeroAndEmptyAndSavedValuesComeBack) {
    {
        FilePreferenceStore store(dir, log);
        EXPECT_EQ(store.GetInt("Launched"), 0);
        EXPECT_EQ(store.GetString("Language"), "");
        store.SetInt("Launched", 1);
        store.SetString("Language", "PT");
        store.Save();
    }
    FilePreferenceStore again(dir, log);
    EXPECT_EQ(again.GetInt("Launched"), 1);
    EXPECT_EQ(again.GetString("Language"), "PT");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FilePrefs, WritesWaitForAnExplicitSave) {
    FilePreferenceStore store(dir, log);
    store.SetInt("Hangman_MaxScore", 4);
    FilePreferenceStore other(dir, log);
    EXPECT_EQ(other.GetInt("Hangman_MaxScore"), 0);
}

TEST_F(FilePrefs, SaveInterruptedBeforeTheRenameLeavesThePreviousFileLoadable) {
    {
        FilePreferenceStore store(dir, log);
        store.SetInt("Hangman_CurScore", 3);
        store.Save();
        store.SetInt("Hangman_CurScore", 9);
        store.beforeRename = [] { return false; };  // the "crash" strikes here
        store.Save();
    }
    FilePreferenceStore after(dir, log);
    EXPECT_EQ(after.GetInt("Hangman_CurScore"), 3);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FilePrefs, DamagedFileIsSetAsideAndDefaultsApplyWithOneLogLine) {
    fs::create_directories(dir);
    for (const char* junk : {"{\"Launched\": 1, \"Lang", "[1,2,3]", "{\"Launched\": [1]}"}) {
        std::ofstream(dir / "preferences.json") << junk;
        Log fresh;
        FilePreferenceStore store(dir, fresh);
        EXPECT_EQ(store.GetInt("Launched"), 0) << junk;
        EXPECT_EQ(fresh.Lines().size(), 1u) << junk;
        EXPECT_FALSE(fs::exists(dir / "preferences.json")) << junk;
    }
    int aside = 0;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find("damaged") != std::string::npos) ++aside;
    EXPECT_EQ(aside, 3) << "each damaged file is kept, none overwritten";
}

TEST_F(FilePrefs, UnwritableFolderMakesSaveLogAndPlayGoesOn) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
    fs::create_directories(dir);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    FilePreferenceStore store(dir, log);
    store.SetInt("Launched", 1);
    store.Save();
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(store.GetInt("Launched"), 1);
}

TEST_F(FilePrefs, SaveToAPathThatIsAFileLogsOneLine) {
    // Works as root too: the "directory" is a regular file.
    fs::create_directories(dir.parent_path());
    std::ofstream(dir) << "not a folder";
    FilePreferenceStore store(dir, log);
    store.SetInt("Launched", 1);
    store.Save();
    EXPECT_EQ(log.Lines().size(), 1u);
    fs::remove(dir);
    fs::create_directories(dir);
}
