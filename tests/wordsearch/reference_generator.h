// A plain, cell-by-cell transcription of the grid building, slow and obvious, kept as the
// yardstick the fast generator must match draw for draw.
#pragma once

#include <vector>

#include "platform/random.h"
#include "wordsearch/ws_dictionary.h"
#include "wordsearch/ws_grid_places.h"

class ReferenceGenerator {
  public:
    using Word = WS_Dictionaries::Word;

    // An empty grid of `size`; Build then places and fills.
    ReferenceGenerator(int size, WordDirections directions, int maximumWords,
                       const WS_Dictionaries::Dictionary& dictionary, Random& shuffleRandom,
                       Random& drawRandom);

    void Build(std::vector<Word>& words);
    bool TryInsertWord(const Word& word, WS_Square& start, Directions& direction);

    int size;
    std::vector<std::vector<LogicalLetter>> panel;
    std::vector<wordAndPosition> placed;
    std::vector<Word> all;

  private:
    template <class T>
    void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = shuffle_.Range(0, n);
            n--;
            T value = list[k];
            list[k] = list[n];
            list[n] = value;
        }
    }
    bool CanInsert(const std::u16string& word, int row, int col, Directions d, int& cross) const;
    static WS_Square Step(WS_Square at, Directions d);

    WordDirections directions_;
    int maximumWords_;
    const WS_Dictionaries::Dictionary& dictionary_;
    Random& shuffle_;
    Random& draw_;
};
