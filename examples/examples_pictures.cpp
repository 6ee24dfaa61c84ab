// Example scene "ExamplePictures": SVG and PNG pictures stretched, fitted, tinted, faded and
// turned, and the sprite drawings' shapes.
#include "examples.h"
#include "examples_common.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite_drawing.h"

using namespace examples;

namespace {
Picture* AddPicture(SceneNode& parent, const std::string& name, Rect r, const std::string& sprite,
                    Color tint = Color::White()) {
    SceneNode* n = parent.AddChild(name);
    n->SetRect(r.x, r.y, r.w, r.h);
    auto* p = n->AddComponent<Picture>(sprite, tint);
    p->raycastTarget = false;
    return p;
}

SpriteDrawing* AddShape(SceneNode& parent, const std::string& name, Rect r,
                        SpriteDrawing::Shape shape, Color color) {
    SceneNode* n = parent.AddChild(name);
    n->SetRect(r.x, r.y, r.w, r.h);
    auto* s = n->AddComponent<SpriteDrawing>();
    s->shape = shape;
    s->color = color;
    s->cornerRadius = 30;
    return s;
}
}  // namespace

void BuildExamplePictures(Engine&, SceneNode& root) {
    AddBackground(root);
    AddTitle(root, u"Pictures");

    // Stars: one SVG, tinted and faded.
    SceneNode* stars = AddCard(root, "Stars", {40, 220, 1000, 260});
    AddText(*stars, "Caption", {20, 8, 960, 50}, u"SVG, tinted and faded", 34, kPaper,
            TextAlign::Left);
    const Color tints[] = {Color::White(), kAmber, kTeal, kCoral.WithAlpha(0.45f)};
    for (int i = 0; i < 4; ++i)
        AddPicture(*stars, "Star", {40.0f + i * 240, 60, 180, 180}, "examples/star", tints[i]);

    // The PNG tile: stretched, fitted, and turned.
    SceneNode* tiles = AddCard(root, "Tiles", {40, 510, 1000, 340});
    AddText(*tiles, "Caption", {20, 8, 960, 50}, u"PNG: stretched, fitted, turned", 34, kPaper,
            TextAlign::Left);
    AddPicture(*tiles, "Stretched", {40, 80, 360, 220}, "examples/tile");
    Picture* fitted = AddPicture(*tiles, "Fitted", {440, 80, 220, 220}, "examples/tile");
    fitted->preserveAspect = true;
    Picture* turned = AddPicture(*tiles, "Turned", {740, 100, 180, 180}, "examples/tile");
    SetRectCentred(turned->node(), {740, 100, 180, 180});
    turned->node().rotation = 30;

    // Shapes in scene space, one of them turned and on a higher drawing layer.
    SceneNode* shapes = AddCard(root, "Shapes", {40, 880, 1000, 330});
    AddText(*shapes, "Caption", {20, 8, 960, 50}, u"Sprite drawings", 34, kPaper, TextAlign::Left);
    AddShape(*shapes, "Box", {40, 80, 200, 200}, SpriteDrawing::Shape::Rect, kCoral);
    AddShape(*shapes, "Rounded", {280, 80, 200, 200}, SpriteDrawing::Shape::RoundRect, kTeal);
    AddShape(*shapes, "Circle", {520, 80, 200, 200}, SpriteDrawing::Shape::Circle, kAmber);
    SpriteDrawing* diamond =
        AddShape(*shapes, "Diamond", {770, 100, 160, 160}, SpriteDrawing::Shape::Rect, kPaper);
    SetRectCentred(diamond->node(), {770, 100, 160, 160});
    diamond->node().rotation = 45;
    diamond->node().order = 5;

    // Flags, fitted into a grid.
    SceneNode* flags = AddCard(root, "Flags", {40, 1240, 1000, 480});
    AddText(*flags, "Caption", {20, 8, 960, 50}, u"A grid of flags", 34, kPaper, TextAlign::Left);
    SceneNode* grid = flags->AddChild("Grid");
    grid->SetRect(20, 60, 960, 400);
    auto* layout = grid->AddComponent<GridLayout>();
    layout->cellSize = {220, 170};
    layout->spacing = {20, 30};
    layout->columns = 4;
    for (const char* code : {"EN", "ES", "FR", "PT", "RU", "DE", "IT", "ID"}) {
        Picture* flag = AddPicture(*grid, code, {0, 0, 220, 170}, std::string("Flags/") + code);
        flag->preserveAspect = true;
    }

    AddExampleBar(root, "ExamplePictures");
}
