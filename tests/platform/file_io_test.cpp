// Small files read and replaced: what is not a regular file of a sane size is never read, a
// planted link is never written through, and two writers never leave a damaged file.
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/file_io.h"
#include "platform/log.h"
#include "platform/preference_store.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {
class FileIo : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("quartet-fileio-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Slurp(const fs::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path dir;
};
}  // namespace

TEST_F(FileIo, OnlyRegularFilesWithinTheBoundAreRead) {
    std::ofstream(dir / "small") << "{}";
    std::ofstream(dir / "large") << std::string(2000, ' ');
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero");
    fs::create_directories(dir / "folder");
    fs::create_symlink(dir / "small", dir / "link");  // a link to a regular file is read
    struct Case {
        const char* name;
        SmallFile result;
        const char* why;
    };
    const Case cases[] = {
        {"small", SmallFile::Read, ""},
        {"link", SmallFile::Read, ""},
        {"none", SmallFile::Missing, ""},
        {"large", SmallFile::Refused, "larger than 1000 bytes"},
        {"fifo", SmallFile::Refused, "not a regular file"},
        {"zero", SmallFile::Refused, "not a regular file"},
        {"folder", SmallFile::Refused, "not a regular file"},
    };
    for (const Case& c : cases) {
        std::string text, why;
        EXPECT_EQ(ReadSmallFile(dir / c.name, 1000, text, why), c.result) << c.name;
        EXPECT_THAT(why, HasSubstr(c.why)) << c.name;
        EXPECT_EQ(text, c.result == SmallFile::Read ? "{}" : "") << c.name;
    }
}

TEST_F(FileIo, ReplacingNeverWritesThroughALinkAndLeavesNoTemporaryFile) {
    const fs::path victim = dir / "victim.txt";
    std::ofstream(victim) << "precious";
    // The names a fixed-name writer would use, all planted.
    for (const char* name : {"prefs.json.tmp", ".prefs.json.tmp", "prefs.json~"})
        fs::create_symlink(victim, dir / name);
    std::string why;
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(ReplaceFile(dir / "prefs.json", "new", why)) << why;
    EXPECT_EQ(Slurp(victim), "precious");
    EXPECT_EQ(Slurp(dir / "prefs.json"), "new");
    size_t files = 0;
    for (auto& e : fs::directory_iterator(dir)) files += !e.is_symlink();
    EXPECT_EQ(files, 2u) << "the victim and the saved file only";
}

TEST_F(FileIo, AStaleTemporaryFileGoesAndAFreshOneStays) {
    const fs::path stale = dir / ".prefs.json.abcdef.tmp", fresh = dir / ".prefs.json.ghijkl.tmp";
    const fs::path other = dir / ".other.json.abcdef.tmp";
    for (const fs::path& p : {stale, fresh, other}) std::ofstream(p) << "half";
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
    fs::last_write_time(stale, old);
    fs::last_write_time(other, old);
    std::string why;
    ASSERT_TRUE(ReplaceFile(dir / "prefs.json", "new", why)) << why;
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(fresh)) << "it may be another copy's save under way";
    EXPECT_TRUE(fs::exists(other)) << "not a temporary file of this name";
}

TEST_F(FileIo, TwoCopiesSavingAtOnceNeverLeaveADamagedFile) {
    // Two stores on one folder, as two copies of the program: whichever wins, the file on disk
    // is always one of them whole.
    Log log;
    std::atomic<bool> stop{false};
    std::atomic<int> damaged{0}, reads{0};
    std::thread reader([&] {
        while (!stop) {
            std::string text, why;
            if (ReadSmallFile(dir / "preferences.json", 1 << 20, text, why) != SmallFile::Read)
                continue;
            ++reads;
            auto doc = nlohmann::json::parse(text, nullptr, false);
            if (!doc.is_object() || doc.size() != 40) ++damaged;
        }
    });
    auto writer = [&](const std::string& value) {
        FilePreferenceStore store(dir, log);
        for (int k = 0; k < 40; ++k) store.SetString("Key" + std::to_string(k), value);
        for (int i = 0; i < 150; ++i) {
            store.SetInt("Key0", i);
            store.Save();
        }
    };
    std::thread a(writer, std::string(300, 'a')), b(writer, std::string(300, 'b'));
    a.join(), b.join();
    stop = true;
    reader.join();
    EXPECT_EQ(damaged, 0) << "of " << reads << " reads";
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
    Log after;
    FilePreferenceStore last(dir, after);
    EXPECT_EQ(last.GetInt("Key0"), 149);
    EXPECT_TRUE(after.Lines().empty());
}

TEST_F(FileIo, PreferencesInPlaceOfAFileAreNotReadAndSayWhyInOneLine) {
    ASSERT_EQ(::mkfifo((dir / "preferences.json").c_str(), 0600), 0);
    {
        Log log;
        FilePreferenceStore store(dir, log);  // returns at once: a FIFO is never waited on
        EXPECT_EQ(store.GetInt("Launched", 5), 5);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_THAT(log.Lines()[0], HasSubstr("not a regular file"));
        store.SetInt("Launched", 1);
        store.Save();  // a regular file takes the FIFO's name
    }
    fs::remove(dir / "preferences.json");
    fs::create_symlink("/dev/zero", dir / "preferences.json");
    Log log;
    FilePreferenceStore store(dir, log);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0], HasSubstr("preferences.json was not read"));
}
