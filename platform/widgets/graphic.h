// Base of everything that draws: a colour (multiplied into what it draws) and whether it
// catches the pointer.
#pragma once

#include "../color.h"
#include "../component.h"

class Graphic : public Component {
  public:
    Graphic() : Component(Kind::Visual) {}
    Graphic(const Graphic&) = default;
    Color color = Color::White();
    // Catches pointer events and stops them reaching what lies below.
    bool raycastTarget = true;
    void Expose(nlohmann::json& out) const override;
    void HashVisual(VisualHasher& h) const override;
};
