// The mapping between the reference canvas and a window's pixels: the canvas (landscape for a
// window wider than tall, else portrait) is scaled to fit and centred, with bars on the longer
// side.
#pragma once

#include <algorithm>

#include "platform/engine.h"
#include "platform/geometry.h"

struct Letterbox {
    float scale = 1;
    Vec2 offset{0, 0};
    int width = static_cast<int>(kCanvasWidth);
    int height = static_cast<int>(kCanvasHeight);
    Vec2 canvas = kPortraitCanvas;

    static Letterbox Fit(int pixelWidth, int pixelHeight) {
        return FitCanvas(pixelWidth, pixelHeight, CanvasFor(pixelWidth, pixelHeight));
    }
    // A given canvas fitted into the pixels, whatever their shape (for tests of both).
    static Letterbox FitCanvas(int pixelWidth, int pixelHeight, Vec2 canvasSize) {
        Letterbox l;
        l.width = std::max(1, pixelWidth);
        l.height = std::max(1, pixelHeight);
        l.canvas = canvasSize;
        l.scale = std::min(l.width / l.canvas.x, l.height / l.canvas.y);
        l.offset = {(l.width - l.canvas.x * l.scale) / 2, (l.height - l.canvas.y * l.scale) / 2};
        return l;
    }
    Vec2 ToPixels(Vec2 canvas) const { return canvas * scale + offset; }
    Vec2 ToCanvas(Vec2 pixels) const { return (pixels - offset) * (1.0f / scale); }
    Rect ToPixels(const Rect& r) const {
        Vec2 p = ToPixels(r.Min());
        return {p.x, p.y, r.w * scale, r.h * scale};
    }
    // Canvas -> pixels as an affine map, to put in front of a node's transform.
    Affine AsAffine() const { return {scale, 0, offset.x, 0, scale, offset.y}; }
    // The canvas area in pixels.
    Rect CanvasRect() const { return ToPixels(Rect{0, 0, canvas.x, canvas.y}); }
};
