// The success and fail displays. Each covers everything below the top bar with a clear picture
// that catches the pointer, so once a round has ended no key or clue press reaches it; its card
// stands over the keyboard. Under the title a column holds the card's face, the record banner
// when there is one, and the next-level or restart button; the column centres what it shows,
// so a card with or without the banner is filled evenly.
#include <utility>

#include "platform/widgets/layout.h"

#include "hangman/hm_animation_functions.h"
#include "hangman/hm_game_manager.h"
#include "hangman_scene.h"
#include "platform/engine.h"
#include "scenes/ui_kit.h"

namespace hangman_scene {

namespace {
constexpr float kCardW = 984, kCardH = 800;

constexpr Vec2 kFaceSize{300, 214};

struct Display {
    SceneNode* root;
    SceneNode* card;
    SceneNode* body;  // the column under the title
};

// The display, its card with a pop-in, the result sound and the closing-animation hook.
Display AddDisplay(SceneNode& parent, HM_GameManager& controller, const char* name,
                   const char16_t* titleCode, Color titleColor, const char* sound,
                   const char* closingHook) {
    SceneNode* display =
        ui::AddNode(parent, name, {0, kResultsTop, 1080, kCanvasHeight - kResultsTop});
    display->order = ui::kResultLayer;
    display->AddComponent<Picture>(Color::Clear());  // catches every press
    display->AddComponent<SoundSource>();
    auto* hooks = display->AddComponent<HM_AnimationFunctions>();
    hooks->sound = SoundClip{sound};
    hooks->controller = &controller;

    float cardY = kKeyboardRect.y - kResultsTop - 10;  // over the whole keyboard
    SceneNode* card = ui::AddNode(*display, "Card", {48, cardY, kCardW, kCardH});
    card->AddComponent<Picture>("UI/panel");
    ui::LabelStyle title(84, titleColor);
    title.Pro(ui::kInk, 6);
    // The panel's header band is the top seventh of the card.
    ui::AddLabel(*card, "Title", {40, 8, kCardW - 80, 104}, titleCode, title);
    SceneNode* body = ui::AddNode(*card, "Body", {0, 124, kCardW, kCardH - 124 - 24});
    auto* column = body->AddComponent<RowLayout>();
    column->vertical = true;
    column->spacing = {0, 28};

    auto* anim = display->AddComponent<AnimationPlayer>();
    Clip show = ui::PopInClip(0.9f, 1.02f, 0.3f, 0.45f, "Card");
    // The closing animation starts once the card is up.
    show.Event(0.4f, closingHook);
    anim->states["Show"].clip = std::move(show);
    anim->initialState = "Show";
    display->SetActive(false);
    return {display, card, body};
}

SceneNode* AddRecordBanner(SceneNode& body) {
    SceneNode* banner = ui::AddNode(body, "RecordBanner", {0, 0, 700, 150});
    banner->AddComponent<Picture>("UI/button", ui::kGold);
    ui::LabelStyle text(64, ui::kWhite);
    text.Pro(ui::kInk, 5);
    ui::AddLabel(*banner, "Text", {30, 12, 640, 110}, u"hm_new_record", text);
    banner->AddComponent<SoundSource>();
    banner->AddComponent<HM_AnimationFunctions>()->sound = SoundClip{"new_record"};
    auto* anim = banner->AddComponent<AnimationPlayer>();
    AnimState pop;
    pop.clip.duration = 0.9f;
    pop.clip.Add("", AnimProperty::Scale)
        .Key(0, 0, 0, Ease::Step)
        .Key(0.35f, 0.6f, 0.6f, Ease::EaseOut)
        .Key(0.6f, 1.1f, 1.1f, Ease::EaseInOut)
        .Key(0.9f, 1, 1);
    pop.clip.Add("", AnimProperty::Rotation).Key(0, -8, Ease::EaseOut).Key(0.9f, 0);
    pop.clip.Event(0.35f, "PlaySound");
    anim->states["Pop"] = pop;
    anim->initialState = "Pop";
    banner->SetActive(false);
    return banner;
}
// The drawing's head, enlarged, with the face of the result.
void AddHead(SceneNode& body, const char* name, const std::string& face) {
    const float s = 1.5f, headX = 390, headY = 228;
    SceneNode* holder = ui::AddNode(body, name, {0, 0, kFaceSize.x, kFaceSize.y});
    SceneNode* canvas = ui::AddNode(
        *holder, "Art",
        {kFaceSize.x / 2 - headX * s, kFaceSize.y / 2 - headY * s, kArtWidth * s, kArtHeight * s});
    AddCanvasPart(*canvas, "Head", "Hangman/head");
    AddCanvasPart(*canvas, "Face", face);
}
}  // namespace

std::vector<Button*> BuildResults(SceneNode& root, HM_GameManager& controller) {
    Display success = AddDisplay(root, controller, "Success", u"hm_win", ui::kSuccess, "round_win",
                                 "PlayWinAnimation");
    AddHead(*success.body, "HappyHead", "Hangman/face_happy");
    controller.banderinRecord = AddRecordBanner(*success.body);
    Button* next =
        ui::AddButton(*success.body, "NextButton", {0, 0, 720, 170}, ui::kOrange, u"hm_next", 64);
    next->Bind(&controller, "NextLevelButtonPressed");
    next->isDefault = true;  // Return or Space press it
    controller.Success = success.root;

    Display fail = AddDisplay(root, controller, "Fail", u"hm_lose", ui::kFail, "round_fail",
                              "PlayFailAnimation");
    AddHead(*fail.body, "SadHead", "Hangman/face_sad");
    Button* restart = ui::AddButton(*fail.body, "RestartButton", {0, 0, 720, 170}, ui::kIndigo,
                                    u"hm_restart", 64);
    restart->Bind(&controller, "RestartButtonPressed");
    restart->isDefault = true;
    controller.Fail = fail.root;
    return {next, restart};
}

}  // namespace hangman_scene
