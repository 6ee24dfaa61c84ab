// Example scene "ExampleText": a line in each of the eight languages (accented capitals and
// Cyrillic in the fonts the game uses for them), colour runs, wrapping, alignment and a label
// that shrinks its text to fit.
#include "examples.h"
#include "examples_common.h"

using namespace examples;

namespace {
struct Specimen {
    const char* code;
    const char16_t* text;
    bool russian;
};

// Our own sample lines: each shows the capitals its language needs.
constexpr Specimen kSpecimens[] = {
    {"EN", u"GUESS THE WORD, WIN THE ROUND!", false},
    {"ES", u"¡ÑANDÚ ÁGIL! ÉXITO, PINGÜINO, CIÓN", false},
    {"FR", u"ÉTÉ À NOËL : ÇA, CŒUR, ÎLE, OÙ ÊTRE", false},
    {"PT", u"AÇÃO, MÃE, CORAÇÕES, ÁGUA E PÔR", false},
    {"RU", u"ПРИВЕТ! ЁЖИК, ЩУКА И СЛОВО ДНЯ", true},
    {"DE", u"ÄRGER ÜBER ÖL? GRÜẞE, STRAßE", false},
    {"IT", u"È PIÙ BELLA LA CITTÀ, PERCHÉ?", false},
    {"ID", u"TEBAK KATA: KUPU-KUPU DAN PELANGI", false},
};
}  // namespace

void BuildExampleText(Engine&, SceneNode& root) {
    AddBackground(root);
    AddTitle(root, u"Type specimen");

    SceneNode* list = root.AddChild("Languages");
    list->SetRect(40, 220, 1000, 8 * 112);
    for (size_t i = 0; i < std::size(kSpecimens); ++i) {
        const Specimen& s = kSpecimens[i];
        float y = static_cast<float>(i) * 112;
        SceneNode* row = AddCard(*list, s.code, {0, y, 1000, 100});
        AddText(*row, "Code", {16, 0, 110, 100}, std::u16string(s.code, s.code + 2), 44, kAmber,
                TextAlign::Center, s.russian ? kRussianPro : kPro);
        TextLabel* line = AddText(*row, "Text", {130, 0, 850, 100}, s.text, 46, kPaper,
                                  TextAlign::Left, s.russian ? kRussianPlain : kPlain);
        line->autoSize = true;
        line->wrap = false;
    }

    AddText(root, "Runs", {40, 1140, 1000, 80},
            u"Colour <color=#FF6B6BFF>runs</color> in <color=#4ECDC4FF>one</color> label, "
            u"<color=#FFC857FF>marked up</color>",
            46);

    SceneNode* para = AddCard(root, "ParagraphCard", {40, 1240, 640, 300});
    AddText(*para, "Paragraph", {24, 16, 592, 268},
            u"A long sentence wraps inside its rectangle, word by word, and keeps to the left "
            u"edge while the lines run down from the top.",
            36, kPaper, TextAlign::TopLeft);

    SceneNode* fit = AddCard(root, "FitCard", {700, 1240, 340, 300});
    TextLabel* shrink =
        AddText(*fit, "Shrink", {16, 16, 308, 130}, u"This text shrinks to fit its box", 60, kTeal);
    shrink->autoSize = true;
    shrink->minFontSize = 14;
    AddText(*fit, "Corner", {16, 150, 308, 134}, u"bottom right", 34, kCoral,
            TextAlign::BottomRight);

    SceneNode* outlined = root.AddChild("Outlined");
    outlined->SetRect(40, 1570, 1000, 160);
    auto* pro = outlined->AddComponent<ProTextLabel>();
    pro->SetText(u"ОБВОДКА · OUTLINE");
    pro->font = kRussianPro;
    pro->fontSize = 80;
    pro->color = kPaper;
    pro->outlineColor = kCoral;
    pro->outlineWidth = 6;

    AddExampleBar(root, "ExampleText");
}
