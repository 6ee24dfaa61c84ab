// Unicode helpers: UTF-8/UTF-16 conversion, normalisation, categories, white space, language
// names. The tables come from ICU on the desktop and from the browser on the web.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Unicode {

std::u16string FromUtf8(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

std::u16string ToNFC(std::u16string_view text);
std::u16string ToNFD(std::u16string_view text);

// ICU general category values (U_NON_SPACING_MARK is 6, and so on) of one UTF-16 unit.
int GeneralCategory(char16_t unit);
bool IsNonSpacingMark(char16_t unit);
bool IsWhiteSpace(char16_t unit);
std::u16string Trim(std::u16string_view text);
std::u16string ToUpper(std::u16string_view text);
// The English name of a locale's language ("pt_BR" gives "Portuguese"); the tables' own
// answer for a code they do not know, empty when they give none.
std::string LanguageDisplayName(const std::string& localeId);

// The non-empty lines of a text split at every CR and every LF (so CR LF, LF and CR all end a
// line and empty lines vanish); views into `text`.
std::vector<std::u16string_view> NonEmptyLines(std::u16string_view text);

// Decomposed, without its non-spacing marks, recomposed: "Á" gives "A", "Й" gives "И";
// letters without a canonical decomposition ("Ø", "ß") come back unchanged.
std::u16string WithoutMarks(std::u16string_view text);

// Decimal digits of a number as UTF-16.
std::u16string Number(long long value);

}  // namespace Unicode

// Short literal helper: u"..." is already UTF-16, this converts runtime UTF-8.
inline std::u16string U16(std::string_view utf8) {
    return Unicode::FromUtf8(utf8);
}
inline std::string U8(std::u16string_view utf16) {
    return Unicode::ToUtf8(utf16);
}
