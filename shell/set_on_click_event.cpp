// SetOnClickEvent: a menu button's press, sent to the surviving manager.
#include "set_on_click_event.h"

#include <nlohmann/json.hpp>

#include "game_manager.h"

void SetOnClickEvent::Click() {
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return;
    switch (Event) {
        case ClickEvents::Hangman:
            gm->PressPlayHangman();
            break;
        case ClickEvents::WordSearch:
            gm->PressPlayWordSearch();
            break;
        case ClickEvents::Sudoku:
            gm->PressPlaySudoku();
            break;
        case ClickEvents::TicTacToe:
            gm->PressPlayTicTacToe();
            break;
        case ClickEvents::Settings:
            gm->action_ = GameAction::OpenSettings;
            gm->ChangeScene();
            break;
        default:
            break;  // not one of the five
    }
}

const MethodTable& SetOnClickEvent::Methods() const {
    static const MethodTable table{{"Click", Method(&SetOnClickEvent::Click)}};
    return table;
}

void SetOnClickEvent::Expose(nlohmann::json& out) const {
    out["Event"] = static_cast<int>(Event);
}
