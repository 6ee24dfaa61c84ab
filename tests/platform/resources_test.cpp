// The resource store: names without extension, sorted folder loads, decoding, missing names.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "platform/log.h"
#include "platform/resource_store.h"

namespace fs = std::filesystem;

class Resources : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("quartet-res-" + std::to_string(::getpid()));
        fs::create_directories(root / "Lists");
        Write("Lists/b.txt", "second");
        Write("Lists/a.txt", "first");
        Write("Lists/C.txt", "capital");
        Write("Lists/notes.md", "ignored");
        Write("Texts.csv",
              "\xEF\xBB\xBF"
              "Code,RU\r\nhi,\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82");
        Write("Flags/EN.svg", "<svg/>");
    }
    void TearDown() override { fs::remove_all(root); }
    void Write(const std::string& rel, const std::string& bytes) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel, std::ios::binary) << bytes;
    }
    fs::path root;
    Log log;
};

TEST_F(Resources, FolderLoadsAreSortedByNameAndSkipOtherFiles) {
    ResourceStore store(root, log);
    std::vector<std::string> names;
    for (auto& t : store.LoadTexts("Lists")) names.push_back(t.name);
    EXPECT_THAT(names, ::testing::ElementsAre("C", "a", "b"));
}

TEST_F(Resources, TextsDecodeFromUtf8WithoutTheByteOrderMark) {
    ResourceStore store(root, log);
    auto text = store.LoadText("Texts");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, u"Code,RU\r\nhi,Привет");
}

TEST_F(Resources, MissingOrEscapingNamesGiveOneLogLineAndNothing) {
    ResourceStore store(root, log);
    struct Case {
        std::string name;
        std::string line;
    } cases[] = {{"Nope", "Missing text resource: Nope"},
                 {"../etc/passwd", "Missing text resource: ../etc/passwd"},
                 {"/etc/passwd", "Missing text resource: /etc/passwd"}};
    for (auto& c : cases) {
        EXPECT_FALSE(store.LoadText(c.name)) << c.name;
        EXPECT_THAT(log.TakeLines(), ::testing::ElementsAre(c.line));
    }
    EXPECT_TRUE(store.LoadTexts("Missing").empty());
    EXPECT_EQ(log.TakeLines().size(), 1u);
}

TEST_F(Resources, PicturesAreFoundByNameWithoutExtension) {
    ResourceStore store(root, log);
    EXPECT_TRUE(store.LoadPicture("Flags/EN"));
    EXPECT_FALSE(store.LoadPicture("Flags/XX"));
    EXPECT_THAT(log.TakeLines(), ::testing::ElementsAre("Missing picture resource: Flags/XX"));
    ASSERT_EQ(store.LoadPictures("Flags").size(), 1u);
    EXPECT_EQ(store.LoadPictures("Flags")[0].name, "Flags/EN");
}
