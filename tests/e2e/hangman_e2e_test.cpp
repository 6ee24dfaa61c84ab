// Hangman played end to end through the program's driver, as a person would: winning a round
// by the right keys (round and record survive a restart), losing one, the tutorial then a
// normal word, a clue, and a language change from the settings in the middle of a round.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/unicode.h"

extern char** environ;

namespace {
using json = nlohmann::json;

// One running `quartet --driver`: a JSON command per line in, one answer per line out.
class Quartet {
  public:
    Quartet(const std::filesystem::path& configDir, int seed) {
        std::vector<std::string> args{QUARTET_BINARY, "--driver",        "--scene",
                                      "Game",         "--seed",          std::to_string(seed),
                                      "--config-dir", configDir.string()};
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
        posix_spawn_file_actions_addclose(&actions, toChild[1]);
        posix_spawn_file_actions_addclose(&actions, fromChild[0]);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        // An English device, whatever the machine running the tests says.
        std::vector<std::string> env{"LANG=C.UTF-8", "LC_ALL=C.UTF-8"};
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("LANG=", 0) != 0 && std::string(*e).rfind("LC_", 0) != 0)
                env.emplace_back(*e);
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(toChild[0]);
        close(fromChild[1]);
        in_ = fdopen(toChild[1], "w");
        out_ = fdopen(fromChild[0], "r");
    }
    ~Quartet() {
        if (in_) Send({{"cmd", "quit"}});
        if (in_) fclose(in_);
        if (out_) fclose(out_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    bool running() const { return pid_ > 0 && in_ && out_; }

    json Send(const json& command) {
        std::string line = command.dump() + "\n";
        fputs(line.c_str(), in_);
        fflush(in_);
        std::string answer;
        for (int c; (c = fgetc(out_)) != EOF && c != '\n';) answer += static_cast<char>(c);
        json j = json::parse(answer, nullptr, false);
        EXPECT_TRUE(j.is_object() && j.value("ok", false)) << command.dump() << " -> " << answer;
        return j;
    }
    void Advance(double seconds) { Send({{"cmd", "advance"}, {"seconds", seconds}}); }
    void Tap(const std::string& path) {
        Send({{"cmd", "tap"}, {"path", path}});
        Advance(0.2);
    }
    json Nodes() { return Send({{"cmd", "tree"}})["nodes"]; }

  private:
    pid_t pid_ = -1;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
};

// What the tree dump says about the Hangman round.
struct Round {
    json controller;
    std::vector<json> slots;                         // reading order
    std::vector<std::pair<std::string, json>> keys;  // path and state, keyboard order
    std::set<std::string> alphabet;
    std::string scoreText, recordText;

    explicit Round(const json& nodes) {
        for (const json& n : nodes) {
            const json& c = n.value("components", json::object());
            if (c.contains("HM_GameManager")) controller = c["HM_GameManager"];
            if (c.contains("HM_Letter")) slots.push_back(n);
            if (c.contains("HM_LetterButton")) {
                keys.emplace_back(n["path"], c["HM_LetterButton"]);
                alphabet.insert(c["HM_LetterButton"]["letter_"].get<std::string>());
            }
            if (n["name"] == "ScoreText") scoreText = n.value("text", "");
            if (n["name"] == "RecordText") recordText = n.value("text", "");
        }
        // The controller creates the slots last character first.
        std::reverse(slots.begin(), slots.end());
    }
    static std::string Letter(const json& slot) {
        return slot["components"]["HM_Letter"]["letter_"].get<std::string>();
    }
    static bool Resolved(const json& slot) {
        return slot["components"]["HM_Letter"]["resolved_"].get<bool>();
    }
    // The key that reveals a letter: its own, or its base letter's when it has none.
    std::string KeyFor(const std::string& letter) const {
        if (alphabet.count(letter)) return letter;
        std::u16string base;
        for (char16_t u : Unicode::ToNFD(U16(letter)))
            if (!Unicode::IsNonSpacingMark(u)) base += u;
        return U8(Unicode::ToNFC(base));
    }
    std::string PathOfKey(const std::string& letter) const {
        for (auto& [path, state] : keys)
            if (state["letter_"] == letter && !state["isUsed"].get<bool>()) return path;
        return {};
    }
    // Keys that reveal the hidden letters, and keys that reveal nothing.
    std::vector<std::string> RightKeys() const {
        std::vector<std::string> out;
        for (const json& s : slots) {
            if (Resolved(s)) continue;
            std::string k = KeyFor(Letter(s));
            if (alphabet.count(k) && std::find(out.begin(), out.end(), k) == out.end())
                out.push_back(k);
        }
        return out;
    }
    std::vector<std::string> WrongKeys() const {
        std::set<std::string> right;
        for (const json& s : slots) right.insert(KeyFor(Letter(s)));
        std::vector<std::string> out;
        for (auto& [path, state] : keys)
            if (!right.count(state["letter_"].get<std::string>())) out.push_back(state["letter_"]);
        return out;
    }
    bool Shown(const char* name, const json& nodes) const {
        for (const json& n : nodes)
            if (n["path"] == name) return n["active"].get<bool>();
        return false;
    }
};

struct HangmanE2E : ::testing::Test {
    std::filesystem::path config;
    void SetUp() override {
        config = std::filesystem::temp_directory_path() /
                 ("quartet_hangman_e2e_" + std::to_string(getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(config);
        std::filesystem::create_directories(config);
    }
    void TearDown() override { std::filesystem::remove_all(config); }

    // From the menu into the Hangman scene, past its opening fade.
    static Round Enter(Quartet& q) {
        q.Advance(1);
        q.Tap("Games/HangmanButton");
        q.Advance(2);
        EXPECT_EQ(q.Send({{"cmd", "scene"}})["scene"], "Hangman");
        return Round(q.Nodes());
    }
    static Round PlayToWin(Quartet& q, const Round& r) {
        for (const std::string& k : r.RightKeys()) q.Tap(r.PathOfKey(k));
        return Round(q.Nodes());
    }
    // Finishes the tutorial, each word won, so the next round draws from the normal list.
    static Round PastTheTutorial(Quartet& q, Round r) {
        while (!r.controller["tutorialCompleted_"].get<bool>() ||
               r.controller["roundInPlay"] == false) {
            r = PlayToWin(q, r);
            q.Advance(1);
            q.Tap("Success/Card/NextButton");
            q.Advance(1);
            r = Round(q.Nodes());
        }
        return r;
    }
};
}  // namespace

TEST_F(HangmanE2E, AWonRoundAndTheRecordSurviveARestart) {
    int round = 0, record = 0;
    {
        Quartet q(config, 11);
        ASSERT_TRUE(q.running());
        Round r = PastTheTutorial(q, Enter(q));
        round = r.controller["currentScore_"];
        r = PlayToWin(q, r);
        EXPECT_TRUE(r.Shown("Success", q.Nodes()));
        EXPECT_EQ(r.controller["currentScore_"], round + 1);
        EXPECT_EQ(r.controller["maxScore_"], round + 1);
        for (const json& s : r.slots) EXPECT_TRUE(Round::Resolved(s));
        round = r.controller["currentScore_"];
        record = r.controller["maxScore_"];
        json prefs = q.Send({{"cmd", "prefs"}})["prefs"];
        EXPECT_EQ(
            prefs.dump().find("\"Hangman_CurScore\":" + std::to_string(round)) != std::string::npos,
            true)
            << prefs.dump();
    }
    Quartet again(config, 12);
    Round r = Enter(again);
    EXPECT_EQ(r.controller["currentScore_"], round);
    EXPECT_EQ(r.controller["maxScore_"], record);
    EXPECT_NE(r.scoreText.find(">" + std::to_string(round) + "<"), std::string::npos)
        << r.scoreText;
    EXPECT_NE(r.recordText.find(">" + std::to_string(record) + "<"), std::string::npos)
        << r.recordText;
}

TEST_F(HangmanE2E, ALostRoundShowsTheRestOfTheWordInRed) {
    Quartet q(config, 21);
    Round r = PastTheTutorial(q, Enter(q));
    int round = r.controller["currentScore_"];
    int lives = r.controller["lives_"];
    std::vector<std::string> wrong = r.WrongKeys();
    ASSERT_GE(static_cast<int>(wrong.size()), lives);
    for (int i = 0; i < lives; ++i) q.Tap(r.PathOfKey(wrong[static_cast<size_t>(i)]));
    json nodes = q.Nodes();
    r = Round(nodes);
    EXPECT_TRUE(r.Shown("Fail", nodes));
    EXPECT_EQ(r.controller["lives_"], 0);
    EXPECT_EQ(r.controller["currentScore_"], round);
    for (const json& s : r.slots) {
        if (Round::Resolved(s)) continue;  // blanks and punctuation
        EXPECT_EQ(s["text"], Round::Letter(s));
        EXPECT_EQ(s["color"], "#FF0000FF");
    }
    // Presses after the end do not reach the round.
    q.Tap(r.keys.front().first);
    EXPECT_EQ(Round(q.Nodes()).controller["lives_"], 0);
    q.Tap("Fail/Card/RestartButton");
    q.Advance(1);
    r = Round(q.Nodes());
    EXPECT_EQ(r.controller["currentScore_"], 1);
    EXPECT_EQ(r.controller["roundInPlay"], true);
}

TEST_F(HangmanE2E, TheTutorialComesFirstThenANormalWord) {
    Quartet q(config, 31);
    Round r = Enter(q);
    EXPECT_EQ(r.controller["tutorialCompleted_"], false);
    EXPECT_EQ(r.controller["tutoriallevel_"], 0);
    int tutorialRounds = r.controller["maxTutorialLevel_"].get<int>() + 1;
    ASSERT_GT(tutorialRounds, 0);
    for (int i = 0; i < tutorialRounds; ++i) {
        EXPECT_EQ(r.controller["tutoriallevel_"], i);
        EXPECT_EQ(r.controller["tutorialCompleted_"], false);
        r = PlayToWin(q, r);
        q.Advance(1);
        q.Tap("Success/Card/NextButton");
        q.Advance(1);
        r = Round(q.Nodes());
    }
    EXPECT_EQ(r.controller["tutorialCompleted_"], true);
    EXPECT_EQ(r.controller["roundInPlay"], true);
    EXPECT_FALSE(r.controller["currentWord_"].get<std::string>().empty());
    std::string prefs = q.Send({{"cmd", "prefs"}})["prefs"].dump();
    EXPECT_NE(prefs.find("\"Hangman_TutorialCompleted\":1"), std::string::npos) << prefs;
}

TEST_F(HangmanE2E, AClueRevealsALetterAndIsCounted) {
    Quartet q(config, 41);
    Round r = PastTheTutorial(q, Enter(q));
    EXPECT_EQ(r.controller["availableClues_"], 1);
    // The clue plays the hidden letter nearest the end of the word.
    std::string target;
    for (auto it = r.slots.rbegin(); it != r.slots.rend() && target.empty(); ++it)
        if (!Round::Resolved(*it)) target = r.KeyFor(Round::Letter(*it));
    q.Tap("Game/CanvasConstantSize/Clue");
    json nodes = q.Nodes();
    Round after(nodes);
    EXPECT_EQ(after.controller["availableClues_"], 0);
    EXPECT_EQ(after.controller["lives_"], r.controller["lives_"]);
    for (const json& s : after.slots) {
        if (after.KeyFor(Round::Letter(s)) == target) {
            EXPECT_TRUE(Round::Resolved(s));
        }
    }
    for (const json& n : nodes) {
        if (n["path"] == "Game/CanvasConstantSize/Clue/RewardedIcon/Text") {
            EXPECT_EQ(n["text"], "0");
        }
    }
}

TEST_F(HangmanE2E, ALanguageChangeFromTheSettingsStartsARoundInIt) {
    Quartet q(config, 51);
    Round r = PastTheTutorial(q, Enter(q));
    q.Tap(r.PathOfKey(r.RightKeys().front()));
    int round = Round(q.Nodes()).controller["currentScore_"];
    q.Tap("Game/CanvasConstantSize/SettingsButton");
    q.Advance(1);
    q.Tap("Settings/CanvasSettings/FlagsPanel/ES");
    q.Tap("Settings/CanvasConstantSize/CloseButton");
    q.Advance(1);
    r = Round(q.Nodes());
    EXPECT_EQ(r.controller["currentDictionary_"], "ES");
    EXPECT_EQ(r.controller["currentScore_"], round);
    EXPECT_EQ(r.controller["roundInPlay"], true);
    EXPECT_TRUE(r.alphabet.count("Ñ"));
    for (auto& [path, state] : r.keys) EXPECT_FALSE(state["isUsed"].get<bool>()) << path;
    EXPECT_EQ(r.scoreText.rfind("Ronda", 0), 0u) << r.scoreText;
}
