// Typed characters to key presses, through the same button press a tap makes.
#include "hm_keyboard_input.h"

#include "hangman/hm_game_manager.h"
#include "hangman/hm_letter_button.h"
#include "hangman/hm_round_rules.h"
#include "platform/engine.h"
#include "platform/unicode.h"
#include "platform/widgets/button.h"
#include "shell/escape_key.h"

void HM_KeyboardInput::Update() {
    HandleKeys();
    const std::string& typed = engine().input().TextThisFrame();
    if (typed.empty()) return;
    std::u16string text = Unicode::ToNFC(U16(typed));
    for (char16_t unit : text) Type(std::u16string_view(&unit, 1));
}

bool HM_KeyboardInput::Type(std::u16string_view character) {
    HM_GameManager* controller = HM_GameManager::Instance.get();
    if (!controller || !controller->currentDictionary_ || !controller->RoundInPlay()) return false;
    // Nothing typed reaches the round behind the settings panel or a fade.
    if (Showing(controller->Settings) || Showing(controller->FadeInOut) ||
        Showing(controller->FadeIn))
        return false;
    auto letter = HM_Rules::KeyForTypedCharacter(character, *controller->currentDictionary_);
    HM_LetterButton* key = letter ? FreshKey(*letter) : nullptr;
    auto* button = key ? key->node().GetComponent<Button>() : nullptr;
    if (!button) return false;
    button->Press();
    return true;
}

HM_LetterButton* HM_KeyboardInput::FreshKey(const std::u16string& letter) const {
    HM_GameManager* controller = HM_GameManager::Instance.get();
    SceneNode* keyboard = controller ? controller->keyboardPanel_.get() : nullptr;
    if (!keyboard) return nullptr;
    for (SceneNode* row : keyboard->Children())
        for (SceneNode* key : row->Children())
            if (auto* k = key->GetComponent<HM_LetterButton>();
                k && !k->isUsed && k->getLetter() == letter)
                return k;
    return nullptr;
}

void HM_KeyboardInput::HandleKeys() {
    HM_GameManager* controller = HM_GameManager::Instance.get();
    if (!controller) return;
    switch (EscapeThisFrame(engine(), *controller, /*hasHome=*/true)) {
        case EscapeMeaning::CloseSettings:
            controller->CloseSettingsButtonPressed();
            return;
        case EscapeMeaning::GoHome:
            controller->PressHomeButton();
            return;
        case EscapeMeaning::Nothing:
            break;
    }
}
