// The shell end to end through the program's driver: a first launch on a Portuguese device
// stores the nine defaults and speaks Portuguese, the DE flag turns every label German within
// a frame and survives a restart, and a Japanese device starts in English.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "driver_client.h"

namespace {
using json = nlohmann::json;
namespace fs = std::filesystem;

// One `quartet --driver` on a device whose locale is `lang`, where every command must succeed;
// the quit at the end saves the preferences.
class Program : public driver_client::DriverClient {
  public:
    Program(const fs::path& configDir, const std::string& lang)
        : DriverClient({"--config-dir", configDir.string()}, driver_client::DeviceLocale(lang)) {
        CheckEveryAnswer([](const std::string& line, const json& answer) {
            EXPECT_TRUE(answer.value("ok", false)) << line << " -> " << answer.dump();
        });
    }
    ~Program() { Quit(); }

    // The scene's nodes and the survivors' (the manager lives there), in one list.
    json Nodes() {
        json tree = Tree();
        json all = tree.value("nodes", json::array());
        for (const json& n : tree.value("survivors", json::array())) all.push_back(n);
        return all;
    }
};

// The shipped table as code -> language -> text, read the way the game reads it.
std::map<std::string, std::map<std::string, std::string>> ShippedTable() {
    std::ifstream file(fs::path(QUARTET_TEST_RESOURCES) / "Texts.csv", std::ios::binary);
    std::stringstream all;
    all << file.rdbuf();
    std::vector<std::vector<std::string>> rows;
    std::string text = all.str();
    for (size_t start = 0;;) {
        size_t end = text.find("\r\n", start);
        std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        std::vector<std::string> cells;
        for (size_t s = 0;;) {
            size_t comma = line.find(',', s);
            cells.push_back(line.substr(s, comma == std::string::npos ? comma : comma - s));
            if (comma == std::string::npos) break;
            s = comma + 1;
        }
        rows.push_back(cells);
        if (end == std::string::npos) break;
        start = end + 2;
    }
    std::map<std::string, std::map<std::string, std::string>> table;
    for (size_t r = 1; r < rows.size(); ++r)
        for (size_t c = 1; c < rows[0].size() && c < rows[r].size(); ++c)
            table[rows[r][0]][rows[0][c]] = rows[r][c];
    return table;
}

const json* Component(const json& node, const char* name) {
    auto comps = node.find("components");
    if (comps == node.end() || !comps->contains(name)) return nullptr;
    return &(*comps)[name];
}

// Every active SetText label, as path -> (code, shown text).
std::map<std::string, std::pair<std::string, std::string>> Labels(const json& nodes) {
    std::map<std::string, std::pair<std::string, std::string>> out;
    for (const json& n : nodes)
        if (const json* s = Component(n, "SetText"); s && n["active"].get<bool>())
            out[n["path"]] = {(*s)["textCode"], n.value("text", "")};
    return out;
}

const json& Manager(const json& nodes) {
    static const json none;
    for (const json& n : nodes)
        if (const json* gm = Component(n, "GameManager")) return *gm;
    return none;
}

// Splash, then the menu with its opening fade finished.
void ToMenu(Program& p) {
    p.Advance(3.0);
    ASSERT_EQ(p.Scene(), "Game");
    p.Advance(1.0);
}

void ExpectLabelsIn(const json& nodes, const std::string& language) {
    static const auto table = ShippedTable();
    auto labels = Labels(nodes);
    ASSERT_FALSE(labels.empty());
    for (auto& [path, label] : labels) {
        auto row = table.find(label.first);
        ASSERT_NE(row, table.end()) << path << " asks for " << label.first;
        EXPECT_EQ(label.second, row->second.at(language)) << path;
    }
}
}  // namespace

TEST(ShellEndToEnd, PortugueseFirstLaunchThenGermanThatSurvivesARestart) {
    fs::path dir = driver_client::FreshDir("quartet-shell-e2e", "pt");
    {
        Program p(dir, "pt_BR.UTF-8");
        ASSERT_TRUE(p.started());
        ToMenu(p);
        EXPECT_EQ(p.Prefs(), json::parse(R"({
            "Launched": 1, "SoundAndMusic": 1, "Language": "PT", "Hangman_MaxScore": 0,
            "Hangman_CurScore": 1, "Hangman_TutorialCompleted": 0, "Hangman_TutorialLevel": 0,
            "WordSearch_Difficulty": 8, "Sudoku_Difficulty": 1})"));
        json nodes = p.Nodes();
        EXPECT_EQ(Manager(nodes)["language_"], "PT");
        EXPECT_EQ(Manager(nodes)["volume"], true);
        ExpectLabelsIn(nodes, "PT");

        p.Tap("SettingsButton");
        EXPECT_EQ(Manager(p.Nodes())["action_"], "OpenSettings");
        p.Advance(1.0);
        ExpectLabelsIn(p.Nodes(), "PT");  // the panel's labels too, now that it is open
        // The tap's own frame delivers the press; the labels follow before it ends.
        p.Tap("GameManager/Settings/CanvasSettings/FlagsPanel/DE");
        nodes = p.Nodes();
        EXPECT_EQ(Manager(nodes)["language_"], "DE");
        ExpectLabelsIn(nodes, "DE");
        EXPECT_EQ(p.Prefs()["Language"], "DE");
    }
    {
        Program p(dir, "pt_BR.UTF-8");
        ASSERT_TRUE(p.started());
        ToMenu(p);
        json nodes = p.Nodes();
        EXPECT_EQ(Manager(nodes)["language_"], "DE");
        ExpectLabelsIn(nodes, "DE");
        EXPECT_EQ(p.Prefs()["Language"], "DE");
    }
    fs::remove_all(dir);
}

TEST(ShellEndToEnd, JapaneseDeviceStartsInEnglish) {
    fs::path dir = driver_client::FreshDir("quartet-shell-e2e", "ja");
    {
        Program p(dir, "ja_JP.UTF-8");
        ASSERT_TRUE(p.started());
        ToMenu(p);
        EXPECT_EQ(p.Prefs()["Language"], "EN");
        ExpectLabelsIn(p.Nodes(), "EN");
    }
    fs::remove_all(dir);
}
