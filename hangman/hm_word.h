// One entry of a Hangman word list: the word or phrase and the subject heading it stood under.
#pragma once

#include <string>

namespace HM_Dictionaries {

class Word {
  public:
    Word() = default;
    Word(std::u16string word, std::u16string subject)
        : word_(std::move(word)), subject_(std::move(subject)) {}

    std::u16string word_;     // trimmed at both ends; inner blanks and punctuation stay
    std::u16string subject_;  // empty when no heading came before the word
};

}  // namespace HM_Dictionaries
