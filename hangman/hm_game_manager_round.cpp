// HM_GameManager's rounds: the word and keyboard panels and the keys built from the language's
// alphabet, the word of a round, the judging of each key, the clue button (it plays the hidden
// letter nearest the end of the word as if its key had been pressed), the end of the round and
// its closing animation, drawn at random.
#include <algorithm>

#include "hangman/hm_closing_animations.h"
#include "hangman/hm_game_manager.h"
#include "hangman/hm_letter.h"
#include "hangman/hm_letter_button.h"
#include "hangman/hm_round_rules.h"
#include "platform/engine.h"
#include "platform/unicode.h"
#include "platform/widgets/picture.h"
#include "shell/manager_access.h"

namespace {
HM_Letter* SlotOf(const Ref<SceneNode>& slot) {
    return slot ? slot->GetComponent<HM_Letter>() : nullptr;
}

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

void HidePartsFrom(std::vector<Ref<SceneNode>>& parts, size_t first) {
    for (size_t i = first; i < parts.size(); ++i)
        if (parts[i]) parts[i]->SetActive(false);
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

HM_Dictionaries::Word HM_GameManager::DrawWordOfAnotherSubject(
    const std::u16string& previousSubject) {
    const auto& words = currentDictionary_->wordList_;
    Random& random = engine().random();
    bool otherSubjectExists = std::any_of(
        words.begin(), words.end(), [&](const auto& w) { return w.subject_ != previousSubject; });
    // A list of one subject cannot give another one: take any word rather than draw forever.
    if (!otherSubjectExists) return currentDictionary_->GetRandomWord(random);
    for (int tries = 0; tries < 64; ++tries) {
        HM_Dictionaries::Word w = currentDictionary_->GetRandomWord(random);
        if (w.subject_ != previousSubject) return w;
    }
    // Unlucky run on a list where the other subjects are rare: draw among them directly.
    std::vector<size_t> others;
    for (size_t i = 0; i < words.size(); ++i)
        if (words[i].subject_ != previousSubject) others.push_back(i);
    return words[others[static_cast<size_t>(random.Range(0, static_cast<int>(others.size())))]];
}

void HM_GameManager::SetNewWord() {
    ClearWord();
    if (!currentDictionary_ || currentDictionary_->wordList_.empty()) {
        currentWord_.reset();
        PrintSubject();
        return;
    }
    const auto& words = currentDictionary_->wordList_;
    if (!tutorialCompleted_ && tutoriallevel_ >= 0 &&
        tutoriallevel_ < static_cast<int>(words.size())) {
        currentWord_ = words[static_cast<size_t>(tutoriallevel_)];
    } else {
        std::u16string previous = currentWord_ ? currentWord_->subject_ : std::u16string();
        currentWord_ = DrawWordOfAnotherSubject(previous);
    }
    const std::u16string& word = currentWord_->word_;
    for (size_t i = word.size(); i-- > 0;) CreateSlot(word[i]);
    PrintSubject();
}

void HM_GameManager::CreateSlot(char16_t unit) {
    if (!LetterTemplate || !wordPanel_) return;
    SceneNode* slot = engine().Instantiate(*LetterTemplate, *wordPanel_);
    if (HM_Letter* letter = slot->GetComponent<HM_Letter>()) {
        letter->letter_ = std::u16string(1, unit);
        if (HM_Rules::IsShownFromStart(unit)) {
            if (SceneNode* line = slot->Child("Line"))
                if (auto* picture = line->GetComponent<Picture>()) picture->SetEnabled(false);
            letter->ShowLetter(false);
        } else if (letter->text()) {
            letter->text()->SetText(u"");
        }
    }
    wordLetters_.emplace_back(slot);
}

void HM_GameManager::PressLetter(HM_LetterButton& letterButton) {
    bool ok = CheckLetter(letterButton.getLetter());
    letterButton.SetUsed(ok);
    if (!ok) {
        LetraMal();
    } else if (WordResolved()) {
        WellDone();
    }
}

bool HM_GameManager::IsLetterInAlphabet(const std::u16string& letter) const {
    return currentDictionary_ && currentDictionary_->IsLetterInAlphabet(letter);
}

bool HM_GameManager::CheckLetter(const std::u16string& letter) {
    if (!currentDictionary_) return false;
    bool matched = false;
    for (const Ref<SceneNode>& slot : wordLetters_) {
        HM_Letter* l = SlotOf(slot);
        if (l && HM_Rules::SlotRevealedBy(l->letter_, letter, *currentDictionary_)) {
            l->ShowLetter(false);
            matched = true;
        }
    }
    return matched;
}

bool HM_GameManager::WordResolved() const {
    return std::all_of(wordLetters_.begin(), wordLetters_.end(), [](const Ref<SceneNode>& slot) {
        HM_Letter* l = SlotOf(slot);
        return !l || l->resolved();
    });
}

void HM_GameManager::LetraMal() {
    if (lives_ <= 0) return;
    size_t part = static_cast<size_t>(totalLives_ - lives_);
    if (part < hangmanParts.size() && hangmanParts[part]) hangmanParts[part]->SetActive(true);
    --lives_;
    if (lives_ == 0) YouFailed();
}

void HM_GameManager::WellDone() {
    const GameManager& gm = CurrentManager();
    PreferenceStore& prefs = engine().prefs();
    currentScore_ = HM_Rules::NextRound(currentScore_);
    bool newRecord = maxScore_ < currentScore_;
    if (newRecord) maxScore_ = currentScore_;
    prefs.SetInt(gm.PP_Hangman_currentScore, currentScore_);
    prefs.SetInt(gm.PP_Hangman_maxScore, maxScore_);
    if (!tutorialCompleted_) TutorialStep();
    prefs.Save();
    if (Success) Success->SetActive(true);
    if (banderinRecord) banderinRecord->SetActive(newRecord);
}

void HM_GameManager::YouFailed() {
    ShowFailedWord();
    if (!tutorialCompleted_) {
        TutorialStep();
        engine().prefs().Save();
    }
    if (Fail) Fail->SetActive(true);
}

void HM_GameManager::ShowFailedWord() {
    for (const Ref<SceneNode>& slot : wordLetters_)
        if (HM_Letter* l = SlotOf(slot); l && !l->resolved()) l->ShowLetter(true);
}

void HM_GameManager::ResetLives() {
    lives_ = totalLives_;
    for (const Ref<SceneNode>& part : hangmanParts)
        if (part) part->SetActive(false);
}

void HM_GameManager::PressClueButton() {
    // The result displays cover the button; this keeps a stray press out of an ended round.
    if (!RoundInPlay()) return;
    if (availableClues_ < 1) {
        if (AudioManager* audio = CurrentManager().audioManager_.get())
            audio->PlaySound(noClueSound_);
        return;
    }
    UseClue();
}

void HM_GameManager::UseClue() {
    std::u16string target;
    if (currentDictionary_) {
        std::vector<HM_Rules::SlotView> slots;
        for (const Ref<SceneNode>& slot : wordLetters_)
            if (HM_Letter* l = SlotOf(slot)) slots.push_back({l->letter_, l->resolved()});
        target = HM_Rules::ClueTarget(slots, *currentDictionary_);
    }
    HM_LetterButton* clueKey = nullptr;
    if (keyboardPanel_ && !target.empty()) {
        for (SceneNode* row : keyboardPanel_->Children()) {
            for (SceneNode* key : row->Children()) {
                auto* button = key->GetComponent<HM_LetterButton>();
                if (button && button->getLetter() == target) {
                    clueKey = button;
                    break;
                }
            }
            if (clueKey) break;
        }
    }
    // Unlike the player's press, the key keeps its handler.
    if (clueKey) PressLetter(*clueKey);
    --availableClues_;
    SetClueButton();
}

void HM_GameManager::SetClueButton() {
    if (TextLabel* text = parts_.clueCountLabel.get()) text->SetText(Unicode::Number(availableClues_));
}

// The animated figure replaces the drawn one, so the drawing's figure parts are hidden first.
void HM_GameManager::PlayFailAnimation() {
    int index = engine().random().Range(0, static_cast<int>(kLoseAnimations.size()));
    LoseAnimations chosen = kLoseAnimations[static_cast<size_t>(index)];
    // The fall takes the gallows down too.
    if (chosen == LoseAnimations::Caida && !hangmanParts.empty() && hangmanParts[0])
        hangmanParts[0]->SetActive(false);
    HidePartsFrom(hangmanParts, 1);
    if (animationsObject) animationsObject->SetActive(true);
    if (animator) animator->SetInteger("animacion", static_cast<int>(chosen));
}

void HM_GameManager::PlayWinAnimation() {
    int index = engine().random().Range(0, static_cast<int>(kWinAnimations.size()));
    WinAnimations chosen = kWinAnimations[static_cast<size_t>(index)];
    HidePartsFrom(hangmanParts, 1);
    if (animationsObject) animationsObject->SetActive(true);
    if (animator) animator->SetInteger("animacion", static_cast<int>(chosen));
}
