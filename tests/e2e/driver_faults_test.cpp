// The driver against the inputs that once broke it: pointer coordinates past what a float holds
// or far off the window, and screenshots that fail (a device, a folder, a NUL in the name),
// which must leave whatever was at the path as it was.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <fstream>

#include <gmock/gmock.h>

#include "driver_client.h"
#include "read_file.h"

using driver_client::DriverClient;
using nlohmann::json;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

namespace {
fs::path TempDir(const char* what) {
    fs::path dir = fs::temp_directory_path() /
                   ("quartet_driver_faults_" + std::string(what) + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

}  // namespace

TEST(DriverFaults, PointsPastAFloatOrFarOffTheWindowAreAnErrorAndLeaveNoTrace) {
    fs::path dir = TempDir("points");
    DriverClient q({"--scene", "ExampleMotion", "--config-dir", (dir / "config").string()});
    ASSERT_TRUE(q.started());
    const char* lines[] = {
        R"({"cmd":"move","x":1e39,"y":0})",  // the first reproducer
        R"({"cmd":"tap","x":1e39,"y":0})",   // the second's first line
        R"({"cmd":"down","x":0,"y":-3.5e38})",   R"({"cmd":"up","x":50000,"y":10})",
        R"({"cmd":"move","x":1e308,"y":1e308})",  // finite as a double
    };
    for (const char* line : lines) {
        json answer = q.SendLine(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_THAT(answer.value("error", ""), ::testing::AnyOf(HasSubstr("far outside the window"),
                                                                HasSubstr("must be finite")))
            << line;
    }
    // The stored pointer was never moved: a plain move starts from where it was and arrives.
    json move = q.SendLine(R"({"cmd":"move","x":332,"y":480})");
    ASSERT_EQ(move["ok"], true) << move;
    EXPECT_NEAR(move["x"].get<double>(), 332, 0.01);
    EXPECT_NEAR(move["y"].get<double>(), 480, 0.01);
    // Just off the window is still a point, as a drag that leaves it needs.
    EXPECT_EQ(q.SendLine(R"({"cmd":"move","x":-200,"y":2100})")["ok"], true);
    EXPECT_EQ(q.Quit(), 0);
    fs::remove_all(dir);
}

TEST(DriverFaults, AFailedScreenshotLeavesItsTargetWhereAndAsItWas) {
    fs::path dir = TempDir("shots");
    fs::create_directories(dir / "folder.png");
    std::ofstream(dir / "old.png") << "an older picture";
    // A copy of /dev/full (writes fail with "no space"); making one needs root.
    bool device = ::mknod((dir / "full.png").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;
    // Preferences live elsewhere, so the folder holds only what the test put there.
    fs::path config = dir.string() + "-config";
    DriverClient q({"--scene", "ExampleMotion", "--config-dir", config.string()});
    ASSERT_TRUE(q.started());
    struct Case {
        json file;
        const char* error;
    };
    std::vector<Case> cases{{(dir / "folder.png").string(), "not a regular file"},
                            {(dir / "old.png").string() + std::string(1, '\0') + ".x", "NUL"}};
    if (device) cases.push_back({(dir / "full.png").string(), "not a regular file"});
    for (const Case& c : cases) {
        json answer = q.Send({{"cmd", "screenshot"}, {"file", c.file}});
        EXPECT_EQ(answer["ok"], false) << c.file;
        EXPECT_THAT(answer.value("error", ""), HasSubstr(c.error));
    }
    EXPECT_TRUE(fs::is_directory(dir / "folder.png"));
    EXPECT_EQ(ReadWholeFile(dir / "old.png"), "an older picture");
    if (device) {
        EXPECT_TRUE(fs::is_character_file(dir / "full.png"));
    }
    // A good screenshot over the old file replaces it whole, with nothing left beside it.
    json good = q.Send({{"cmd", "screenshot"}, {"file", (dir / "old.png").string()}});
    ASSERT_EQ(good["ok"], true) << good;
    EXPECT_EQ(ReadWholeFile(dir / "old.png").substr(1, 3), "PNG");
    size_t entries = static_cast<size_t>(std::distance(fs::directory_iterator(dir), {}));
    EXPECT_EQ(entries, device ? 3u : 2u);  // folder, old and the device
    EXPECT_EQ(q.Quit(), 0);
    fs::remove_all(dir);
    fs::remove_all(config);
}
