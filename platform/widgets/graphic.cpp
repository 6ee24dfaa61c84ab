// Driver state of the drawing widgets.
#include "graphic.h"

#include <nlohmann/json.hpp>

#include "../render_list.h"
#include "../unicode.h"
#include "picture.h"
#include "sprite_drawing.h"
#include "text_label.h"

void Graphic::Expose(nlohmann::json& out) const {
    out["color"] = color.ToHex();
}

void Picture::Expose(nlohmann::json& out) const {
    Graphic::Expose(out);
    out["picture"] = sprite.name;
}

void SpriteDrawing::Expose(nlohmann::json& out) const {
    Graphic::Expose(out);
    if (sprite) out["picture"] = sprite.name;
}

void TextLabel::Expose(nlohmann::json& out) const {
    Graphic::Expose(out);
    out["text"] = Unicode::ToUtf8(text_);
    out["font"] = font.name;
    out["fontSize"] = fontSize;
}

void ProTextLabel::Expose(nlohmann::json& out) const {
    TextLabel::Expose(out);
    out["outline"] = outlineColor.ToHex();
}

std::vector<TextRun> TextLabel::Runs() const {
    if (!richText) return {{text_, color}};
    return ParseColorMarkup(text_, color);
}

std::vector<TextRun> ParseColorMarkup(std::u16string_view text, Color base) {
    std::vector<TextRun> runs;
    std::vector<Color> stack{base};
    std::u16string current;
    auto flush = [&] {
        if (!current.empty()) runs.push_back({current, stack.back()}), current.clear();
    };
    static const std::u16string open = u"<color=";
    static const std::u16string close = u"</color>";
    size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, open.size(), open) == 0) {
            size_t end = text.find(u'>', i);
            if (end != std::u16string_view::npos) {
                std::string hex =
                    Unicode::ToUtf8(text.substr(i + open.size(), end - i - open.size()));
                if (auto c = Color::FromHex(hex)) {
                    flush();
                    stack.push_back(*c);
                    i = end + 1;
                    continue;
                }
            }
        } else if (stack.size() > 1 && text.compare(i, close.size(), close) == 0) {
            flush();
            stack.pop_back();
            i += close.size();
            continue;
        }
        current += text[i++];
    }
    flush();
    return runs;
}

void Graphic::HashVisual(VisualHasher& h) const {
    h.Pod(color);
}

void Picture::HashVisual(VisualHasher& h) const {
    Graphic::HashVisual(h);
    h.Str(sprite.name);
    h.Pod(preserveAspect);
}

void SpriteDrawing::HashVisual(VisualHasher& h) const {
    Graphic::HashVisual(h);
    h.Str(sprite.name);
    h.Pod(shape);
    h.Pod(cornerRadius);
}

void TextLabel::HashVisual(VisualHasher& h) const {
    Graphic::HashVisual(h);
    h.Str(text_);
    h.Str(font.name);
    h.Pod(fontSize), h.Pod(align), h.Pod(wrap), h.Pod(autoSize), h.Pod(richText);
}

void ProTextLabel::HashVisual(VisualHasher& h) const {
    TextLabel::HashVisual(h);
    h.Pod(outlineColor);
    h.Pod(outlineWidth);
}
