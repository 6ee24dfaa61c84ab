// The Unicode tables through ICU: conversions, normalisation, categories, upper case and the
// English names of languages. The web build has its own (platform/web/unicode_browser.cpp).
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "unicode.h"

namespace Unicode {

std::u16string FromUtf8(std::string_view utf8) {
    icu::UnicodeString s = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    return std::u16string(reinterpret_cast<const char16_t*>(s.getBuffer()),
                          static_cast<size_t>(s.length()));
}

std::string ToUtf8(std::u16string_view utf16) {
    icu::UnicodeString s(false, utf16.data(), static_cast<int32_t>(utf16.size()));
    std::string out;
    s.toUTF8String(out);
    return out;
}

namespace {
std::u16string Normalize(std::u16string_view text, bool compose) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* n = compose ? icu::Normalizer2::getNFCInstance(status)
                                        : icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status)) return std::u16string(text);
    icu::UnicodeString src(false, text.data(), static_cast<int32_t>(text.size()));
    icu::UnicodeString dst = n->normalize(src, status);
    if (U_FAILURE(status)) return std::u16string(text);
    return std::u16string(dst.getBuffer(), static_cast<size_t>(dst.length()));
}
}  // namespace

std::u16string ToNFC(std::u16string_view text) {
    return Normalize(text, true);
}
std::u16string ToNFD(std::u16string_view text) {
    return Normalize(text, false);
}

int GeneralCategory(char16_t unit) {
    return u_charType(static_cast<UChar32>(unit));
}
bool IsNonSpacingMark(char16_t unit) {
    return GeneralCategory(unit) == U_NON_SPACING_MARK;
}
bool IsWhiteSpace(char16_t unit) {
    return u_hasBinaryProperty(unit, UCHAR_WHITE_SPACE);
}

std::u16string ToUpper(std::u16string_view text) {
    icu::UnicodeString s(text.data(), static_cast<int32_t>(text.size()));
    s.toUpper();
    return std::u16string(s.getBuffer(), static_cast<size_t>(s.length()));
}

std::string LanguageDisplayName(const std::string& localeId) {
    icu::Locale loc(localeId.c_str());
    icu::UnicodeString name;
    loc.getDisplayLanguage(icu::Locale::getEnglish(), name);
    std::string out;
    name.toUTF8String(out);
    return out;
}

}  // namespace Unicode
