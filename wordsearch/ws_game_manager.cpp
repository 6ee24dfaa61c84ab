// WS_GameManager: creation, the difficulty, the list of the current language, the set-up of a
// game, and the grid and word list it shows.
#include "ws_game_manager.h"

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/unicode.h"
#include "platform/widgets/layout.h"
#include "shell/debug_log.h"
#include "shell/manager_access.h"
#include "wordsearch/ws_game_words.h"
#include "wordsearch/ws_shuffle.h"

namespace {
void RemoveChildren(Engine& engine, const Ref<SceneNode>& parent) {
    if (!parent) return;
    // At once, so the panels' layouts never count the old children with the new ones.
    std::vector<SceneNode*> old = parent->Children();
    for (SceneNode* n : old) engine.DestroyImmediate(n);
}
}  // namespace

void WS_GameManager::Awake() {
    Instance = this;
    debugText_ = FindDebugText(DebugObject.get());
    dictionaryLoader_ = node().GetComponent<WS_DictionaryLoader>();
    LoadPreferences();
    ClearPanel();
}

void WS_GameManager::Start() {
    if (!parts_.clueCountLabel) {
        SceneNode* n = Game ? Game->Find("CanvasButtons/Clue/RewardedIcon/Text") : nullptr;
        parts_.clueCountLabel = n ? n->GetComponent<TextLabel>() : nullptr;
        if (!parts_.clueCountLabel)
            engine().log().Write("WS_GameManager: no label CanvasButtons/Clue/RewardedIcon/Text");
    }
    if (InitialFadeOut) InitialFadeOut->SetActive(true);
    InitGame();
}

void WS_GameManager::Update() {
    if (!engine().input().BackPressed()) return;
    // Escape closes an open settings panel; otherwise it does what the home button would, so
    // nothing while the win display locks that button.
    if (Showing(Settings))
        PressCloseSettingsButton();
    else if (!Showing(FadeInOut) && (!InGameHomeButton || InGameHomeButton->interactable))
        PressHomeButton();
}

void WS_GameManager::LoadPreferences() {
    int stored = engine().prefs().GetInt(CurrentManager().PP_WordSearch_Difficulty, 0);
    if (stored < 7 || stored > 10) {
        // A damaged or edited file must not give a grid without cells.
        engine().log().Write("WS_GameManager: stored difficulty " + std::to_string(stored) +
                             " is not 7 to 10; playing Easy");
        stored = static_cast<int>(WS_GameDifficulty::Easy);
    }
    difficulty_ = static_cast<WS_GameDifficulty>(stored);
}

void WS_GameManager::LoadDictionary() {
    if (!dictionaryLoader_) return;
    const auto& lists = dictionaryLoader_->dictionaries_;
    Texts::LanguageCode language = CurrentManager().language_;
    const WS_Dictionaries::Dictionary* match = nullptr;
    for (const auto& d : lists)
        if (d.language_ == language) match = &d;  // the last one loaded wins
    if (match) {
        currentDictionary_ = match;
        return;
    }
    if (currentDictionary_) return;  // no list for the language: the former one stays
    // No list for the language, and none from before: play the English one.
    for (const auto& d : lists)
        if (d.language_ == Texts::LanguageCode::EN) match = &d;
    if (!match && !lists.empty()) match = &lists.front();
    engine().log().Write("WS_GameManager: no word list for " + Texts::LanguageName(language) +
                         (match ? "; playing " + Texts::LanguageName(match->language_) : ""));
    currentDictionary_ = match;
}

void WS_GameManager::InitGame() {
    SetWinAnimationActive(false);
    availableClues_ = cluesAtStart;
    SetClueButton();
    SetWordDirections();
    LoadDictionary();
    WSG.reset();
    if (currentDictionary_) {
        const int side = static_cast<int>(difficulty_);
        WS_GameWords drawn =
            DrawGameWords(*currentDictionary_, engine().random(), side, 10, 100, &engine().log());
        if (parts_.subjectLabel) {
            parts_.subjectLabel->font = CurrentManager().GetProFont();
            parts_.subjectLabel->SetText(drawn.subjectName);
        }
        WSG = std::make_shared<WS_WordSearchGenerator>(
            drawn.words, difficulty_, wordDirections_, maximumWords, *currentDictionary_,
            ThreadSafeRandom::ThisThreadsRandom(), engine().random());
    }
    FillWordList();
    FillPanel();
    ClearLines();
    lineOrderInLayer_ = 1;
    lineColorIndex_ = 0;
    wordAmount_ = WSG ? static_cast<int>(WSG->wordList_.size()) : 0;
    SolvedWords_ = 0;
    dragging = false;
}

void WS_GameManager::OpenGame() {
    if (Game) Game->SetActive(true);
    InitGame();
}

void WS_GameManager::ClearPanel() {
    RemoveChildren(engine(), gamePanel2);
    letters_.clear();
}

float WS_GameManager::CellSide(WS_GameDifficulty difficulty, Texts::LanguageCode language) {
    bool ru = language == Texts::LanguageCode::RU;
    switch (difficulty) {
        case WS_GameDifficulty::VeryEasy:
            return ru ? 0.66f : 0.68f;
        case WS_GameDifficulty::Easy:
            return ru ? 0.58f : 0.59f;
        case WS_GameDifficulty::Medium:
            return ru ? 0.52f : 0.53f;
        case WS_GameDifficulty::Hard:
            return ru ? 0.46f : 0.475f;
    }
    return ru ? 0.52f : 0.53f;
}

void WS_GameManager::FillPanel() {
    ClearPanel();
    if (!gamePanel2) return;
    const float side = CellSide(difficulty_, CurrentManager().language_) * parts_.gridUnit;
    if (auto* grid = gamePanel2->GetComponent<GridLayout>()) {
        grid->cellSize = {side, side};
        grid->columns = static_cast<int>(difficulty_);
    }
    if (!WSG || !letterTemplate2) return;
    const int n = WSG->GRID_SIZE;
    letters_.assign(static_cast<size_t>(n),
                    std::vector<Ref<WS_WordSearchLetter>>(static_cast<size_t>(n)));
    const Font& font = parts_.gridFont ? parts_.gridFont : CurrentManager().GetProFont();
    for (int row = 0; row < n; ++row)
        for (int col = 0; col < n; ++col) {
            SceneNode* cell = engine().Instantiate(*letterTemplate2, *gamePanel2);
            auto* letter = cell->GetComponent<WS_WordSearchLetter>();
            if (!letter) continue;
            letter->Initialize(WSG->panel_[row][col].GetLetter(), row, col, font);
            // The template's letter is drawn for its own cell size: keep its share of the cell
            // at every grid side.
            if (letter->textComponent_ && cell->size.x > 0)
                letter->textComponent_->fontSize *= side / cell->size.x;
            letters_[static_cast<size_t>(row)][static_cast<size_t>(col)] = letter;
        }
}

void WS_GameManager::FillWordList() {
    RemoveChildren(engine(), wordsPanel);
    if (!WSG || !wordTemplate || !wordsPanel) return;
    const Font& font = CurrentManager().GetFont();
    for (const wordAndPosition& placed : WSG->wordList_) {
        SceneNode* entry = engine().Instantiate(*wordTemplate, *wordsPanel);
        if (auto* label = entry->GetComponent<TextLabel>()) {
            label->font = font;
            label->SetText(placed.word_.word_);
        }
        if (SceneNode* image = entry->Child("Image")) image->SetActive(false);
    }
}

void WS_GameManager::ClearLines() {
    RemoveChildren(engine(), linesPanel);
    RemoveChildren(engine(), parts_.missesPanel);
    currentLine_ = nullptr;
    lifted_.clear();
}

void WS_GameManager::DebugPrint(std::string_view text) {
    AppendDebugLine(activateDebugTexts, debugText_.get(), debugLines_, text);
}

void WS_GameManager::Expose(nlohmann::json& out) const {
    out["isInstance"] = Instance.get() == this;
    out["difficulty_"] = static_cast<int>(difficulty_);
    out["previousDifficulty_"] = static_cast<int>(previousDifficulty_);
    out["previousLanguage_"] = Texts::LanguageName(previousLanguage_);
    out["action_"] = static_cast<int>(action_);
    out["availableClues_"] = availableClues_;
    out["wordAmount_"] = wordAmount_;
    out["SolvedWords_"] = SolvedWords_;
    out["InWinScene"] = InWinScene;
    out["CanPressNextButton"] = CanPressNextButton;
    out["dragging"] = dragging;
    out["lineOrderInLayer_"] = lineOrderInLayer_;
    out["lineColorIndex_"] = lineColorIndex_;
    out["currentDictionary_"] =
        currentDictionary_ ? Texts::LanguageName(currentDictionary_->language_) : "";
    nlohmann::json placed = nlohmann::json::array();
    if (WSG)
        for (const wordAndPosition& p : WSG->wordList_)
            placed.push_back({{"word", U8(p.word_.word_)},
                              {"row", p.startSquare_.row_},
                              {"col", p.startSquare_.col_},
                              {"direction", static_cast<int>(p.direction_)}});
    out["placedWords"] = std::move(placed);
    out["gridSize"] = WSG ? WSG->GRID_SIZE : 0;
}
