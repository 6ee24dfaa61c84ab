// Word-list loading from the resource folders "HangmanDictionaries" and "HangmanTutorials".
#include "hm_dictionary_loader.h"

#include <nlohmann/json.hpp>

#include "hangman/hm_game_manager.h"
#include "platform/engine.h"

void HM_DictionaryLoader::Load() {
    HM_GameManager* controller = HM_GameManager::Instance.get();
    Load(controller && controller->tutorialCompleted_);
}

void HM_DictionaryLoader::Load(bool tutorialCompleted) {
    dictionaries_ = LoadFolder("HangmanDictionaries");
    if (tutorialCompleted) return;
    tutorialDictionaries_ = LoadFolder("HangmanTutorials");
}

std::vector<HM_Dictionaries::Dictionary> HM_DictionaryLoader::LoadFolder(const char* folder) const {
    std::vector<HM_Dictionaries::Dictionary> lists;
    for (const TextResource& resource : engine().resources().LoadTexts(folder)) {
        lists.emplace_back(resource.text, minWordLength, maxWordLength);
        // A broken list is never chosen; say which one so it can be mended.
        if (!lists.back().usable())
            engine().log().Write("Hangman word list " + std::string(folder) + "/" + resource.name +
                                 " names no language and is not used");
    }
    return lists;
}

void HM_DictionaryLoader::Expose(nlohmann::json& out) const {
    out["minWordLength"] = minWordLength;
    out["maxWordLength"] = maxWordLength;
    auto summary = [](const std::vector<HM_Dictionaries::Dictionary>& lists) {
        nlohmann::json a = nlohmann::json::array();
        for (auto& d : lists)
            a.push_back({{"language", d.usable() ? Texts::LanguageName(d.language_) : ""},
                         {"words", d.wordList_.size()}});
        return a;
    };
    out["dictionaries_"] = summary(dictionaries_);
    out["tutorialDictionaries_"] = summary(tutorialDictionaries_);
}
