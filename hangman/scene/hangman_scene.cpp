// The Hangman scene: background, the controller with its word-list loader, the playing display
// ("Game": top bar, subject, drawing, clue, word and keyboard), the closing animations, the
// result displays, the settings panel and the three fades, all wired to the controller.
#include "hangman_scene.h"

#include "hangman/hm_animation_functions.h"
#include "hangman/hm_dictionary_loader.h"
#include "hangman/hm_game_manager.h"
#include "hangman/hm_keyboard_input.h"
#include "hangman/hm_language_flags.h"
#include "hangman/hm_scene_hooks.h"
#include "hangman/hm_settings.h"
#include "platform/engine.h"
#include "platform/widgets/arrangement.h"
#include "scenes/menu_scene.h"
#include "scenes/ui_kit.h"

using namespace hangman_scene;

namespace {

// Returns the labels it made for the controller to write.
HM_GameManager::Parts BuildTopBar(SceneNode& constant, HM_GameManager& controller) {
    HM_GameManager::Parts labels;
    ui::AddRoundButton(constant, "HomeButton", {48, 48, 160, 160}, ui::kIndigo, "UI/icon_home")
        ->Bind(&controller, "PressHomeButton");
    ui::AddRoundButton(constant, "SettingsButton", {872, 48, 160, 160}, ui::kIndigo,
                       "UI/icon_settings")
        ->Bind(&controller, "SettingsButtonPressed");
    // The controller writes these two, caption and number, at the start of every round.
    ui::LabelStyle score(64, ui::kInk);
    labels.scoreLabel =
        ui::AddPlainLabel(constant, "ScoreText", {230, 52, 620, 84}, u"", score);
    ui::LabelStyle record(48, ui::kInk);  // on the sky: muted grey would not be read
    labels.recordLabel =
        ui::AddPlainLabel(constant, "RecordText", {230, 140, 620, 64}, u"", record);

    ui::AddPicture(constant, "ThemeBackground", {160, 240, 760, 100}, "UI/button", Color::White(),
                   false);
    ui::LabelStyle theme(56, ui::kAmberInk);
    labels.themeLabel =
        ui::AddPlainLabel(constant, "ThemeText", {200, 248, 680, 80}, u"", theme);

    // While the tutorial runs, a line on how to play sits under the subject.
    SceneNode* hint = ui::AddNode(constant, "TutorialHint", {90, 346, 900, 52});
    hint->AddComponent<HM_TutorialHint>();
    ui::AddLabel(*hint, "Text", {0, 0, 900, 52}, u"hm_tutorial", ui::LabelStyle(40, ui::kInk))
        ->node()
        .SetActive(false);
    return labels;
}

}  // namespace

void BuildHangmanScene(Engine& engine, SceneNode& root) {
    BuildApplicationManager(root);  // first, so it exists before the controller asks for it
    ui::AddBackground(root);

    SceneNode* holder = root.AddChild("HM_GameManager");
    auto* controller = holder->AddComponent<HM_GameManager>();
    holder->AddComponent<HM_DictionaryLoader>();
    holder->AddComponent<HM_ChangeScene>();
    controller->noClueSound_ = SoundClip{"no_clue"};

    SceneNode* game = root.AddChild("Game");
    game->Stretch();
    game->AddComponent<HM_KeyboardInput>();
    controller->Game = game;
    BuildDrawing(*game, *controller);
    BuildBoard(engine, *game, *controller);
    SceneNode* constant = game->AddChild("CanvasConstantSize");
    constant->Stretch();
    HM_GameManager::Parts labels = BuildTopBar(*constant, *controller);
    labels.clueCountLabel = ui::AddClueButton(*constant, {870, 690, 160, 160}, ui::kAmber,
                                                   *controller, "PressClueButton", u"hm_clue");
    controller->SetParts(labels);

    BuildClosingAnimations(root, *controller);
    BuildResults(root, *controller);

    ui::NavigationOptions nav;
    nav.closeMethod = "CloseSettingsButtonPressed";
    ui::AddNavigation<HM_Settings, HM_LanguageFlags, HM_AnimationFunctions>(root, *controller, nav);

    // Landscape: the subject, drawing and word on the left, the keyboard on the right, the
    // score between the home and settings buttons.
    constexpr float kDrawingFit = 0.85f, kDrawingX = 250, kDrawingY = 330;
    Arrangement& arrange = ui::AddLandscapeArrangement(
        root, {{"Game/CanvasConstantSize/SettingsButton", kLandscapeCanvas.x - 208, 48},
               {"Game/CanvasConstantSize/ScoreText", 650, 40},
               {"Game/CanvasConstantSize/RecordText", 650, 128},
               {"Game/CanvasConstantSize/ThemeBackground", 100, 214},
               {"Game/CanvasConstantSize/ThemeText", 140, 222},
               {"Game/CanvasConstantSize/TutorialHint", 30, 1010, 0.9f},
               {"Game/CanvasConstantSize/Clue", 780, 420},
               {"Game/CanvasConstantSize/ClueCaption", 750, 586},
               {"Game/Drawing", kDrawingX, kDrawingY, kDrawingFit},
               {"Animations", kDrawingX, kDrawingY, kDrawingFit},
               {"Game/CanvasWord", 20, 840, 0.87f},
               {"Game/CanvasKeyboard", 990, 270, 0.84f},
               {"Success/Card", 1000, 40, 0.85f},
               {"Fail/Card", 1000, 40, 0.85f}});
    for (const char* display : {"Success", "Fail"})
        if (SceneNode* n = root.Find(display))
            arrange.Place(n, {0, ui::kLandscapeBarHeight, kLandscapeCanvas.x,
                              kLandscapeCanvas.y - ui::kLandscapeBarHeight});
}
