// Picture probing. The SVG size is read the way our rasteriser (nanosvg inside SDL2_image) reads
// it: tags split at '<' and '>' regardless of quotes, the width, height and viewBox of every
// svg element outside defs, numbers without leading blanks. A size it would take from the
// drawing's bounds, or one it could not agree on, is refused rather than guessed.
#include "picture_format.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <vector>

namespace {
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string Whole(double v) {
    return v < 1e15 ? std::to_string(static_cast<long long>(std::ceil(v))) : std::string("huge");
}

std::string Pixels(double w, double h) {
    return Whole(w) + " x " + Whole(h);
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
    double width = 0, height = 0, viewX = 0, viewY = 0, viewWidth = 0, viewHeight = 0;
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
            double* slots[] = {&size.viewX, &size.viewY, &size.viewWidth, &size.viewHeight};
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
bool CountWork(const Element& e, PictureInfo& info) {
    static constexpr std::string_view kShapes[] = {"path", "rect",     "circle", "ellipse",
                                                   "line", "polyline", "polygon"};
    bool shape = false;
    for (std::string_view name : kShapes) shape |= e.name == name;
    if (!shape) return false;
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
    return true;
}

// What one of the unit following a number is in user units.
double UnitFactor(std::string_view s) {
    auto is = [&](const char* u) { return s.size() >= 2 && s[0] == u[0] && s[1] == u[1]; };
    if (is("pt")) return 96.0 / 72;
    if (is("pc")) return 16;
    if (is("mm")) return 96 / 25.4;
    if (is("cm")) return 96 / 2.54;
    if (is("in")) return 96;
    return 1;
}

// How far a transform may carry a point p: no coordinate of the result is farther from the
// origin than scale * |p| + shift (scale at least 1, so the bound holds in either order).
struct Reach2D {
    double scale = 1, shift = 0;
    Reach2D Then(Reach2D o) const { return {scale * o.scale, scale * o.shift + o.scale * shift}; }
};

// A transform list's bound, read as the rasteriser reads it: from each name it knows, the
// numbers up to the next ')'. Nothing when it would take a function of too few numbers, or of
// no closing ')', from memory it never wrote.
std::optional<Reach2D> TransformReach(std::string_view s) {
    enum Kind { Matrix, Translate, Scale, Rotate, Skew };
    static constexpr std::pair<std::string_view, Kind> kNames[] = {
        {"matrix", Matrix}, {"translate", Translate}, {"scale", Scale},
        {"rotate", Rotate}, {"skewX", Skew},          {"skewY", Skew}};
    static constexpr size_t kMost[] = {6, 2, 2, 3, 1};
    Reach2D total;
    for (size_t i = 0; i < s.size(); ++i) {
        const std::string_view rest = s.substr(i);
        const auto known = std::find_if(std::begin(kNames), std::end(kNames),
                                        [&](auto& n) { return rest.starts_with(n.first); });
        if (known == std::end(kNames)) continue;
        const size_t open = rest.find('('), close = rest.find(')', open);
        if (open == std::string_view::npos || close == std::string_view::npos) return std::nullopt;
        std::string_view args = rest.substr(open + 1, close - open - 1);
        const Kind kind = known->second;
        double n[6] = {};
        size_t count = 0;
        while (!args.empty() && count <= kMost[kind]) {
            const char c = args[0];
            if (c == '-' || c == '+' || c == '.' || IsDigit(c)) {
                const double v = std::fabs(ScanNumber(args));
                if (count < 6) n[count] = v;
                ++count;
            } else {
                args.remove_prefix(1);
            }
        }
        if (count > kMost[kind]) continue;  // the rasteriser skips a function of too many
        if (count == 0 || (kind == Matrix && count != 6) || (kind == Rotate && count == 2))
            return std::nullopt;
        const double turn = n[0] * std::numbers::pi / 180;
        const double rotation = std::fabs(std::cos(turn)) + std::fabs(std::sin(turn));
        Reach2D f;
        if (kind == Matrix) f = {n[0] + n[1] + n[2] + n[3], n[4] + n[5]};
        if (kind == Translate) f = {1, n[0] + n[1]};
        if (kind == Scale) f = {std::max(n[0], n[1]), 0};
        if (kind == Rotate) f = {rotation, (1 + rotation) * (n[1] + n[2])};
        if (kind == Skew) f = {1 + std::fabs(std::tan(turn)), 0};
        f.scale = std::max(f.scale, 1.0);
        total = total.Then(f);
        i += close;  // at its ')', which the loop steps past
    }
    return total;
}

// The coordinates, lengths and stroke sizes an element may draw with.
struct Reach {
    double units = 0, percent = 0, fontUnits = 0, miter = 4;
};

// Adds the numbers of one attribute value, each in user units where it can be told now;
// shares of the viewport (%) and font units are kept apart, to be sized at the end.
void AddNumbers(std::string_view s, Reach& reach) {
    while (!s.empty()) {
        if (s[0] == '#') {  // a colour or a reference, not a number
            do s.remove_prefix(1);
            while (!s.empty() && std::isalnum(static_cast<unsigned char>(s[0])));
            continue;
        }
        const size_t before = s.size();
        double v = std::fabs(ScanNumber(s));
        if (before == s.size()) {
            s.remove_prefix(1);
            continue;
        }
        if (!s.empty() && s[0] == '%')
            reach.percent = std::max(reach.percent, v);
        else if (s.size() >= 2 && s[0] == 'e' && (s[1] == 'm' || s[1] == 'x'))
            reach.fontUnits = std::max(reach.fontUnits, v);
        else
            reach.units = std::max(reach.units, v * UnitFactor(s));
    }
}

// Adds what a drawing element, or a group or svg element whose strokes it inherits, may
// draw with: every number but its name, links and transforms (bounded apart), and for the
// svg element its viewport; and the largest stroke miter limit, which lengthens corners.
void AddReach(const Element& e, Reach& reach) {
    for (auto& [name, value] : e.attrs) {
        if (name == "id" || name == "class" || name == "version" || name == "transform" ||
            name.find("href") != std::string_view::npos || name.substr(0, 5) == "xmlns")
            continue;
        if (e.name == "svg" && (name == "width" || name == "height" || name == "viewBox" ||
                                name == "x" || name == "y" || name == "preserveAspectRatio"))
            continue;
        AddNumbers(value, reach);
        std::string_view miter;
        if (name == "stroke-miterlimit")
            miter = value;
        else if (size_t at = value.find("stroke-miterlimit"); at != std::string_view::npos)
            miter = value.substr(at + 17);
        else
            continue;
        while (!miter.empty() && (IsSpace(miter[0]) || miter[0] == ':')) miter.remove_prefix(1);
        reach.miter = std::max(reach.miter, std::fabs(ScanNumber(miter)));
    }
}

// The bound of an element's transform; a gradient's is only checked to be readable.
Reach2D OwnTransform(const Element& e, bool& unreadable) {
    Reach2D reach;
    for (auto& [name, value] : e.attrs) {
        if (name != "transform" && name != "gradientTransform") continue;
        std::optional<Reach2D> own = TransformReach(value);
        unreadable |= !own;
        if (own && name == "transform") reach = reach.Then(*own);
    }
    return reach;
}

PictureInfo ProbeSvg(std::string_view text) {
    PictureInfo info;
    info.format = PictureFormat::Svg;
    // The rasteriser reads up to the first NUL.
    if (size_t nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
    SvgSize size;
    bool inTag = false, sawRoot = false, closed = false, inDefs = false;
    std::vector<size_t> gradientStops;  // of every gradient, in order
    bool oneStopShape = false;          // a shape drawn while the last gradient had one stop
    // Transforms: of the open groups, each with those it is in; of svg elements, which the
    // rasteriser keeps to the end; and the largest any shape is drawn through.
    std::vector<Reach2D> groups;
    Reach2D svgTransform, shapeTransform;
    bool unreadableTransform = false;
    Reach reach;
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
                const Reach2D own = OwnTransform(*e, unreadableTransform);
                const Reach2D inGroup = (groups.empty() ? Reach2D{} : groups.back()).Then(own);
                const Reach2D chain = svgTransform.Then(inGroup);
                const bool shape = CountWork(*e, info);
                if (shape)
                    shapeTransform = {std::max(shapeTransform.scale, chain.scale),
                                      std::max(shapeTransform.shift, chain.shift)};
                if (shape || e->name == "g" || e->name == "svg") AddReach(*e, reach);
                if (e->name == "svg") svgTransform = svgTransform.Then(own);
                if (e->name == "g" && !e->end) groups.push_back(inGroup);
                // Stops go to the gradient begun last, wherever they stand, as the rasteriser
                // reads them; a shape takes a copy of its gradient's stops as they are then.
                if (shape && !gradientStops.empty() && gradientStops.back() == 1)
                    oneStopShape = true;
                if (e->name == "linearGradient" || e->name == "radialGradient")
                    gradientStops.push_back(0);
                else if (e->name == "stop" && !gradientStops.empty())
                    ++gradientStops.back();
                sawRoot = true;
                closed = false;
                if (!inDefs && e->name == "svg") ApplySvgElement(e->attrs, size);
                if (!inDefs && e->name == "defs") inDefs = true;
            }
            if (!e->start && e->name == "g" && !groups.empty()) groups.pop_back();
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
    info.viewX = size.viewX;
    info.viewY = size.viewY;
    info.viewWidth = size.viewWidth;
    info.viewHeight = size.viewHeight;
    const double viewport = std::max({info.width, info.height, size.viewWidth, size.viewHeight});
    const double units = std::max({1.0, reach.units, reach.percent / 100 * viewport,
                                   reach.fontUnits * std::max(12.0, reach.units)});
    info.extent = shapeTransform.scale * units * (1 + reach.miter) + shapeTransform.shift;
    double ratio = std::max(info.width / info.height, info.height / info.width);
    if (!(ratio <= 64))
        info.fault = "has extreme proportions (" + Pixels(info.width, info.height) + ")";
    else if (unreadableTransform)
        info.fault =
            "has a transform the rasteriser cannot read safely (too few numbers or no ')')";
    else if (oneStopShape ||
             std::find(gradientStops.begin(), gradientStops.end(), 1) != gradientStops.end())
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
    // The viewBox is stretched onto the raster, at most by the larger of its two factors, and
    // the edges are then stepped in fixed point; a band moves the frame by at most its height.
    auto stretch = [](double side, double view) { return view > 0 ? side / view : 1.0; };
    const double toRaster = scale * std::max(stretch(info.width, info.viewWidth),
                                             stretch(info.height, info.viewHeight));
    const double reach =
        (info.extent + std::max(std::fabs(info.viewX), std::fabs(info.viewY))) * toRaster +
        2 * std::max(h, double(width));
    if (!(reach <= kMaxSvgRasterExtent))
        return "draws too far outside its frame at that size (up to " + Whole(reach) +
               " pixels away)";
    height = static_cast<int>(h);
    return {};
}
