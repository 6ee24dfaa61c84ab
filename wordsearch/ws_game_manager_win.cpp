// WS_GameManager: clues, the win display with its locked buttons and its next-level gate, the
// end of the in-scene fade, and the controller's named methods.
#include <optional>

#include "platform/engine.h"
#include "platform/unicode.h"
#include "shell/manager_access.h"
#include "wordsearch/ws_game_manager.h"

void WS_GameManager::PressClueButton() {
    if (availableClues_ <= 0) {
        PlayEffect(noClueSound_);
        return;
    }
    UseClue();
}

void WS_GameManager::UseClue() {
    PlayEffect(clueClip);
    --availableClues_;
    SetClueButton();
    SolveNextWord();
}

void WS_GameManager::SetClueButton() {
    if (parts_.clueCountLabel) parts_.clueCountLabel->SetText(Unicode::Number(availableClues_));
}

void WS_GameManager::SolveNextWord() {
    if (!wordsPanel || !WSG) return;
    std::optional<std::u16string> wanted;
    for (SceneNode* entry : wordsPanel->Children()) {
        SceneNode* image = entry->Child("Image");
        auto* label = entry->GetComponent<TextLabel>();
        if (image && !image->activeSelf() && label) {
            wanted = label->text();
            break;
        }
    }
    if (!wanted) return;  // every word is found: nothing to solve
    for (const wordAndPosition& placed : WSG->wordList_) {
        if (placed.word_.word_ != *wanted) continue;
        WS_Square cell = placed.startSquare_;
        PressLetter(cell.row_, cell.col_);
        for (size_t i = 1; i < placed.word_.word_.size(); ++i)
            cell = WS_WordSearchGenerator::ShiftPoint(cell, placed.direction_, WSG->GRID_SIZE);
        Drag(cell.row_, cell.col_);
        Release(true);
        return;
    }
}

void WS_GameManager::SetWinAnimationActive(bool opt) {
    if (WinScene) WinScene->SetActive(opt);
    InWinScene = opt;
    if (WinAnimator) {
        if (opt)
            WinAnimator->Play("Ganar2");
        else
            WinAnimator->Rebind();
    }
    for (const Ref<Button>* b :
         {&InGameHomeButton, &InGameRestartButton, &InGameSettingButton, &ClueButton})
        if (*b) (*b)->interactable = !opt;
}

void WS_GameManager::PressNextLevelButton2(const SceneNode* obj) {
    if (!CanPressNextButton) return;
    engine().log().Write(obj ? obj->name : std::string("(none)"));
    PressNextLevelButton();
}

void WS_GameManager::BeforeOpenSettings() {
    previousDifficulty_ = difficulty_;
    previousLanguage_ = CurrentManager().language_;
}

void WS_GameManager::AfterCloseSettings() {
    if (difficulty_ != previousDifficulty_ || CurrentManager().language_ != previousLanguage_)
        InitGame();
}

void WS_GameManager::PerformAction(WS_GameAction action) {
    switch (action) {
        case WS_GameAction::OpenGame:
            OpenGame();
            break;
        case WS_GameAction::NextLevel:
        case WS_GameAction::Restart:
            InitGame();
            break;
        default:
            break;
    }
}

const MethodTable& WS_GameManager::Methods() const {
    static const MethodTable t =
        MethodTable{
            {"InitGame", Method(&WS_GameManager::InitGame)},
            {"OpenGame", Method(&WS_GameManager::OpenGame)},
            {"Win", Method(&WS_GameManager::Win)},
            {"ActivateNextButton", Method(&WS_GameManager::ActivateNextButton)},
            {"PressClueButton", Method(&WS_GameManager::PressClueButton)},
            {"PressSettingsButton", Method(&WS_GameManager::PressSettingsButton)},
            {"PressCloseSettingsButton", Method(&WS_GameManager::PressCloseSettingsButton)},
            {"PressNextLevelButton", Method(&WS_GameManager::PressNextLevelButton)},
            {"PressRestartButton", Method(&WS_GameManager::PressRestartButton)},
        }
            .Inherit(GameNavigationBase::Methods());
    return t;
}
