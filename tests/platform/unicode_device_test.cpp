// Unicode helpers (diacritic removal through NFD, dropping Mn, NFC) and device facts.
#include <gmock/gmock.h>

#include "platform/device.h"
#include "platform/log.h"
#include "platform/unicode.h"

namespace {
std::u16string StripMarks(std::u16string_view s) {
    std::u16string kept;
    for (char16_t u : Unicode::ToNFD(s))
        if (!Unicode::IsNonSpacingMark(u)) kept += u;
    return Unicode::ToNFC(kept);
}
}  // namespace

TEST(Unicode, DiacriticRemovalKeepsBaseLettersAndLeavesTheRest) {
    struct Case {
        std::u16string in, out;
    } cases[] = {
        {u"Á", u"A"}, {u"Ü", u"U"},
        {u"Ç", u"C"}, {u"Ñ", u"N"},
        {u"Й", u"И"}, {u"Ё", u"Е"},
        {u"Ø", u"Ø"}, {u"ß", u"ß"},
        {u"", u""},   {u"ÇA VA, MÊME ÇÀ!", u"CA VA, MEME CA!"},
    };
    for (auto& c : cases) EXPECT_EQ(StripMarks(c.in), c.out) << Unicode::ToUtf8(c.in);
}

TEST(Unicode, ConversionsRoundTripAndTrimUsesWhiteSpace) {
    EXPECT_EQ(Unicode::ToUtf8(Unicode::FromUtf8("Привет, ÀÉÎ")), "Привет, ÀÉÎ");
    EXPECT_EQ(Unicode::Trim(u"\u00A0\t CASA \u3000"), u"CASA");
    EXPECT_EQ(Unicode::ToNFC(u"E\u0301"), u"É");
}

// Every BMP unit: the White_Space set is exactly these, on every backend's tables.
TEST(Unicode, WhiteSpaceIsExactlyTheUnicodeSet) {
    auto listed = [](char32_t u) {
        return (u >= 0x09 && u <= 0x0D) || u == 0x20 || u == 0x85 || u == 0xA0 || u == 0x1680 ||
               (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F ||
               u == 0x205F || u == 0x3000;
    };
    for (char32_t u = 0; u < 0x10000; ++u)
        EXPECT_EQ(Unicode::IsWhiteSpace(static_cast<char16_t>(u)), listed(u))
            << std::hex << uint32_t{u};
}

// Texts already normal come back unchanged, and a mark after a letter that looks settled
// (Latin, Cyrillic) still composes or splits as it should.
TEST(Unicode, NormalFormsOfSettledAndUnsettledTexts) {
    struct Case {
        std::u16string in, nfc, nfd;
    } cases[] = {
        {u"CASA azul 123", u"CASA azul 123", u"CASA azul 123"},
        {u"ÀÉÎ", u"ÀÉÎ", u"A\u0300E\u0301I\u0302"},
        {u"ПРИВЕТ", u"ПРИВЕТ", u"ПРИВЕТ"},
        {u"И\u0306", u"Й", u"И\u0306"},
        {u"Й", u"Й", u"И\u0306"},
        {u"e\u0301", u"é", u"e\u0301"},
        {u"\u212B", u"Å", u"A\u030A"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(Unicode::ToNFC(c.in), c.nfc) << Unicode::ToUtf8(c.in);
        EXPECT_EQ(Unicode::ToNFD(c.in), c.nfd) << Unicode::ToUtf8(c.in);
    }
}

TEST(Device, LocaleNamesBecomeEnglishLanguageNames) {
    struct Case {
        const char* locale;
        const char* name;
    } cases[] = {{"pt_BR.UTF-8", "Portuguese"}, {"ru_RU.UTF-8", "Russian"},
                 {"de_DE@euro", "German"},      {"id_ID", "Indonesian"},
                 {"ja_JP.UTF-8", "Japanese"},   {"C", "English"},
                 {"POSIX", "English"},          {"", "English"}};
    for (auto& c : cases) EXPECT_EQ(Device::LanguageNameOfLocale(c.locale), c.name) << c.locale;
}

// LANGUAGE's entries come first, in order, then the locale variables (LC_ALL before LC_MESSAGES
// before LANG); empty values and empty list entries count as unset.
TEST(Device, LanguageListPutsLanguageBeforeTheLocaleVariables) {
    using Names = std::vector<std::string>;
    struct Case {
        const char *language, *lcAll, *lcMessages, *lang;
        Names names;
    } cases[] = {
        {nullptr, nullptr, nullptr, nullptr, {"English"}},
        {nullptr, nullptr, nullptr, "fr_FR.UTF-8", {"French"}},
        {nullptr, "", "it_IT", "fr_FR", {"Italian"}},
        {nullptr, "ru_RU", "it_IT", "fr_FR", {"Russian"}},
        {"de:pt_BR", nullptr, nullptr, "fr_FR", {"German", "Portuguese", "French"}},
        {"ja_JP::en_GB:", "C", nullptr, nullptr, {"Japanese", "English", "English"}},
        {"", nullptr, nullptr, "es_ES", {"Spanish"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Device::LanguageNamesOf(c.language, c.lcAll, c.lcMessages, c.lang), c.names)
            << (c.language ? c.language : "(no LANGUAGE)");
}

TEST(Device, OnlyWebAddressesAreOpened) {
    HeadlessDevice device;
    Log log;
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {{"https://example.org/games", true},
                 {"http://example.org", true},
                 {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},
                 {"https://", false},
                 {"https://a.org/x y", false},
                 {"-https://a.org", false},
                 {"", false}};
    for (auto& c : cases) EXPECT_EQ(device.OpenLink(c.url, log), c.opens) << c.url;
    EXPECT_EQ(device.openedLinks().size(), 2u);
    EXPECT_EQ(log.Lines().size(), 6u);
}
