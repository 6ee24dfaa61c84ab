// Builders the example scenes share: palette, background, labels, buttons and the bar that
// moves between the examples.
#pragma once

#include <string>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/scene_node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text_label.h"

namespace examples {

inline constexpr Color kNight = Color::Rgb(0x1B2440);
inline constexpr Color kCard = Color::Rgb(0x2B3762);
inline constexpr Color kAmber = Color::Rgb(0xFFC857);
inline constexpr Color kTeal = Color::Rgb(0x4ECDC4);
inline constexpr Color kCoral = Color::Rgb(0xFF6B6B);
inline constexpr Color kPaper = Color::Rgb(0xF7F7FF);

inline const Font kPlain{"fonts/Quicksand-Bold"};
inline const Font kPro{"fonts/Comfortaa-Bold"};
inline const Font kRussianPlain{"fonts/OpenSans-SemiBold"};
inline const Font kRussianPro{"fonts/OpenSans-ExtraBold"};

// Places a node at a rectangle of its parent with its pivot at the centre, so it turns and
// scales about its middle.
void SetRectCentred(SceneNode& node, Rect r);
// A full-canvas backdrop that also catches stray taps.
void AddBackground(SceneNode& root);
// A rounded card drawn behind content.
SceneNode* AddCard(SceneNode& parent, const std::string& name, Rect r, Color color = kCard);
TextLabel* AddText(SceneNode& parent, const std::string& name, Rect r, std::u16string text,
                   float size, Color color = kPaper, TextAlign align = TextAlign::Center,
                   Font font = kPlain);
// The scene's title, in the pro font with an outline.
void AddTitle(SceneNode& root, std::u16string text);
// A rounded button with a "Text" child.
Button* AddButton(SceneNode& parent, const std::string& name, Rect r, std::u16string text,
                  Color color = kTeal);
// The bar of buttons that loads each example scene; the current one is highlighted.
void AddExampleBar(SceneNode& root, std::string_view current);

}  // namespace examples
