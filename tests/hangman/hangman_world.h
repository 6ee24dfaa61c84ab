// Shared bits of the Hangman tests: a headless engine on the small fixture lists with the menu
// (for the application manager) and the real Hangman scene, and short ways to play a round.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "hangman/hm_game_manager.h"
#include "hangman/hm_letter.h"
#include "hangman/hm_letter_button.h"
#include "hangman/scene/hangman_scene.h"
#include "platform/engine.h"
#include "platform/headless/headless.h"
#include "platform/unicode.h"
#include "platform/widgets/button.h"
#include "platform/widgets/picture.h"
#include "scenes/menu_scene.h"
#include "shell/game_manager.h"

// Fixture EN list, in order: BANANA, PURÉE (Fruit), HOT-DOG, FISH PIE (Snacks), ROUTE 66
// (Roads), MELON (Fruit).
enum EnWord { kBanana = 0, kPuree = 1, kHotDog = 2, kFishPie = 3, kRoute66 = 4, kMelon = 5 };

// The saved state a test starts from: a later launch, tutorial done unless asked otherwise.
struct Saved {
    std::string language = "EN";
    int curScore = 1, maxScore = 0, tutorialCompleted = 1, tutorialLevel = 0, sound = 1;
    std::filesystem::path resources = QUARTET_TEST_FIXTURES "/hangman";
};

struct HangmanWorld {
    std::unique_ptr<Engine> engine;

    // `changeScene` may alter the scene after it is built and before it comes alive.
    explicit HangmanWorld(const Saved& saved = {},
                          std::function<void(HM_GameManager&)> changeScene = {}) {
        engine = MakeHeadlessEngine({saved.resources, std::nullopt, "English"});
        PreferenceStore& p = engine->prefs();
        p.SetInt("Launched", 1);
        p.SetInt("SoundAndMusic", saved.sound);
        p.SetString("Language", saved.language);
        p.SetInt("Hangman_CurScore", saved.curScore);
        p.SetInt("Hangman_MaxScore", saved.maxScore);
        p.SetInt("Hangman_TutorialCompleted", saved.tutorialCompleted);
        p.SetInt("Hangman_TutorialLevel", saved.tutorialLevel);
        engine->scenes().Register("Game", BuildMenuScene);
        engine->scenes().Register("Hangman", [changeScene](Engine& e, SceneNode& root) {
            BuildHangmanScene(e, root);
            if (changeScene)
                changeScene(*root.Child("HM_GameManager")->GetComponent<HM_GameManager>());
        });
        Load("Game");
        engine->log().TakeLines();
    }
    // The scene is built at the end of the frame that asks for it; the round starts on the next.
    void Load(const std::string& scene) {
        engine->scenes().LoadScene(scene);
        Frame();
    }
    // Enters the Hangman scene; `draws` are the next random integers (the word's index first).
    void EnterHangman(std::initializer_list<int> draws = {}) {
        Load("Hangman");
        engine->random().ScriptInts(draws);
        Frame();
        Seconds(0.7);  // the opening fade catches presses while it runs
    }
    void Frame() { engine->Frame(1.0 / 60); }
    void Seconds(double s) { AdvanceSeconds(*engine, s); }

    HM_GameManager& hm() const { return *HM_GameManager::Instance; }
    GameManager& gm() const { return *GameManager::Instance; }
    SceneNode* Find(const std::string& path) const { return engine->FindPath(path); }
    RecordingMixer& mixer() const { return dynamic_cast<RecordingMixer&>(engine->mixer()); }
    MemoryPreferenceStore& prefs() const {
        return dynamic_cast<MemoryPreferenceStore&>(engine->prefs());
    }
    std::vector<std::string> Heard() const {
        std::vector<std::string> out;
        for (const SoundPlay& p : mixer().TakePlays())
            if (p.volume > 0) out.push_back(p.clip);
        return out;
    }

    // Slots in the word's reading order (the controller keeps them last character first).
    std::vector<HM_Letter*> Slots() const {
        std::vector<HM_Letter*> out;
        for (auto it = hm().wordLetters_.rbegin(); it != hm().wordLetters_.rend(); ++it)
            out.push_back((*it)->GetComponent<HM_Letter>());
        return out;
    }
    // The word as shown: found characters, "_" for hidden ones; red ones in `red`.
    std::string Shown() const {
        std::u16string s;
        for (HM_Letter* l : Slots()) s += l->text()->text().empty() ? u"_" : l->text()->text();
        return U8(s);
    }
    // The characters shown in red, in reading order.
    std::string Red() const {
        std::u16string s;
        for (HM_Letter* l : Slots())
            if (l->text()->color == Color{1, 0, 0, 1}) s += l->text()->text();
        return U8(s);
    }
    std::vector<std::vector<HM_LetterButton*>> Rows() const {
        std::vector<std::vector<HM_LetterButton*>> rows;
        for (SceneNode* row : hm().keyboardPanel_->Children()) {
            rows.emplace_back();
            for (SceneNode* key : row->Children())
                rows.back().push_back(key->GetComponent<HM_LetterButton>());
        }
        return rows;
    }
    HM_LetterButton* Key(const std::u16string& letter, int nth = 0) const {
        for (auto& row : Rows())
            for (HM_LetterButton* k : row)
                if (k->getLetter() == letter && nth-- == 0) return k;
        return nullptr;
    }
    // A tap on the screen at the middle of a node, through the engine's pointer routing.
    void Tap(SceneNode& node) {
        Rect r = node.ScreenRect();
        engine->input().PointerDown(r.Center());
        engine->input().PointerUp(r.Center());
        Frame();
    }
    void Press(const std::u16string& letter, int nth = 0) {
        HM_LetterButton* k = Key(letter, nth);
        ASSERT_NE(k, nullptr) << U8(letter);
        Tap(k->node());
    }
    void PressAll(std::u16string_view letters) {
        for (char16_t c : letters) Press(std::u16string(1, c));
    }
    void Type(const std::string& text) {
        engine->input().Text(text);
        Frame();
    }
    SceneNode& ClueButton() const { return *hm().Game->Find("CanvasConstantSize/Clue"); }
    std::u16string ClueCount() const {
        return ClueButton().Find("RewardedIcon/Text")->GetComponent<TextLabel>()->text();
    }
    std::u16string Label(const char* name) const {
        return hm()
            .Game->Find(std::string("CanvasConstantSize/") + name)
            ->GetComponent<TextLabel>()
            ->text();
    }
    std::vector<bool> PartsShown() const {
        std::vector<bool> out;
        for (auto& p : hm().hangmanParts) out.push_back(p->activeSelf());
        return out;
    }
    int PartsShownCount() const {
        int n = 0;
        for (bool b : PartsShown()) n += b;
        return n;
    }
};
