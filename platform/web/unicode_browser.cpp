// The Unicode tables on the web, where there is no ICU: normalisation, upper case, categories
// and language names come from the browser's own tables (web/quartet_library.js); UTF-8 is
// converted here, replacing what is not valid with U+FFFD as ICU does.
#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <string_view>
#include <utility>

#include "platform/unicode.h"

extern "C" {
int quartet_js_normalize(const char16_t* text, int length, int compose, char16_t* out, int room);
int quartet_js_upper(const char16_t* text, int length, char16_t* out, int room);
int quartet_js_category(int unit);
void quartet_js_unit_flags(uint8_t* flags);
int quartet_js_language_name(const char* code, char* out, int room);
}

namespace Unicode {

namespace {
constexpr char16_t kReplacement = 0xFFFD;

void Append(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

// Calls a browser function that writes UTF-16 into a buffer, with a larger one when the
// first was too small (the answer is its length).
template <typename F>
std::u16string Through(std::u16string_view text, F&& call) {
    std::u16string out(text.size() * 3 + 8, u'\0');
    int n = call(out.data(), static_cast<int>(out.size()));
    if (n > static_cast<int>(out.size())) {
        out.assign(static_cast<size_t>(n), u'\0');
        n = call(out.data(), static_cast<int>(out.size()));
    }
    out.resize(static_cast<size_t>(n < 0 ? 0 : n));
    return out;
}

// Bit 0: Mn, for every UTF-16 unit; asked of the browser once, when first needed.
enum : uint8_t { kMark = 1 };
const std::array<uint8_t, 65536>& UnitFlags() {
    static std::array<uint8_t, 65536> flags{};
    static std::once_flag filled;
    std::call_once(filled, [] { quartet_js_unit_flags(flags.data()); });
    return flags;
}

// Units that are already in NFC whatever stands around them: starters that neither decompose
// nor compose with what comes before (Latin up to the combining marks, most of Cyrillic). A
// text of only these is its own NFC, which spares the browser a round trip per text.
bool StableInNfc(char16_t u) {
    return u < 0x300 || (u >= 0x400 && u <= 0x482) || (u >= 0x48A && u <= 0x52F);
}
// The same for NFD: below the first Latin letter that decomposes.
bool StableInNfd(char16_t u) {
    return u < 0xC0;
}
template <typename Stable>
bool AllStable(std::u16string_view text, Stable stable) {
    for (char16_t u : text)
        if (!stable(u)) return false;
    return true;
}
}  // namespace

std::u16string FromUtf8(std::string_view utf8) {
    // Most texts are all ASCII (the puzzles, most word lists): one unit per byte.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) == 0; }))
        return std::u16string(utf8.begin(), utf8.end());
    std::u16string out;
    out.reserve(utf8.size());
    size_t i = 0, n = utf8.size();
    auto byte = [&](size_t k) { return static_cast<unsigned char>(utf8[k]); };
    while (i < n) {
        unsigned char b = byte(i);
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        // The longest start of a well-formed sequence counts as one fault, as in ICU.
        int need = b >= 0xC2 && b <= 0xDF   ? 1
                   : b >= 0xE0 && b <= 0xEF ? 2
                   : b >= 0xF0 && b <= 0xF4 ? 3
                                            : 0;
        char32_t cp = need == 1 ? b & 0x1F : need == 2 ? b & 0x0F : b & 0x07;
        size_t k = i + 1;
        int got = 0;
        for (; got < need && k < n; ++got, ++k) {
            unsigned char c = byte(k);
            unsigned char lo = 0x80, hi = 0xBF;
            if (got == 0) {
                if (b == 0xE0) lo = 0xA0;
                if (b == 0xED) hi = 0x9F;
                if (b == 0xF0) lo = 0x90;
                if (b == 0xF4) hi = 0x8F;
            }
            if (c < lo || c > hi) break;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (need > 0 && got == need)
            Append(out, cp);
        else
            out.push_back(kReplacement);
        i = need > 0 ? k : i + 1;
    }
    return out;
}

std::string ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t cp = utf16[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::u16string ToNFC(std::u16string_view text) {
    if (AllStable(text, StableInNfc)) return std::u16string(text);
    return Through(text, [&](char16_t* out, int room) {
        return quartet_js_normalize(text.data(), static_cast<int>(text.size()), 1, out, room);
    });
}

std::u16string ToNFD(std::u16string_view text) {
    if (AllStable(text, StableInNfd)) return std::u16string(text);
    return Through(text, [&](char16_t* out, int room) {
        return quartet_js_normalize(text.data(), static_cast<int>(text.size()), 0, out, room);
    });
}

std::u16string ToUpper(std::u16string_view text) {
    return Through(text, [&](char16_t* out, int room) {
        return quartet_js_upper(text.data(), static_cast<int>(text.size()), out, room);
    });
}

int GeneralCategory(char16_t unit) {
    return quartet_js_category(unit);
}
bool IsNonSpacingMark(char16_t unit) {
    return UnitFlags()[unit] & kMark;
}
// The White_Space property's units, a list Unicode has kept fixed for years: small enough to
// hold here rather than build from the browser's table.
bool IsWhiteSpace(char16_t unit) {
    if (unit <= 0x20) return unit == 0x20 || (unit >= 0x09 && unit <= 0x0D);
    if (unit < 0x85) return false;
    if (unit >= 0x2000 && unit <= 0x200A) return true;
    switch (unit) {
        case 0x85:
        case 0xA0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
            return true;
        default:
            return false;
    }
}

std::string LanguageDisplayName(const std::string& localeId) {
    // The game's own languages from a table: the browser's table of names takes tens of
    // milliseconds to load the first time, and the device language is asked for at the start.
    static constexpr std::pair<std::string_view, std::string_view> kOwn[] = {
        {"en", "English"}, {"es", "Spanish"}, {"fr", "French"},  {"pt", "Portuguese"},
        {"ru", "Russian"}, {"de", "German"},  {"it", "Italian"}, {"id", "Indonesian"}};
    const std::string_view language =
        std::string_view(localeId).substr(0, localeId.find_first_of("-_"));
    for (const auto& [code, english] : kOwn)
        if (language == code) return std::string(english);
    char name[128];
    int n = quartet_js_language_name(localeId.c_str(), name, sizeof name);
    return n > 0 ? std::string(name, static_cast<size_t>(n)) : std::string();
}

}  // namespace Unicode
