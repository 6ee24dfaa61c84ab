// Picture probing. The SVG size is read the way our rasteriser (nanosvg inside SDL2_image) reads
// it: tags split at '<' and '>' regardless of quotes, the width, height and viewBox of every
// svg element outside defs, numbers without leading blanks. A size it would take from the
// drawing's bounds, or one it could not agree on, is refused rather than guessed.
#include "picture_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string Pixels(double w, double h) {
    auto text = [](double v) {
        return v < 1e15 ? std::to_string(static_cast<long long>(std::ceil(v)))
                        : std::string("huge");
    };
    return text(w) + " x " + text(h);
}

// ---- PNG ---------------------------------------------------------------------------------

uint32_t Big32(std::string_view b, size_t at) {
    auto u = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(b[at + i])); };
    return u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3);
}

PictureInfo ProbePng(std::string_view b) {
    PictureInfo info;
    info.format = PictureFormat::Png;
    if (b.size() < 8 + 8 + 13 + 4 || Big32(b, 8) != 13 || b.substr(12, 4) != "IHDR") {
        info.fault = "is a PNG without a header";
        return info;
    }
    info.width = Big32(b, 16);
    info.height = Big32(b, 20);
    if (info.width < 1 || info.height < 1 || info.width > kMaxPictureSide ||
        info.height > kMaxPictureSide || info.width * info.height > kMaxPicturePixels) {
        info.fault = "would be " + Pixels(info.width, info.height) + " pixels, too large to draw";
    } else if (b.size() < 8 + 25 + 12 || b.substr(b.size() - 8, 4) != "IEND") {
        info.fault = "is cut short (the PNG has no end)";
    }
    return info;
}

// ---- SVG ---------------------------------------------------------------------------------

// The number at the start of `s` as the rasteriser reads it (sign, digits, fraction, exponent
// unless the "e" starts the units em or ex); `s` is left after it.
double ScanNumber(std::string_view& s) {
    std::string buf;
    size_t i = 0;
    auto take = [&] {
        if (buf.size() < 63) buf += s[i];
        ++i;
    };
    auto digits = [&] {
        bool any = false;
        while (i < s.size() && IsDigit(s[i])) take(), any = true;
        return any;
    };
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) take();
    bool whole = digits(), fraction = false;
    if (i < s.size() && s[i] == '.') {
        take();
        fraction = digits();
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E') &&
        !(i + 1 < s.size() && (s[i + 1] == 'm' || s[i + 1] == 'x'))) {
        take();
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) take();
        digits();
    }
    s.remove_prefix(i);
    if (!whole && !fraction) return 0;
    return std::strtod(buf.c_str(), nullptr);
}

// A width or height in pixels at 96 dots per inch; a share of nothing (%) is 0; nothing when it
// is given in font units, whose size depends on styles this reading does not follow.
std::optional<double> Length(std::string_view s) {
    double v = ScanNumber(s);
    auto is = [&](const char* u) { return s.size() >= 2 && s[0] == u[0] && s[1] == u[1]; };
    if (is("px")) return v;
    if (is("pt")) return v / 72 * 96;
    if (is("pc")) return v / 6 * 96;
    if (is("mm")) return v / 25.4 * 96;
    if (is("cm")) return v / 2.54 * 96;
    if (is("in")) return v * 96;
    if (!s.empty() && s[0] == '%') return 0.0;
    if (is("em") || is("ex")) return std::nullopt;
    return v;
}

struct SvgSize {
    double width = 0, height = 0, viewWidth = 0, viewHeight = 0;
    bool unknown = false;  // a length in font units
};

using Attributes = std::vector<std::pair<std::string_view, std::string_view>>;

void ApplySvgElement(const Attributes& attrs, SvgSize& size) {
    for (auto& [name, value] : attrs) {
        if (name == "width" || name == "height") {
            std::optional<double> v = Length(value);
            if (!v) size.unknown = true;
            (name == "width" ? size.width : size.height) = v.value_or(0);
        } else if (name == "viewBox") {
            // Four numbers; the reading of this element's attributes stops where they run out.
            std::string_view s = value;
            double* slots[] = {nullptr, nullptr, &size.viewWidth, &size.viewHeight};
            for (int k = 0; k < 4; ++k) {
                double v = ScanNumber(s);
                if (slots[k]) *slots[k] = v;
                if (k == 3) break;
                while (!s.empty() && (IsSpace(s[0]) || s[0] == '%' || s[0] == ','))
                    s.remove_prefix(1);
                if (s.empty()) return;
            }
        }
    }
}

struct Element {
    std::string_view name;
    bool start = false, end = false;
    Attributes attrs;
};

// One tag's text between '<' and '>'; nothing for comments, declarations and instructions.
std::optional<Element> ParseElement(std::string_view s) {
    constexpr size_t kMaxAttributes = 127;
    size_t i = 0;
    while (i < s.size() && IsSpace(s[i])) ++i;
    Element e;
    if (i < s.size() && s[i] == '/') {
        ++i;
        e.end = true;
    } else {
        e.start = true;
    }
    if (i >= s.size() || s[i] == '?' || s[i] == '!') return std::nullopt;
    size_t nameStart = i;
    while (i < s.size() && !IsSpace(s[i])) ++i;
    e.name = s.substr(nameStart, i - nameStart);
    if (i < s.size()) ++i;
    while (!e.end && i < s.size() && e.attrs.size() < kMaxAttributes) {
        while (i < s.size() && IsSpace(s[i])) ++i;
        if (i >= s.size()) break;
        if (s[i] == '/') {
            e.end = true;
            break;
        }
        size_t a = i;
        while (i < s.size() && !IsSpace(s[i]) && s[i] != '=') ++i;
        std::string_view name = s.substr(a, i - a);
        if (i < s.size()) ++i;
        while (i < s.size() && s[i] != '"' && s[i] != '\'') ++i;
        if (i >= s.size()) break;
        char quote = s[i++];
        size_t v = i;
        while (i < s.size() && s[i] != quote) ++i;
        e.attrs.emplace_back(name, s.substr(v, i - v));
        if (i < s.size()) ++i;
    }
    return e;
}

// The drawing an element adds: one shape, and the numbers of its path or points.
void CountWork(const Element& e, PictureInfo& info) {
    static constexpr std::string_view kShapes[] = {"path", "rect",     "circle", "ellipse",
                                                   "line", "polyline", "polygon"};
    bool shape = false;
    for (std::string_view name : kShapes) shape |= e.name == name;
    if (!shape) return;
    ++info.shapes;
    for (auto& [name, value] : e.attrs) {
        if (name != "d" && name != "points") continue;
        bool inNumber = false;
        for (char c : value) {
            const bool part = IsDigit(c) || c == '.';
            info.pathNumbers += part && !inNumber;
            inNumber = part;
        }
    }
}

PictureInfo ProbeSvg(std::string_view text) {
    PictureInfo info;
    info.format = PictureFormat::Svg;
    // The rasteriser reads up to the first NUL.
    if (size_t nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
    SvgSize size;
    bool inTag = false, sawRoot = false, closed = false, inDefs = false;
    std::vector<size_t> gradientStops;  // of every gradient, in order
    size_t mark = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<' && !inTag) {
            inTag = true;
            mark = i + 1;
        } else if (text[i] == '>' && inTag) {
            inTag = false;
            std::optional<Element> e = ParseElement(text.substr(mark, i - mark));
            mark = i + 1;
            if (!e) continue;
            if (!sawRoot && e->start && e->name != "svg") {
                info.fault = "is not an SVG picture (its first element is not svg)";
                return info;
            }
            if (e->start) {
                CountWork(*e, info);
                // Stops go to the gradient begun last, wherever they stand, as the rasteriser
                // reads them.
                if (e->name == "linearGradient" || e->name == "radialGradient")
                    gradientStops.push_back(0);
                else if (e->name == "stop" && !gradientStops.empty())
                    ++gradientStops.back();
                sawRoot = true;
                closed = false;
                if (!inDefs && e->name == "svg") ApplySvgElement(e->attrs, size);
                if (!inDefs && e->name == "defs") inDefs = true;
            }
            if (e->end) {
                if (e->name == "defs") inDefs = false;
                closed = e->name == "svg";
            }
        }
    }
    bool trailingText = false;
    for (size_t i = mark; i < text.size() && !inTag; ++i) trailingText |= !IsSpace(text[i]);
    if (!sawRoot) {
        info.fault = "is not an SVG picture (it has no svg element)";
        return info;
    }
    if (inTag || !closed || trailingText) {
        info.fault = "is cut short (the SVG does not end with </svg>)";
        return info;
    }
    info.width = size.width != 0 ? size.width : size.viewWidth;
    info.height = size.height != 0 ? size.height : size.viewHeight;
    if (size.unknown || !std::isfinite(info.width) || !std::isfinite(info.height) ||
        info.width <= 0 || info.height <= 0) {
        info.fault = "gives no usable size (width, height or viewBox)";
        return info;
    }
    double ratio = std::max(info.width / info.height, info.height / info.width);
    if (!(ratio <= 64))
        info.fault = "has extreme proportions (" + Pixels(info.width, info.height) + ")";
    else if (std::find(gradientStops.begin(), gradientStops.end(), 1) != gradientStops.end())
        // The rasteriser fills a one-stop gradient's colours from 256 stops it does not have.
        info.fault = "has a gradient of one stop, which the rasteriser cannot draw safely";
    else if (info.pathNumbers > kMaxSvgPathNumbers)
        info.fault = "asks for too much drawing (" + std::to_string(info.pathNumbers) +
                     " numbers in its paths, more than " + std::to_string(kMaxSvgPathNumbers) + ")";
    return info;
}
}  // namespace

PictureInfo ProbePicture(std::string_view bytes) {
    static constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};
    if (bytes.substr(0, 8) == kPngSignature) return ProbePng(bytes);
    std::string_view text = bytes;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    while (!text.empty() && IsSpace(text[0])) text.remove_prefix(1);
    if (!text.empty() && text[0] == '<') return ProbeSvg(bytes);
    PictureInfo info;
    info.fault = bytes.empty() ? "is empty" : "is neither a PNG nor an SVG picture";
    return info;
}

std::string SvgRasterFault(const PictureInfo& info, int width, int& height) {
    height = 0;
    if (!info.ok() || info.format != PictureFormat::Svg) return "is not an SVG that can be drawn";
    // As the rasteriser scales: one factor for both sides, in single precision.
    float scale = static_cast<float>(width) / static_cast<float>(info.width);
    double h = std::ceil(static_cast<float>(info.height) * scale);
    if (!(h >= 1 && h <= kMaxPictureSide && h * width <= kMaxPicturePixels))
        return "would be " + Pixels(width, h) + " pixels, too large to draw";
    // Every shape may cover the whole raster, and the rasteriser pays for each pixel it covers.
    if (static_cast<double>(info.shapes) * h * width > kMaxSvgShapePixels)
        return "asks for too much drawing at that size (" + std::to_string(info.shapes) +
               " shapes over " + Pixels(width, h) + " pixels)";
    height = static_cast<int>(h);
    return {};
}
