// A Hangman word list parsed from one text resource: its language, its alphabet (the keys of
// the keyboard, in order) and its words with their subjects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hangman/hm_word.h"
#include "localisation/texts.h"

class Random;

namespace HM_Dictionaries {

class Dictionary {
  public:
    Dictionary(std::u16string_view dictionaryFile, int minWordLength, int maxWordLength);

    Texts::LanguageCode language_ = Texts::LanguageCode::EN;
    std::vector<Word> wordList_;
    std::vector<std::u16string> letterList_;

    // False when the first line names no language or the list has fewer than two lines;
    // such a list is never chosen for a language.
    bool usable() const { return usable_; }

    bool IsLetterInAlphabet(std::u16string_view letter) const;
    void AddWord(const Word& word) { wordList_.push_back(word); }
    // Uniform over the whole list. Callers never draw from an empty list; if one does, it
    // gets an empty word rather than a read past the end.
    Word GetRandomWord(Random& random) const;

  private:
    bool usable_ = false;
};

}  // namespace HM_Dictionaries
