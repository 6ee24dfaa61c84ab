// A shape drawn in scene space: a filled rectangle, rounded rectangle, circle or line, with a
// colour, or a picture; used for strokes, highlights and figures.
#pragma once

#include "../resource_store.h"
#include "graphic.h"

class SpriteDrawing : public Graphic {
    QUARTET_COMPONENT(SpriteDrawing)
  public:
    SpriteDrawing() { raycastTarget = false; }
    enum class Shape { Rect, RoundRect, Circle };
    Shape shape = Shape::Rect;
    float cornerRadius = 0;
    Sprite sprite;  // drawn instead of the shape when set
    void Expose(nlohmann::json& out) const override;
    void HashVisual(VisualHasher& h) const override;
};
