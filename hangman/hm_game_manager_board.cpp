// HM_GameManager: building the keyboard and clearing the word panel.
#include "hangman/hm_game_manager.h"
#include "hangman/hm_letter_button.h"
#include "platform/engine.h"

namespace {
SceneNode* PanelUnder(const Ref<SceneNode>& game, const char* canvas, const char* panel) {
    SceneNode* c = game ? game->Child(canvas) : nullptr;
    return c ? c->Child(panel) : nullptr;
}

void RemoveChildren(Engine& engine, SceneNode* parent) {
    if (!parent) return;
    // At once, so the new round's slots and keys are the only ones laid out and looked up.
    while (parent->ChildCount() > 0)
        engine.DestroyImmediate(parent->ChildAt(parent->ChildCount() - 1));
}
}  // namespace

SceneNode* HM_GameManager::GetWordPanel() const {
    return PanelUnder(Game, "CanvasWord", "WordPanel");
}

SceneNode* HM_GameManager::GetKeyboardPanel() const {
    return PanelUnder(Game, "CanvasKeyboard", "KeyboardPanel");
}

void HM_GameManager::LoadLineSprites() {
    lineSprites = engine().resources().LoadPictures("HangmanRayas");
}

void HM_GameManager::ClearWord() {
    wordLetters_.clear();
    RemoveChildren(engine(), wordPanel_.get());
}

void HM_GameManager::ClearKeyboard() {
    RemoveChildren(engine(), keyboardPanel_.get());
}

void HM_GameManager::CreateKeyboard() {
    ClearKeyboard();
    if (!currentDictionary_ || !keyboardPanel_ || !KeyboardRowTemplate || !ButtonTemplate) return;
    SceneNode* row = nullptr;
    int i = 0;
    for (const std::u16string& letter : currentDictionary_->letterList_) {
        if (!row || i == maxKeysPerRow) {
            row = engine().Instantiate(*KeyboardRowTemplate, *keyboardPanel_);
            i = 0;
        }
        SceneNode* key = engine().Instantiate(*ButtonTemplate, *row);
        if (auto* button = key->GetComponent<HM_LetterButton>()) button->SetLetter(letter);
        ++i;
    }
}
