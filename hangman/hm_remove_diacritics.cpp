// Diacritic stripping over the platform's Unicode normalisation.
#include "hm_remove_diacritics.h"

#include "platform/unicode.h"

namespace HM_Dictionaries {

std::u16string RemoveDiacritics::Remove(std::u16string_view stIn) {
    std::u16string decomposed = Unicode::ToNFD(stIn);
    std::u16string kept;
    kept.reserve(decomposed.size());
    for (char16_t unit : decomposed)
        if (!Unicode::IsNonSpacingMark(unit)) kept.push_back(unit);
    return Unicode::ToNFC(kept);
}

}  // namespace HM_Dictionaries
