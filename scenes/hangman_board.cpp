// The Hangman board: the word panel (slots laid out last-created-first so the word reads in
// order), the keyboard panel of rows, and the templates the controller copies each round.
#include "hangman/hm_animation_functions.h"
#include "hangman/hm_game_manager.h"
#include "hangman/hm_letter.h"
#include "hangman/hm_letter_button.h"
#include "hangman_scene.h"
#include "platform/engine.h"
#include "platform/widgets/layout.h"
#include "ui_kit.h"

namespace hangman_scene {

namespace {
constexpr Vec2 kSlotSize{76, 120};
constexpr Vec2 kKeySize{124, 143};
constexpr float kKeyGap = 12;

// A one-line ink label that shrinks to fit its node: a key's letter or a slot's.
TextLabel* AddLetterText(SceneNode& node, float size) {
    auto* label = node.AddComponent<TextLabel>();
    label->font = ui::kPlainFont;
    label->fontSize = size;
    label->color = ui::kInk;
    label->wrap = false;
    label->autoSize = true;
    return label;
}

// The circle or cross of a key: pops in over the key and sounds as it appears.
void AddKeyMark(SceneNode& key, const char* name, const std::string& sprite, const char* sound) {
    SceneNode* mark = key.AddChild(name);
    mark->Stretch();
    mark->AddComponent<Picture>(sprite)->raycastTarget = false;
    mark->AddComponent<SoundSource>();
    mark->AddComponent<HM_AnimationFunctions>()->sound = SoundClip{sound};
    auto* anim = mark->AddComponent<AnimationPlayer>();
    anim->states["Pop"].clip = ui::PopInClip(0.6f, 1.1f, 0.15f, 0.25f);
    anim->initialState = "Pop";
    mark->SetActive(false);
}

SceneNode* BuildKeyTemplate(Engine& engine) {
    SceneNode* key = engine.CreateTemplate("Key");
    key->size = kKeySize;
    key->AddComponent<Picture>("Hangman/key");
    key->AddComponent<Button>();
    key->AddComponent<HM_LetterButton>();
    // The cap's face sits above its darker lower edge.
    SceneNode* text = ui::AddNode(*key, "Text", {0, 4, kKeySize.x, kKeySize.y - 20});
    AddLetterText(*text, 64);
    AddKeyMark(*key, "Circulo", "Hangman/key_circle", "letter_right");
    AddKeyMark(*key, "Cruz", "Hangman/key_cross", "letter_wrong");
    return key;
}

SceneNode* BuildSlotTemplate(Engine& engine) {
    SceneNode* slot = engine.CreateTemplate("Letter");
    slot->size = kSlotSize;
    AddLetterText(*slot, 80)->minFontSize = 56;
    SceneNode* line = ui::AddNode(*slot, "Line", {4, kSlotSize.y - 18, kSlotSize.x - 8, 14});
    line->AddComponent<Picture>()->raycastTarget = false;
    slot->AddComponent<HM_Letter>();
    return slot;
}

SceneNode* BuildRowTemplate(Engine& engine) {
    SceneNode* row = engine.CreateTemplate("KeyboardRow");
    row->size = {kKeyboardRect.w, kKeySize.y};
    row->AddComponent<RowLayout>()->spacing = {kKeyGap, 0};
    return row;
}
}  // namespace

void BuildBoard(Engine& engine, SceneNode& game, HM_GameManager& controller) {
    SceneNode* canvasWord = ui::AddNode(game, "CanvasWord", kWordRect);
    SceneNode* wordPanel = canvasWord->AddChild("WordPanel");
    wordPanel->Stretch(24, 0, 24, 0);
    auto* wordLayout = wordPanel->AddComponent<RowLayout>();
    wordLayout->spacing = {6, 0};
    // Slots come last character first; laid out in reverse they read in order.
    wordLayout->reversed = true;

    SceneNode* canvasKeyboard = ui::AddNode(game, "CanvasKeyboard", kKeyboardRect);
    SceneNode* keyboardPanel = canvasKeyboard->AddChild("KeyboardPanel");
    keyboardPanel->Stretch();
    auto* rows = keyboardPanel->AddComponent<RowLayout>();
    rows->vertical = true;
    rows->spacing = {0, 14};

    controller.LetterTemplate = BuildSlotTemplate(engine);
    controller.ButtonTemplate = BuildKeyTemplate(engine);
    controller.KeyboardRowTemplate = BuildRowTemplate(engine);
}

}  // namespace hangman_scene
