// Narrowing an SVG's root to a band of rows. Only plain roots are taken; anything this reading
// is unsure of gives no band, and the picture is then rasterised in one piece.
#include "svg_bands.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
bool Space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Skips what may come before the root: white space, an XML declaration, comments, a doctype.
size_t SkipProlog(std::string_view s) {
    size_t i = 0;
    for (;;) {
        while (i < s.size() && Space(s[i])) ++i;
        auto skipTo = [&](std::string_view open, std::string_view close) {
            if (s.substr(i, open.size()) != open) return false;
            size_t end = s.find(close, i + open.size());
            i = end == std::string_view::npos ? s.size() : end + close.size();
            return true;
        };
        if (skipTo("<?", "?>") || skipTo("<!--", "-->") || skipTo("<!", ">")) continue;
        return i;
    }
}

struct Attribute {
    std::string_view name, value;
    size_t begin, end;  // the whole attribute within the SVG text
};

// The attributes of the start tag whose name ends at `i`; false when the tag is not plain.
bool ReadAttributes(std::string_view s, size_t i, std::vector<Attribute>& out, size_t& tagEnd) {
    for (;;) {
        size_t begin = i;
        while (i < s.size() && Space(s[i])) ++i;
        if (i >= s.size()) return false;
        if (s[i] == '>') {
            tagEnd = i;
            return true;
        }
        size_t nameStart = i;
        while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == ':' ||
                                s[i] == '-' || s[i] == '_' || s[i] == '.'))
            ++i;
        if (i == nameStart) return false;  // "/>" or something stranger
        std::string_view name = s.substr(nameStart, i - nameStart);
        while (i < s.size() && Space(s[i])) ++i;
        if (i >= s.size() || s[i] != '=') return false;
        ++i;
        while (i < s.size() && Space(s[i])) ++i;
        if (i >= s.size() || (s[i] != '"' && s[i] != '\'')) return false;
        char quote = s[i++];
        size_t close = s.find(quote, i);
        if (close == std::string_view::npos) return false;
        out.push_back({name, s.substr(i, close - i), begin, close + 1});
        i = close + 1;
    }
}

// A number, and nothing after it but "px"; the whole text must be used.
std::optional<double> Pixels(std::string_view v) {
    std::string text(v);
    char* end = nullptr;
    double d = std::strtod(text.c_str(), &end);
    std::string_view rest(end, text.c_str() + text.size() - end);
    while (!rest.empty() && Space(rest.back())) rest.remove_suffix(1);
    if (end == text.c_str() || !(rest.empty() || rest == "px") || !std::isfinite(d) || d <= 0)
        return std::nullopt;
    return d;
}

std::optional<std::vector<double>> ViewBox(std::string_view v) {
    std::string text(v);
    std::vector<double> n;
    const char* p = text.c_str();
    for (;;) {
        while (*p && (Space(*p) || *p == ',')) ++p;
        if (!*p) break;
        char* end = nullptr;
        double d = std::strtod(p, &end);
        if (end == p || !std::isfinite(d)) return std::nullopt;
        n.push_back(d);
        p = end;
    }
    if (n.size() != 4 || n[2] <= 0 || n[3] <= 0) return std::nullopt;
    return n;
}

// Whether anything in the text is measured against the viewport, which a band narrows: a
// percentage anywhere but in a gradient stop's offset (itself a share of the gradient) or in a
// gradient measured on the shape it fills, and
// a gradient in user space that leaves any of its geometry to the defaults (those are shares
// of the viewport too) or takes it from another gradient. The reading is of the raw text,
// tags cut at every '<' and '>' as the rasteriser cuts them, so whatever it may take for an
// attribute is looked at.
bool MeasuredAgainstViewport(std::string_view s) {
    // The tag around `at`, from its '<' to its '>' (or the end); empty outside any tag.
    auto tagAround = [&](size_t at) -> std::string_view {
        const size_t open = s.rfind('<', at), close = s.find('>', at);
        if (open == std::string_view::npos) return {};
        return s.substr(open, close == std::string_view::npos ? s.size() - open : close - open);
    };
    // A gradient measured on the shape it fills: its percentages are shares of that shape.
    auto onTheShape = [](std::string_view tag) {
        return (tag.starts_with("<linearGradient") || tag.starts_with("<radialGradient")) &&
               tag.find("userSpaceOnUse") == std::string_view::npos &&
               tag.find("href") == std::string_view::npos;
    };
    for (size_t at = s.find('%'); at != std::string_view::npos; at = s.find('%', at + 1)) {
        if (onTheShape(tagAround(at))) continue;
        size_t quote = s.find_last_of("\"'<>", at);
        if (quote == std::string_view::npos || s[quote] == '<' || s[quote] == '>') return true;
        std::string_view before = s.substr(0, quote);
        while (!before.empty() && Space(before.back())) before.remove_suffix(1);
        if (!before.ends_with('=')) return true;
        before.remove_suffix(1);
        while (!before.empty() && Space(before.back())) before.remove_suffix(1);
        if (!before.ends_with("offset") || (before.size() > 6 && !Space(before[before.size() - 7])))
            return true;
    }
    for (size_t at = s.find("Gradient"); at != std::string_view::npos;
         at = s.find("Gradient", at + 1)) {
        std::string_view tag = tagAround(at);
        if (tag.empty()) continue;  // text, not a tag
        if (tag.find("href") != std::string_view::npos) return true;
        if (tag.find("userSpaceOnUse") == std::string_view::npos) continue;
        const bool radial = tag.find("radial") != std::string_view::npos;
        const char* linear[] = {"x1", "y1", "x2", "y2"};
        const char* round[] = {"cx", "cy", "r"};
        auto given = [&](std::string_view name) {
            for (size_t n = tag.find(name); n != std::string_view::npos; n = tag.find(name, n + 1))
                if (Space(tag[n - 1]) && n + name.size() < tag.size() &&
                    (tag[n + name.size()] == '=' || Space(tag[n + name.size()])))
                    return true;
            return false;
        };
        if (radial) {
            for (const char* name : round)
                if (!given(name)) return true;
        } else {
            for (const char* name : linear)
                if (!given(name)) return true;
        }
    }
    return false;
}

std::string Number(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}
}  // namespace

std::optional<std::string> SvgBandDocument(std::string_view svg, int width, int first, int rows) {
    if (width <= 0 || first < 0 || rows <= 0) return std::nullopt;
    const size_t root = SkipProlog(svg);
    if (svg.substr(root, 4) != "<svg" || root + 4 >= svg.size() || !Space(svg[root + 4]))
        return std::nullopt;
    // A nested <svg> would bring sizes of its own into the picture.
    if (svg.find("<svg", root + 4) != std::string_view::npos) return std::nullopt;
    if (MeasuredAgainstViewport(svg)) return std::nullopt;
    std::vector<Attribute> attrs;
    size_t tagEnd = 0;
    if (!ReadAttributes(svg, root + 4, attrs, tagEnd)) return std::nullopt;
    std::optional<double> w, h;
    std::optional<std::vector<double>> box;
    for (const Attribute& a : attrs) {
        if (a.name == "width") w = Pixels(a.value);
        if (a.name == "height") h = Pixels(a.value);
        if (a.name == "viewBox" && !(box = ViewBox(a.value))) return std::nullopt;
        if (a.name == "preserveAspectRatio") return std::nullopt;
    }
    if (!w || !h) return std::nullopt;
    std::vector<double> view = box ? *box : std::vector<double>{0, 0, *w, *h};
    const double sx = *w / view[2], sy = *h / view[3];
    if (std::fabs(sx - sy) > 1e-6 * std::max(sx, sy)) return std::nullopt;

    // As the rasteriser scales: to `width` pixels, in single precision.
    const double scale = static_cast<double>(static_cast<float>(width) / static_cast<float>(*w));
    const double perUnit = scale * sx;  // pixels per viewBox unit
    std::string out(svg.substr(0, root + 4));
    for (const Attribute& a : attrs)
        if (a.name != "width" && a.name != "height" && a.name != "viewBox")
            out.append(svg.substr(a.begin, a.end - a.begin));
    out += " width=\"" + Number(*w) + "\" height=\"" + Number(rows / scale) + "\" viewBox=\"" +
           Number(view[0]) + " " + Number(view[1] + first / perUnit) + " " + Number(view[2]) + " " +
           Number(rows / perUnit) + "\"";
    out.append(svg.substr(tagEnd));
    return out;
}
