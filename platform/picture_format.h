// What a picture file holds, told from its bytes before any decoder sees it: PNG or SVG, its
// size in pixels, and whether it can be drawn at all. Damaged and hostile files (a foreign
// header, a cut-off SVG, absurd proportions) are turned away here, so no decoder is asked for
// gigabytes and no failure is left to be found on every draw.
#pragma once

#include <string>
#include <string_view>

enum class PictureFormat { Unknown, Png, Svg };

struct PictureInfo {
    PictureFormat format = PictureFormat::Unknown;
    // The picture's own size: a PNG's pixels, an SVG's size in pixels at 96 dots per inch.
    double width = 0, height = 0;
    // An SVG's drawing elements and the numbers of its paths and polygons: the work it asks.
    size_t shapes = 0, pathNumbers = 0;
    // An SVG's farthest coordinate, in its own units before the viewBox maps them, with every
    // transform and stroke that may push it out (a bound, not the exact figure); and its viewBox.
    double extent = 0, viewX = 0, viewY = 0, viewWidth = 0, viewHeight = 0;
    // Why the picture cannot be drawn ("is cut short"); empty when it can.
    std::string fault;
    bool ok() const { return fault.empty(); }
};

// Largest picture drawn: on a side, and in all.
inline constexpr int kMaxPictureSide = 8192;
inline constexpr double kMaxPicturePixels = 4096.0 * 4096.0;
// Most drawing an SVG may ask for: its shapes times the pixels of the raster (each shape may
// cover them all), and the numbers of its paths (each one a point to parse and flatten).
inline constexpr double kMaxSvgShapePixels = 1024.0 * 1024.0 * 1024.0;
inline constexpr size_t kMaxSvgPathNumbers = size_t{1} << 20;
// Farthest from the origin, in raster pixels, an SVG's edges may lie: the rasteriser steps them
// in 22.10 fixed point, which overflows at 2^21; half of that leaves room for its rounding.
inline constexpr double kMaxSvgRasterExtent = double(1 << 20);
// Largest picture file read.
inline constexpr size_t kMaxPictureFileBytes = size_t{32} << 20;

PictureInfo ProbePicture(std::string_view bytes);

// Why an SVG of this size may not be rasterised `width` pixels wide (too large, or too much
// drawing at that size); empty when it may.
// `height` is set to the height it would come out at.
std::string SvgRasterFault(const PictureInfo& info, int width, int& height);
