// "Splash", the first scene: the emblem, the title and second line in the player's language,
// the jingle, then the menu.
#include "localisation/texts_for_intro.h"
#include "menu_scene.h"
#include "platform/engine.h"
#include "shell/splash_functions.h"
#include "ui_kit.h"

void BuildSplashScene(Engine&, SceneNode& root) {
    ui::AddBackground(root);

    // The animation's node holds everything it moves, so its tracks name them directly.
    SceneNode* intro = root.AddChild("Intro");
    intro->Stretch();
    ui::AddPicture(*intro, "Logo", {250, 420, 580, 580}, "Splash/logo");
    TextLabel* title = ui::AddPlainLabel(*intro, "Title", {90, 1060, 900, 170}, u"",
                                         ui::LabelStyle(130, ui::kInk));
    // Room for two lines: the second line is long in some languages.
    TextLabel* premium = ui::AddPlainLabel(*intro, "Premium", {90, 1240, 900, 160}, u"",
                                           ui::LabelStyle(58, ui::kInk.WithAlpha(0.8f)));
    SceneNode* cover = intro->AddChild("Cover");
    cover->Stretch();
    cover->order = ui::kFadeLayer;
    cover->AddComponent<Picture>(ui::kInk.WithAlpha(0));

    auto* texts = intro->AddComponent<TextsForIntro>();
    texts->title = title;
    texts->premium = premium;
    texts->normalFont = ui::kProFont;
    texts->russianFont = ui::kRussianProFont;

    intro->AddComponent<SoundSource>();
    intro->AddComponent<SplashFunctions>()->sound = SoundClip{"splash_jingle"};
    auto* anim = intro->AddComponent<AnimationPlayer>();
    AnimState state;
    Clip& clip = state.clip;
    clip.duration = 2.9f;
    clip.Add("Logo", AnimProperty::Scale).Key(0, 0.6f, 0.6f, Ease::Back).Key(0.6f, 1, 1);
    clip.Add("Title", AnimProperty::Alpha).Key(0.35f, 0).Key(0.9f, 1);
    clip.Add("Premium", AnimProperty::Alpha).Key(0.7f, 0).Key(1.25f, 1);
    clip.Add("Cover", AnimProperty::Alpha).Key(2.3f, 0, Ease::EaseIn).Key(2.75f, 1);
    clip.Event(0.1f, "PlaySound").Event(2.6f, "StopSound").Event(2.8f, "GoToScene");
    anim->states["Intro"] = state;
    anim->initialState = "Intro";

    // Landscape: the emblem on the left, the title and second line beside it.
    ui::AddLandscapeArrangement(
        root, {{"Intro/Logo", 240, 250}, {"Intro/Title", 900, 360}, {"Intro/Premium", 900, 550}});
}
