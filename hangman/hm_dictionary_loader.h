// Reads every Hangman word list when the scene starts: the normal lists always, the tutorial
// lists only while the tutorial is not completed. Sits beside the controller.
#pragma once

#include <vector>

#include "hangman/hm_dictionary.h"
#include "platform/component.h"

class HM_DictionaryLoader : public Component {
    QUARTET_COMPONENT(HM_DictionaryLoader)
  public:
    int minWordLength = 5;
    int maxWordLength = 12;  // 0 or less: no upper limit

    std::vector<HM_Dictionaries::Dictionary> dictionaries_;
    std::vector<HM_Dictionaries::Dictionary> tutorialDictionaries_;

    // Reads the controller's tutorial flag, so the controller loads its preferences first.
    void Load();
    // The same with the flag given, for callers without a controller.
    void Load(bool tutorialCompleted);

    void Expose(nlohmann::json& out) const override;

  private:
    std::vector<HM_Dictionaries::Dictionary> LoadFolder(const char* folder) const;
};
