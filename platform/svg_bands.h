// Large SVGs are rasterised in horizontal bands, side by side on several threads. A band is the
// same document with its root's height and viewBox narrowed to the band's rows: the rasteriser
// has no clip of its own, and this way it only covers those rows, at the scale and place they
// have in the whole picture.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The SVG text that, rasterised `width` pixels wide, gives rows [first, first + rows) of the
// whole picture rasterised at that width. Nothing when the root cannot be narrowed safely: it
// is not the only <svg> element in the file, its width or height is missing or not in pixels,
// it has a preserveAspectRatio, its viewBox has another shape than the picture, or something
// in it is measured against the viewport (a percentage, a gradient's default geometry).
std::optional<std::string> SvgBandDocument(std::string_view svg, int width, int first, int rows);
