// 2D colliders for picking through the main camera, and the camera that maps window points
// into the scene.
#pragma once

#include "../component.h"
#include "../geometry.h"

class Collider2D : public Component {
    QUARTET_COMPONENT(Collider2D)
  public:
    Collider2D() : Component(Kind::Collider) {}
    Collider2D(const Collider2D&) = default;
    enum class Shape { Box, Circle };
    Shape shape = Shape::Box;
    // True when a scene point lies inside the node's rectangle (or its inscribed circle).
    bool Contains(Vec2 scenePoint) const;
};

class Camera : public Component {
    QUARTET_COMPONENT(Camera)
  public:
    bool isMain = true;
    // The scene point under a canvas point. The camera's node position pans, its scale zooms.
    Vec2 ScreenToScene(Vec2 canvasPoint) const;
    static Camera* Main(Engine& engine);
};
