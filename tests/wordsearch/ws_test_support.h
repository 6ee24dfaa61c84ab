// Shared bits of the Word Search tests: the fixture lists, short word lists and a reading of a
// placed word back from the grid.
#pragma once

#include <string>
#include <vector>

#include "platform/resource_store.h"
#include "platform/unicode.h"
#include "wordsearch/ws_dictionary.h"
#include "wordsearch/ws_word_search_generator.h"

inline constexpr const char* kWsFixtures = QUARTET_TEST_FIXTURES "/wordsearch";

// The fixture list of that name ("EN", "ES"), with the loader's default limits.
WS_Dictionaries::Dictionary FixtureList(const std::string& name);

inline std::vector<WS_Dictionaries::Word> Words(std::initializer_list<const char*> texts,
                                                const char* subject = "S") {
    std::vector<WS_Dictionaries::Word> out;
    for (const char* t : texts) out.push_back(WS_Dictionaries::Word(U16(t), U16(subject)));
    return out;
}

inline WordDirections DirectionsFor(WS_GameDifficulty difficulty) {
    WordDirections d;
    d.SetWordDirections(difficulty);
    return d;
}

// The words' texts, in order.
inline std::vector<std::u16string> WordTexts(const std::vector<WS_Dictionaries::Word>& words) {
    std::vector<std::u16string> out;
    for (const auto& w : words) out.push_back(w.word_);
    return out;
}

// How many of the lines (of a log, say) hold `part`.
inline int LinesMentioning(const std::vector<std::string>& lines, const std::string& part) {
    int n = 0;
    for (const std::string& l : lines) n += l.find(part) != std::string::npos;
    return n;
}

// The letters on the grid from a placed word's start along its direction.
std::u16string ReadBack(const WS_WordSearchGenerator& g, const wordAndPosition& placed);
