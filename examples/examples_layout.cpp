// Example scene "ExampleLayout": a keypad grid, a row, the same row reversed (its first child at
// the end) and a column.
#include "examples.h"
#include "examples_common.h"
#include "platform/unicode.h"
#include "platform/widgets/layout.h"

using namespace examples;

namespace {
void AddTiles(SceneNode& parent, const char16_t* letters, Vec2 size, Color color) {
    for (const char16_t* c = letters; *c; ++c) {
        SceneNode* tile =
            AddCard(parent, std::string(1, static_cast<char>(*c)), {0, 0, size.x, size.y}, color);
        AddText(*tile, "Text", {0, 0, size.x, size.y}, std::u16string(1, *c), size.y * 0.55f,
                kNight);
    }
}
}  // namespace

void BuildExampleLayout(Engine&, SceneNode& root) {
    AddBackground(root);
    AddTitle(root, u"Layouts");

    SceneNode* keypad = AddCard(root, "Keypad", {40, 220, 600, 640});
    SceneNode* grid = keypad->AddChild("Grid");
    grid->Stretch(20, 20, 20, 20);
    auto* g = grid->AddComponent<GridLayout>();
    g->cellSize = {170, 170};
    g->spacing = {20, 20};
    g->columns = 3;
    for (int i = 1; i <= 9; ++i)
        AddButton(*grid, "Key", {0, 0, 170, 170}, Unicode::Number(i), kAmber);

    SceneNode* column = AddCard(root, "ColumnCard", {680, 220, 360, 640});
    SceneNode* col = column->AddChild("Column");
    col->Stretch(20, 20, 20, 20);
    auto* c = col->AddComponent<RowLayout>();
    c->vertical = true;
    c->spacing = {0, 16};
    AddTiles(*col, u"XYZ", {200, 140}, kTeal);

    SceneNode* rowCard = AddCard(root, "RowCard", {40, 900, 1000, 360});
    AddText(*rowCard, "Caption", {20, 8, 960, 50}, u"Row, then the same row reversed", 34, kPaper,
            TextAlign::Left);
    SceneNode* row = rowCard->AddChild("Row");
    row->SetRect(20, 70, 960, 130);
    auto* r = row->AddComponent<RowLayout>();
    r->spacing = {20, 0};
    r->alignment = 0;
    AddTiles(*row, u"ABCD", {130, 120}, kCoral);
    SceneNode* reversed = rowCard->AddChild("Reversed");
    reversed->SetRect(20, 215, 960, 130);
    auto* rr = reversed->AddComponent<RowLayout>();
    rr->spacing = {20, 0};
    rr->alignment = 0;
    rr->reversed = true;
    AddTiles(*reversed, u"ABCD", {130, 120}, kTeal);

    SceneNode* wrapCard = AddCard(root, "WrapCard", {40, 1300, 1000, 420});
    SceneNode* letters = wrapCard->AddChild("Letters");
    letters->Stretch(20, 20, 20, 20);
    auto* ag = letters->AddComponent<GridLayout>();
    ag->cellSize = {100, 100};
    ag->spacing = {12, 12};
    AddTiles(*letters, u"QUARTETPUZZLES", {100, 100}, kPaper);

    AddExampleBar(root, "ExampleLayout");
}
