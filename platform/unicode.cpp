// Unicode helpers built on the table lookups (unicode_icu.cpp on the desktop, the browser's own
// tables on the web), so both builds agree on everything above the tables.
#include "unicode.h"

namespace Unicode {

std::u16string Trim(std::u16string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && IsWhiteSpace(text[b])) ++b;
    while (e > b && IsWhiteSpace(text[e - 1])) --e;
    return std::u16string(text.substr(b, e - b));
}

std::u16string Number(long long value) {
    std::string s = std::to_string(value);
    return std::u16string(s.begin(), s.end());
}

std::vector<std::u16string_view> NonEmptyLines(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == u'\r' || text[i] == u'\n') {
            if (i > start) lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return lines;
}

std::u16string WithoutMarks(std::u16string_view text) {
    std::u16string decomposed = ToNFD(text);
    std::u16string kept;
    kept.reserve(decomposed.size());
    for (char16_t unit : decomposed)
        if (!IsNonSpacingMark(unit)) kept.push_back(unit);
    return ToNFC(kept);
}

}  // namespace Unicode
