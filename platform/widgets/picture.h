// A picture (PNG or SVG resource), tinted by its colour, stretched over the node's rectangle
// or fitted inside it.
#pragma once

#include "../resource_store.h"
#include "graphic.h"

class Picture : public Graphic {
    QUARTET_COMPONENT(Picture)
  public:
    Picture() = default;
    explicit Picture(std::string name, Color tint = Color::White()) : sprite{std::move(name)} {
        color = tint;
    }
    // A plain rectangle of `tint`, drawn as geometry: a screen-sized cover costs no picture.
    explicit Picture(Color tint) { color = tint; }
    Sprite sprite;  // empty: a plain rectangle of `color`
    bool preserveAspect = false;
    void Expose(nlohmann::json& out) const override;
    void HashVisual(VisualHasher& h) const override;
};
