// Shared builders of the example scenes.
#include "examples_common.h"

#include "example_components.h"
#include "examples.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite_drawing.h"

namespace examples {

void SetRectCentred(SceneNode& node, Rect r) {
    node.Place({0, 0}, r.Center(), r.Size());
}

void AddBackground(SceneNode& root) {
    SceneNode* bg = root.AddChild("Background");
    bg->Stretch();
    bg->AddComponent<Picture>()->color = kNight;
}

SceneNode* AddCard(SceneNode& parent, const std::string& name, Rect r, Color color) {
    SceneNode* card = parent.AddChild(name);
    card->SetRect(r.x, r.y, r.w, r.h);
    auto* shape = card->AddComponent<SpriteDrawing>();
    shape->shape = SpriteDrawing::Shape::RoundRect;
    shape->cornerRadius = 28;
    shape->color = color;
    return card;
}

TextLabel* AddText(SceneNode& parent, const std::string& name, Rect r, std::u16string text,
                   float size, Color color, TextAlign align, Font font) {
    SceneNode* n = parent.AddChild(name);
    n->SetRect(r.x, r.y, r.w, r.h);
    auto* label = n->AddComponent<TextLabel>();
    label->SetText(std::move(text));
    label->fontSize = size;
    label->color = color;
    label->align = align;
    label->font = std::move(font);
    return label;
}

void AddTitle(SceneNode& root, std::u16string text) {
    SceneNode* n = root.AddChild("Title");
    n->SetRect(40, 50, 1000, 150);
    auto* title = n->AddComponent<ProTextLabel>();
    title->SetText(std::move(text));
    title->font = kPro;
    title->fontSize = 86;
    title->color = kAmber;
    title->outlineColor = Color::Rgb(0x0B1020);
    title->outlineWidth = 5;
}

Button* AddButton(SceneNode& parent, const std::string& name, Rect r, std::u16string text,
                  Color color) {
    SceneNode* n = parent.AddChild(name);
    SetRectCentred(*n, r);  // the press feedback shrinks it about its middle
    auto* shape = n->AddComponent<SpriteDrawing>();
    shape->shape = SpriteDrawing::Shape::RoundRect;
    shape->cornerRadius = r.h / 2;
    shape->color = color;
    shape->raycastTarget = true;  // the shape is what the finger presses
    auto* button = n->AddComponent<Button>();
    SceneNode* label = n->AddChild("Text");
    label->Stretch(16, 0, 16, 0);
    auto* t = label->AddComponent<TextLabel>();
    t->SetText(std::move(text));
    t->fontSize = r.h * 0.42f;
    t->color = kNight;
    t->autoSize = true;
    return button;
}

void AddExampleBar(SceneNode& root, std::string_view current) {
    SceneNode* bar = root.AddChild("ExampleBar");
    bar->SetRect(0, 1760, 1080, 140);
    auto* row = bar->AddComponent<RowLayout>();
    row->spacing = {20, 0};
    auto* nav = bar->AddComponent<ExampleNavigator>();
    const char16_t* titles[] = {u"Text", u"Pictures", u"Layout", u"Motion"};
    for (size_t i = 0; i < kExampleScenes.size(); ++i) {
        std::string scene(kExampleScenes[i]);
        Button* b = AddButton(*bar, "Go" + scene.substr(7), {0, 0, 235, 110}, titles[i],
                              scene == current ? kAmber : kTeal);
        b->Bind(nav, "Go", scene);
    }
}

}  // namespace examples
