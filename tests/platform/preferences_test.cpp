// The file preference store: defaults, atomic saves, damaged files and unwritable folders, and
// what the log says of each fault.
#include <fcntl.h>
#if __has_include(<linux/fs.h>)  // the web build's node has no immutable flag to set
#include <linux/fs.h>
#endif
#include <sys/ioctl.h>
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
#ifdef FS_IOC_GETFLAGS
        if (::geteuid() == 0 && fs::exists(dir, ec)) {
            int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
            int flags = 0;
            if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
            }
            if (fd >= 0) ::close(fd);
        }
#endif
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

TEST_F(FilePrefs, NumbersOutsideThirtyTwoBitsReadAsTheDefaultWithOneLogLineEach) {
    struct Case {
        const char* stored;
        int read;  // with default 7
        size_t lines;
    };
    const Case cases[] = {
        {"2147483647", 2147483647, 0}, {"-2147483648", -2147483648, 0}, {"2147483648", 7, 1},
        {"-2147483649", 7, 1},         {"18446744073709551615", 7, 1},  {"4294967297", 7, 1},
    };
    fs::create_directories(dir);
    for (const Case& c : cases) {
        std::ofstream(dir / "preferences.json")
            << "{\"Hangman_CurScore\": " << c.stored << ", \"Launched\": 1}";
        Log fresh;
        FilePreferenceStore store(dir, fresh);
        EXPECT_EQ(store.GetInt("Hangman_CurScore", 7), c.read) << c.stored;
        EXPECT_EQ(store.GetInt("Launched"), 1) << "the other values stay: " << c.stored;
        ASSERT_EQ(fresh.Lines().size(), c.lines) << c.stored;
        if (c.lines) {
            EXPECT_THAT(fresh.Lines()[0], ::testing::HasSubstr("Hangman_CurScore"));
        }
    }
}

namespace {
// Makes a folder refuse new entries and renames, also to root (through the immutable flag).
bool Freeze(const fs::path& d, bool on) {
    if (::geteuid() != 0) {
        fs::permissions(d,
                        on ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_all);
        return true;
    }
#ifdef FS_IOC_GETFLAGS
    int fd = ::open(d.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
#else
    return false;
#endif
}
}  // namespace

TEST_F(FilePrefs, ADamagedFileThatCannotBeMovedAsideIsReportedSoWithTheReason) {
    fs::create_directories(dir);
    std::ofstream(dir / "preferences.json") << "{\"Launched\": ";
    if (!Freeze(dir, true)) GTEST_SKIP() << "no way to make a read-only folder here";
    FilePreferenceStore store(dir, log);
    Freeze(dir, false);
    EXPECT_EQ(store.GetInt("Launched"), 0);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0], ::testing::HasSubstr("could not be moved"));
    EXPECT_THAT(log.Lines()[0], ::testing::Not(::testing::HasSubstr("; moved to")));
    EXPECT_TRUE(fs::exists(dir / "preferences.json"));
}

TEST_F(FilePrefs, AFailedSaveSaysWhyAndLeavesTheSavedFile) {
    {
        FilePreferenceStore store(dir, log);
        store.SetInt("Launched", 1);
        store.Save();
    }
    ASSERT_TRUE(log.Lines().empty());
    if (!Freeze(dir, true)) GTEST_SKIP() << "no way to make a read-only folder here";
    FilePreferenceStore store(dir, log);
    store.SetInt("Launched", 2);
    store.Save();
    Freeze(dir, false);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0], ::testing::HasSubstr("Could not save preferences"));
    EXPECT_THAT(log.Lines()[0], ::testing::AnyOf(::testing::HasSubstr("Operation not permitted"),
                                                 ::testing::HasSubstr("Permission denied")));
    FilePreferenceStore again(dir, log);
    EXPECT_EQ(again.GetInt("Launched"), 1);
}
