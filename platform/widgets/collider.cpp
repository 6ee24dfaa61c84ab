// Collider containment and the camera's screen-to-scene mapping.
#include "collider.h"

#include "../engine.h"

bool Collider2D::Contains(Vec2 p) const {
    Affine inv;
    if (!node().WorldTransform().Invert(inv)) return false;
    Vec2 local = inv.Apply(p);
    Rect r = node().LocalRect();
    if (shape == Shape::Box) return local.x >= 0 && local.y >= 0 && local.x < r.w && local.y < r.h;
    float rx = r.w / 2, ry = r.h / 2, radius = std::min(rx, ry);
    float dx = local.x - rx, dy = local.y - ry;
    return dx * dx + dy * dy <= radius * radius;
}

Vec2 Camera::ScreenToScene(Vec2 canvasPoint) const {
    // The camera looks at the canvas centre from its node's position, zoomed by its scale.
    Vec2 centre = engine().canvasSize() * 0.5f;
    Vec2 zoom = node().scale;
    return {(canvasPoint.x - centre.x) / zoom.x + centre.x + node().position.x,
            (canvasPoint.y - centre.y) / zoom.y + centre.y + node().position.y};
}

Camera* Camera::Main(Engine& engine) {
    for (Camera* c : engine.FindComponents<Camera>())
        if (c->isMain && c->enabled()) return c;
    return nullptr;
}
