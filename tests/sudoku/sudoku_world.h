// Shared bits of the Sudoku tests: a headless engine on the small fixture puzzles (every one a
// board of the solution (r * 3 + r / 3 + c) % 9 + 1) with the menu for the application manager
// and the real Sudoku scene, and short ways to tap, type and read the board.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <gmock/gmock.h>

#include "platform/engine.h"
#include "platform/headless/headless.h"
#include "platform/widgets/button.h"
#include "platform/widgets/picture.h"
#include "scenes/menu_scene.h"
#include "shell/game_manager.h"
#include "sudoku/su_casilla.h"
#include "sudoku/su_game_manager.h"

void BuildSudokuScene(Engine& engine, SceneNode& root);

// The digit of the fixtures' solution at a cell.
inline int Solution(int row, int col) {
    return (row * 3 + row / 3 + col) % 9 + 1;
}

// A resources folder of its own for one test: the fixtures' text table and the puzzle files
// the test writes. Named after the process and the test, since ctest runs tests side by side.
struct TempResources {
    std::filesystem::path root;
    explicit TempResources(const std::string& name) {
        root = std::filesystem::temp_directory_path() /
               ("quartet_sudoku_" + name + "_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Sudokus");
        std::filesystem::copy(QUARTET_TEST_FIXTURES "/sudoku/Texts.csv", root / "Texts.csv");
    }
    ~TempResources() { std::filesystem::remove_all(root); }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(root / name, std::ios::binary) << text;
    }
};

struct SudokuWorld {
    std::unique_ptr<Engine> engine;

    explicit SudokuWorld(int difficulty = 0,
                         std::filesystem::path resources = QUARTET_TEST_FIXTURES "/sudoku") {
        engine = MakeHeadlessEngine({resources, std::nullopt, "English"});
        PreferenceStore& p = engine->prefs();
        p.SetInt("Launched", 1);
        p.SetInt("SoundAndMusic", 1);
        p.SetString("Language", "EN");
        p.SetInt("Sudoku_Difficulty", difficulty);
        engine->scenes().Register("Game", BuildMenuScene);
        engine->scenes().Register("Sudoku", BuildSudokuScene);
        Load("Game");
        engine->log().TakeLines();
    }
    void Load(const std::string& scene) {
        engine->scenes().LoadScene(scene);
        Frame();
    }
    // Enters the scene; `draws` are the next random integers (the puzzle's line first).
    void Enter(std::initializer_list<int> draws = {}) {
        Load("Sudoku");
        engine->random().ScriptInts(draws);
        Frame();
        Seconds(0.7);  // the opening fade catches presses while it runs
        Heard();
    }
    void Frame() { engine->Frame(1.0 / 60); }
    // A restart as its button makes it: the new board is laid out by the end of the frame.
    void Restart(std::initializer_list<int> draws) {
        engine->random().ScriptInts(draws);
        su().PressRestartButton();
        Frame();
    }
    void Seconds(double s) { AdvanceSeconds(*engine, s); }

    SU_GameManager& su() const { return *SU_GameManager::Instance; }
    SU_Casilla& Cell(int row, int col) const { return *su().GetCasilla(row * 9 + col); }
    RecordingMixer& mixer() const { return dynamic_cast<RecordingMixer&>(engine->mixer()); }
    std::vector<std::string> Heard() const {
        std::vector<std::string> out;
        for (const SoundPlay& p : mixer().TakePlays())
            if (p.volume > 0) out.push_back(p.clip);
        return out;
    }
    void Tap(SceneNode& node) {
        Vec2 at = node.ScreenRect().Center();
        engine->input().PointerDown(at);
        engine->input().PointerUp(at);
        Frame();
    }
    void TapCell(int row, int col) { Tap(*Cell(row, col).node().Child("Color")); }
    void TapKey(int digit) {
        Tap(*su().Game->Find(digit ? "Keypad/Key" + std::to_string(digit) : "Keypad/Delete"));
    }
    void Key(const std::string& name) {
        engine->input().Key(name);
        Frame();
    }
    Color Background(int row, int col) const { return Cell(row, col).colorComponent_->color; }
    // Cells, by board index, whose background is `color`.
    std::vector<int> CellsColoured(Color color) const {
        std::vector<int> out;
        for (int i = 0; i < 81; ++i)
            if (Background(i / 9, i % 9) == color) out.push_back(i);
        return out;
    }
    std::u16string ClueCount() const { return su().parts().clueCountLabel->text(); }
    static bool Showing(const Ref<SceneNode>& n) { return n && n->activeSelf(); }
};
