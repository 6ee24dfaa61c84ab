// Diacritic stripping, so an accented letter of a word can be matched to its base letter's key.
#pragma once

#include <string>
#include <string_view>

namespace HM_Dictionaries {

class RemoveDiacritics {
  public:
    // Decomposes, drops the non-spacing marks and recomposes: "Á" gives "A", "Й" gives "И";
    // letters without a canonical decomposition ("Ø", "ß") come back unchanged.
    static std::u16string Remove(std::u16string_view stIn);
};

}  // namespace HM_Dictionaries
