// HM_GameManager: creation, the start of each round, the saved state, the labels, and what the
// end of the in-scene fade does (the language recorded when the settings open, a save and
// perhaps a new round when they close, the next round, a restart) with the named methods.
#include "hm_game_manager.h"

#include <nlohmann/json.hpp>

#include "hangman/hm_dictionary_loader.h"
#include "hangman/hm_round_rules.h"
#include "platform/engine.h"
#include "platform/unicode.h"
#include "shell/debug_log.h"
#include "shell/manager_access.h"

void HM_GameManager::Awake() {
    Instance = this;
    debugText_ = FindDebugText(DebugObject.get());
    LoadPreferences();
    dictionaryLoader_ = node().GetComponent<HM_DictionaryLoader>();
    if (dictionaryLoader_) dictionaryLoader_->Load();
    if (!tutorialCompleted_) {
        // The number of tutorial rounds comes from the first tutorial list loaded.
        const auto* lists = dictionaryLoader_ ? &dictionaryLoader_->tutorialDictionaries_ : nullptr;
        int words =
            lists && !lists->empty() ? static_cast<int>(lists->front().wordList_.size()) : 0;
        maxTutorialLevel_ = words - 1;
    }
    LoadLineSprites();
    wordLetters_.clear();
    wordPanel_ = GetWordPanel();
    keyboardPanel_ = GetKeyboardPanel();
    ClearWord();
    totalLives_ = static_cast<int>(hangmanParts.size());
}

void HM_GameManager::Start() {
    FindLabels();
    if (InitialFadeOut) InitialFadeOut->SetActive(true);
    InitGame();
}

void HM_GameManager::LoadPreferences() {
    const GameManager& gm = CurrentManager();
    PreferenceStore& prefs = engine().prefs();
    currentScore_ = HM_Rules::SavedRound(prefs.GetInt(gm.PP_Hangman_currentScore));
    maxScore_ = HM_Rules::SavedRecord(prefs.GetInt(gm.PP_Hangman_maxScore));
    if (prefs.GetInt(gm.PP_Hangman_tutorialCompleted) == 1) {
        tutorialCompleted_ = true;
    } else {
        tutorialCompleted_ = false;
        tutoriallevel_ = HM_Rules::SavedTutorialLevel(prefs.GetInt(gm.PP_Hangman_tutoriallevel));
    }
}

void HM_GameManager::InitGame() {
    availableClues_ = cluesAtStart;
    SetClueButton();
    LoadDictionary();
    CreateKeyboard();
    SetNewWord();
    PrintMaxScore();
    PrintCurrentRound();
    ResetLives();
    if (Fail) Fail->SetActive(false);
    if (Success) Success->SetActive(false);
    if (animator) animator->Rebind();
    if (animationsObject) animationsObject->SetActive(false);
}

void HM_GameManager::ResetRounds() {
    currentScore_ = 1;
    engine().prefs().SetInt(CurrentManager().PP_Hangman_currentScore, 1);
    engine().prefs().Save();
}

const HM_Dictionaries::Dictionary* HM_GameManager::FindDictionary(
    const std::vector<HM_Dictionaries::Dictionary>& lists, Texts::LanguageCode language) const {
    // A list without words could only be drawn from past its end, so it counts as missing.
    for (const auto& d : lists)
        if (d.usable() && d.language_ == language && !d.wordList_.empty()) return &d;
    return nullptr;
}

void HM_GameManager::LoadDictionary() {
    if (!dictionaryLoader_) return;
    const auto& lists = tutorialCompleted_ ? dictionaryLoader_->dictionaries_
                                           : dictionaryLoader_->tutorialDictionaries_;
    Texts::LanguageCode language = CurrentManager().language_;
    const HM_Dictionaries::Dictionary* found = FindDictionary(lists, language);
    // The resource a missing list would have come from, for the log line that says so.
    std::string resource =
        std::string(tutorialCompleted_ ? "HangmanDictionaries/" : "HangmanTutorials/") +
        Texts::LanguageName(language);
    if (!found && language != Texts::LanguageCode::EN) {
        found = FindDictionary(lists, Texts::LanguageCode::EN);
        if (found && !(fallbackLogged_ & (1u << static_cast<unsigned>(language)))) {
            fallbackLogged_ |= 1u << static_cast<unsigned>(language);
            engine().log().Write(std::string("Hangman: no ") +
                                 (tutorialCompleted_ ? "word" : "tutorial") + " list for " +
                                 Texts::LanguageName(language) + " (" + resource +
                                 " is missing, damaged or without words); playing the English "
                                 "one");
        }
    }
    if (!tutorialCompleted_ &&
        (!found || tutoriallevel_ >= static_cast<int>(found->wordList_.size()))) {
        // This language's tutorial has no word for this round (its list is shorter than the
        // first one, or missing): the tutorial is over rather than read past its end.
        if (!found)
            engine().log().Write("Hangman: no tutorial list to play (" + resource +
                                 " is missing, damaged or without words); the tutorial ends");
        EndTutorial();
        engine().prefs().Save();
        LoadDictionary();
        return;
    }
    if (found) {
        currentDictionary_ = found;
    } else if (!currentDictionary_) {
        engine().log().Write("Hangman: no word list to play, not even the English one (" +
                             resource + " is missing, damaged or without words)");
    }
}

void HM_GameManager::TutorialStep() {
    if (tutoriallevel_ < HM_Rules::kMaxRound) ++tutoriallevel_;
    engine().prefs().SetInt(CurrentManager().PP_Hangman_tutoriallevel, tutoriallevel_);
    if (tutoriallevel_ > maxTutorialLevel_) EndTutorial();
}

void HM_GameManager::EndTutorial() {
    tutorialCompleted_ = true;
    engine().prefs().SetInt(CurrentManager().PP_Hangman_tutorialCompleted, 1);
}

void HM_GameManager::FindLabels() {
    struct Wanted {
        Ref<TextLabel>& label;
        const char* path;
    } wanted[] = {{parts_.scoreLabel, "CanvasConstantSize/ScoreText"},
                  {parts_.recordLabel, "CanvasConstantSize/RecordText"},
                  {parts_.themeLabel, "CanvasConstantSize/ThemeText"},
                  {parts_.clueCountLabel, "CanvasConstantSize/Clue/RewardedIcon/Text"}};
    for (Wanted& w : wanted) {
        if (w.label) continue;
        SceneNode* n = Game ? Game->Find(w.path) : nullptr;
        w.label = n ? n->GetComponent<TextLabel>() : nullptr;
        if (!w.label) engine().log().Write(std::string("HM_GameManager: no label ") + w.path);
    }
}

void HM_GameManager::PrintScoreLine(TextLabel* label, const char16_t* textCode, int value) {
    if (!Game || !Game->activeSelf() || !label) return;
    const GameManager& gm = CurrentManager();
    label->font = gm.GetFont();
    label->SetText(gm.Table().GetText(gm.language_, textCode) + u" <color=#3A42A0FF>" +
                   Unicode::Number(value) + u"</color>");
}

void HM_GameManager::PrintCurrentRound() {
    PrintScoreLine(parts_.scoreLabel.get(), u"score", currentScore_);
}

void HM_GameManager::PrintMaxScore() {
    PrintScoreLine(parts_.recordLabel.get(), u"max", maxScore_);
}

void HM_GameManager::PrintSubject() {
    TextLabel* label = parts_.themeLabel.get();
    if (!Game || !Game->activeSelf() || !label) return;
    label->font = CurrentManager().GetFont();
    label->SetText(currentWord_ ? currentWord_->subject_ : std::u16string());
}

bool HM_GameManager::RoundInPlay() const {
    return !(Success && Success->activeSelf()) && !(Fail && Fail->activeSelf());
}

void HM_GameManager::DebugPrint(std::string_view text) {
    AppendDebugLine(activateDebugTexts, debugText_.get(), debugLines_, text);
}

void HM_GameManager::Expose(nlohmann::json& out) const {
    out["isInstance"] = Instance.get() == this;
    out["currentScore_"] = currentScore_;
    out["maxScore_"] = maxScore_;
    out["previousLanguage_"] = Texts::LanguageName(previousLanguage_);
    out["availableClues_"] = availableClues_;
    out["action_"] = static_cast<int>(action_);
    out["tutorialCompleted_"] = tutorialCompleted_;
    out["tutoriallevel_"] = tutoriallevel_;
    out["maxTutorialLevel_"] = maxTutorialLevel_;
    out["totalLives_"] = totalLives_;
    out["lives_"] = lives_;
    out["currentDictionary_"] =
        currentDictionary_ ? Texts::LanguageName(currentDictionary_->language_) : "";
    out["currentWord_"] = currentWord_ ? U8(currentWord_->word_) : "";
    out["subject_"] = currentWord_ ? U8(currentWord_->subject_) : "";
    out["roundInPlay"] = RoundInPlay();
}

void HM_GameManager::BeforeOpenSettings() {
    previousLanguage_ = CurrentManager().language_;
}

void HM_GameManager::AfterCloseSettings() {
    engine().prefs().Save();
    if (CurrentManager().language_ != previousLanguage_) InitGame();
}

void HM_GameManager::PerformAction(HM_GameAction action) {
    switch (action) {
        case HM_GameAction::NextLevel:
            InitGame();
            break;
        case HM_GameAction::Restart:
            ResetRounds();
            InitGame();
            break;
        default:
            break;
    }
}

const MethodTable& HM_GameManager::Methods() const {
    static const MethodTable table =
        MethodTable{
            {"InitGame", Method(&HM_GameManager::InitGame)},
            {"ResetRounds", Method(&HM_GameManager::ResetRounds)},
            {"PressClueButton", Method(&HM_GameManager::PressClueButton)},
            {"PlayFailAnimation", Method(&HM_GameManager::PlayFailAnimation)},
            {"PlayWinAnimation", Method(&HM_GameManager::PlayWinAnimation)},
            {"SettingsButtonPressed", Method(&HM_GameManager::SettingsButtonPressed)},
            {"CloseSettingsButtonPressed", Method(&HM_GameManager::CloseSettingsButtonPressed)},
            {"NextLevelButtonPressed", Method(&HM_GameManager::NextLevelButtonPressed)},
            {"RestartButtonPressed", Method(&HM_GameManager::RestartButtonPressed)},
            {"MoreGamesButtonPressed", Method(&HM_GameManager::MoreGamesButtonPressed)},
            {"RateButtonPressed", Method(&HM_GameManager::RateButtonPressed)},
        }
            .Inherit(GameNavigationBase::Methods());
    return table;
}
