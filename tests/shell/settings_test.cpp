// The settings panel family: markers of the choices in force appear silently at opening, a
// press shows its marker with its sound, sound and language presses reach the manager and the
// store, and the flags take their picture and name from their language.
#include <filesystem>

#include <gmock/gmock.h>

#include "platform/unicode.h"
#include "scenes/ui_kit.h"
#include "shell/animation_functions.h"
#include "shell/language_flags.h"
#include "shell/settings.h"
#include "shell/standard_settings.h"
#include "shell_test_support.h"

using ::testing::ElementsAre;
using Texts::LanguageCode;

namespace {
// A game controller's difficulty, as the panels read and set it.
class VariantController final : public Component {
    QUARTET_COMPONENT(VariantController)
  public:
    static inline Ref<VariantController> Instance;
    int difficulty_ = 2;
};

// The variants' differences, driven from the test, over a table of two difficulties whose
// values leave a gap.
class VariantPanel final : public DifficultySettings<VariantPanel, VariantController, int> {
    QUARTET_COMPONENT(VariantPanel)
  public:
    Ref<SceneNode> easy, hard;
    bool muteBoth = false;
    int languagePresses = 0;

    static constexpr DifficultyTable<VariantPanel, int, 2> kDifficulties{
        &GameManager::PP_Sudoku_Difficulty,
        {{{&VariantPanel::easy, "PressEasy", 0, u"easy_sm"},
          {&VariantPanel::hard, "PressHard", 2, u"hard_sm"}}}};

  protected:
    bool MutesBothSoundMarkers() const override { return muteBoth; }
    void AfterLanguagePress() override { ++languagePresses; }
};

class Panel : public ::testing::Test {
  protected:
    void Open(const std::string& language, int sound) {
        w.Launched(language, sound);
        w.Load("Game");
        w.Seconds(1);
        w.Heard();
        w.gm()->OpenSettings();
        w.Seconds(0.5);
    }
    SceneNode* Flag(const char* name) {
        return w.gm()->Settings->Find(std::string("CanvasSettings/FlagsPanel/") + name);
    }
    bool Shown(SceneNode* button) { return button->Child("Selector")->activeSelf(); }
    std::vector<std::string> ShownFlags() {
        std::vector<std::string> out;
        for (SceneNode* f : w.gm()->Settings->Find("CanvasSettings/FlagsPanel")->Children())
            if (Shown(f)) out.push_back(f->name);
        return out;
    }
    std::vector<std::string> Markers() {
        std::vector<std::string> out;
        for (const std::string& clip : w.Heard())
            if (clip == "marker_select") out.push_back(clip);
        return out;
    }
    Settings& panel() { return *w.gm()->Settings->GetComponent<Settings>(); }
    MenuWorld w;
};
}  // namespace

TEST_F(Panel, OpensWithTheChoicesInForceMarkedSilently) {
    Open("DE", 1);
    EXPECT_THAT(ShownFlags(), ElementsAre("DE"));
    EXPECT_TRUE(Shown(panel().yesButton.get()));
    EXPECT_FALSE(Shown(panel().noButton.get()));
    EXPECT_TRUE(Markers().empty());
    for (AnimationFunctions* hook :
         w.gm()->Settings->GetComponentsInChildren<AnimationFunctions>(true))
        EXPECT_FALSE(hook->muteSound) << Engine::PathOf(hook->node());
    EXPECT_EQ(panel().versionText->text(), U16(w.engine->device().AppVersion()));
}

TEST_F(Panel, FlagPressSwitchesLanguageAndMarkerWithItsSound) {
    Open("DE", 1);
    Flag("IT")->GetComponent<Button>()->Press();
    EXPECT_EQ(w.gm()->language_, LanguageCode::IT);
    EXPECT_EQ(w.prefs->GetString("Language"), "IT");
    ASSERT_EQ(w.prefs->saved.size(), 1u);  // saved at once: a crash now keeps it
    EXPECT_EQ(w.prefs->saved.back()["Language"], "IT");
    w.Frame();
    EXPECT_THAT(ShownFlags(), ElementsAre("IT"));
    EXPECT_THAT(Markers(), ElementsAre("marker_select"));
}

TEST_F(Panel, FlagPressWithSoundOffIsSilent) {
    Open("DE", 0);
    EXPECT_TRUE(Shown(panel().noButton.get()));
    Flag("RU")->GetComponent<Button>()->Press();
    w.Frame();
    EXPECT_THAT(ShownFlags(), ElementsAre("RU"));
    EXPECT_TRUE(Markers().empty());
}

TEST_F(Panel, SoundPressesWriteAndSaveTheSwitch) {
    Open("EN", 1);
    panel().noButton->GetComponent<Button>()->Press();
    EXPECT_FALSE(w.gm()->audioManager_->volume);
    EXPECT_EQ(w.prefs->GetInt("SoundAndMusic"), 0);
    ASSERT_EQ(w.prefs->saved.size(), 1u);
    EXPECT_EQ(w.prefs->saved.back()["SoundAndMusic"], 0);
    EXPECT_FALSE(Shown(panel().yesButton.get()));
    EXPECT_TRUE(Shown(panel().noButton.get()));
    w.Frame();
    EXPECT_TRUE(Markers().empty());  // the switch is already off when the marker shows
    panel().yesButton->GetComponent<Button>()->Press();
    EXPECT_EQ(w.prefs->GetInt("SoundAndMusic"), 1);
    w.Frame();
    EXPECT_THAT(Markers(), ElementsAre("marker_select"));
    ASSERT_EQ(w.prefs->saved.size(), 2u);
    EXPECT_EQ(w.prefs->saved.back()["SoundAndMusic"], 1);
}

TEST_F(Panel, ReopeningMarksSilentlyAgain) {
    Open("FR", 1);
    w.gm()->CloseSettings();
    w.gm()->SetLanguage(LanguageCode::ES);
    w.gm()->OpenSettings();
    w.Frame();
    EXPECT_THAT(ShownFlags(), ElementsAre("ES"));
    EXPECT_TRUE(Markers().empty());
}

TEST_F(Panel, FlagsTakeTheirLanguagesNameAndPressByIt) {
    Open("EN", 1);
    std::vector<std::string> names;
    for (SceneNode* f : w.gm()->Settings->Find("CanvasSettings/FlagsPanel")->Children())
        names.push_back(f->name);
    EXPECT_THAT(names, ElementsAre("EN", "ES", "FR", "PT", "RU", "DE", "IT", "ID"));

    // A flag named anything in the scene is renamed at creation.
    SceneNode* panelsFlags = w.gm()->Settings->Find("CanvasSettings/FlagsPanel");
    SceneNode* odd = panelsFlags->AddChild("Whatever");
    odd->SetActive(false);
    odd->AddComponent<Picture>("UI/panel");
    odd->AddComponent<Button>();
    odd->AddComponent<LanguageFlags>()->language = LanguageCode::PT;
    odd->SetActive(true);
    EXPECT_EQ(odd->name, "PT");
    EXPECT_EQ(odd->GetComponent<Picture>()->sprite.name, "Flags/PT");
    odd->GetComponent<Button>()->Press();
    EXPECT_EQ(w.gm()->language_, LanguageCode::PT);
}

TEST(Flag, MissingPictureKeepsTheScenePictureAndStillWorks) {
    auto root = std::filesystem::temp_directory_path() / "quartet-no-flags";
    std::filesystem::create_directories(root);
    auto engine = MakeHeadlessEngine({root, std::nullopt, "English"});
    SceneNode* n = engine->sceneRoot().AddChild("Flag");
    n->SetActive(false);
    n->AddComponent<Picture>("UI/panel");
    auto* flag = n->AddComponent<LanguageFlags>();
    flag->language = LanguageCode::ID;
    n->SetActive(true);
    EXPECT_EQ(n->GetComponent<Picture>()->sprite.name, "UI/panel");
    EXPECT_EQ(n->name, "ID");
    EXPECT_THAT(engine->log().TakeLines(), ::testing::Contains(::testing::HasSubstr("Flags/ID")));
}

namespace {
class Variant : public ::testing::Test {
  protected:
    void SetUp() override {
        w.Launched("EN", 0);
        w.Load("Game");
        w.Seconds(1);
        SceneNode* holder = w.engine->sceneRoot().AddChild("Holder");
        controller = holder->AddComponent<VariantController>();
        VariantController::Instance = controller;
        auto nodes = ui::BuildSettingsPanel<VariantPanel, LanguageFlags, AnimationFunctions>(
            *holder, {"VariantSettings"});
        panel = nodes.panelComponent;
        difficulty = nodes.difficultyButtons;
        w.Heard();
    }
    void Open() {
        panel->node().SetActive(true);
        w.Frame();
    }
    std::vector<bool> Shown() {
        return {difficulty[0]->Child("Selector")->activeSelf(),
                difficulty[1]->Child("Selector")->activeSelf()};
    }
    MenuWorld w;
    VariantController* controller = nullptr;
    VariantPanel* panel = nullptr;
    std::vector<SceneNode*> difficulty;
};
}  // namespace

TEST_F(Variant, MutingBothAtOpeningSilencesTheLaterSoundOnMarker) {
    panel->muteBoth = true;
    Open();
    panel->PressVolumeOn();
    w.Frame();
    EXPECT_TRUE(panel->yesButton->Child("Selector")->activeSelf());
    EXPECT_TRUE(w.Heard().empty());
}

TEST_F(Variant, MutingTheShownOneOnlyLetsTheLaterSoundOnMarkerPlay) {
    Open();
    panel->PressVolumeOn();
    w.Frame();
    EXPECT_THAT(w.Heard(), ElementsAre("marker_select"));
}

// Each change is on disk before the next frame, whichever panel made it.
TEST_F(Variant, EveryChangeIsSavedAtOnce) {
    controller->difficulty_ = 0;
    Open();
    panel->PressVolumeOn();
    ASSERT_EQ(w.prefs->saved.size(), 1u);
    EXPECT_EQ(w.prefs->saved.back()["SoundAndMusic"], 1);
    panel->PressLanguageButton(LanguageCode::FR);
    EXPECT_EQ(panel->languagePresses, 1);
    ASSERT_EQ(w.prefs->saved.size(), 2u);
    EXPECT_EQ(w.prefs->saved.back()["Language"], "FR");
    difficulty[1]->GetComponent<Button>()->Press();
    EXPECT_EQ(controller->difficulty_, 2);
    ASSERT_EQ(w.prefs->saved.size(), 3u);
    EXPECT_EQ(w.prefs->saved.back()["Sudoku_Difficulty"], 2);
}

// The table alone makes the row: its buttons in order with their labels, the fields that hold
// them, a named press for each, and at opening the controller's value marked silently.
TEST_F(Variant, TheTableMakesTheDifficultyRow) {
    ASSERT_EQ(difficulty.size(), 2u);
    EXPECT_EQ(panel->easy.get(), difficulty[0]);
    EXPECT_EQ(panel->hard.get(), difficulty[1]);
    Open();
    EXPECT_EQ(difficulty[0]->Find("Text")->GetComponent<TextLabel>()->text(), u"Easy");
    EXPECT_EQ(difficulty[1]->Find("Text")->GetComponent<TextLabel>()->text(), u"Hard");
    EXPECT_THAT(Shown(), ElementsAre(false, true));
    EXPECT_TRUE(w.Heard().empty());
    EXPECT_TRUE(panel->Invoke("PressEasy"));
    EXPECT_EQ(controller->difficulty_, 0);
    EXPECT_EQ(w.prefs->GetInt("Sudoku_Difficulty"), 0);
    EXPECT_THAT(Shown(), ElementsAre(true, false));
    EXPECT_FALSE(panel->Invoke("PressMedium"));
}

TEST_F(Variant, DifficultyMarkersShowOnlyForTheirValues) {
    Open();
    panel->SetDifficultyButtons(0, true);
    EXPECT_THAT(Shown(), ElementsAre(true, false));
    w.Frame();
    EXPECT_TRUE(w.Heard().empty());
    panel->SetDifficultyButtons(1, false);  // between the table's values
    EXPECT_THAT(Shown(), ElementsAre(true, false));
    panel->SetDifficultyButtons(7, false);
    EXPECT_THAT(Shown(), ElementsAre(true, false));
    panel->SetDifficultyButtons(2, false);
    EXPECT_THAT(Shown(), ElementsAre(false, true));
}
