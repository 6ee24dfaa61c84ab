// Text widgets: TextLabel with the plain font and ProTextLabel with the pro font and an
// outline. Text is UTF-16; inline <color=#RRGGBBAA>...</color> markup is parsed into runs.
#pragma once

#include <string>
#include <vector>

#include "graphic.h"

// A font is known by its resource name ("fonts/Quicksand-Bold"); the backend loads it.
struct Font {
    std::string name;
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Font&) const = default;
};

enum class TextAlign {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

struct TextRun {
    std::u16string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};

// Splits marked-up text into runs of one colour; unknown or broken tags stay as text.
std::vector<TextRun> ParseColorMarkup(std::u16string_view text, Color base);

class TextLabel : public Graphic {
    QUARTET_COMPONENT(TextLabel)
  public:
    TextLabel() { raycastTarget = false; }

    Font font;
    float fontSize = 48;  // reference pixels
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    bool richText = true;
    // Shrinks the size so the text fits the rectangle, down to minFontSize.
    bool autoSize = false;
    float minFontSize = 18;
    // Labels of one non-zero group on screen together are drawn at one size, the largest all of
    // them fit at (a row of buttons whose captions shrink by different amounts otherwise).
    int sizeGroup = 0;

    const std::u16string& text() const { return text_; }
    void SetText(std::u16string text) { text_ = std::move(text); }
    std::vector<TextRun> Runs() const;
    void Expose(nlohmann::json& out) const override;
    void HashVisual(VisualHasher& h) const override;

  private:
    std::u16string text_;
};

class ProTextLabel : public TextLabel {
    QUARTET_COMPONENT(ProTextLabel)
  public:
    Color outlineColor = Color::Black();
    float outlineWidth = 0;  // reference pixels; 0 draws no outline
    // Scene-space labels sit among sprites rather than on the interface layer.
    bool sceneSpace = false;
    void Expose(nlohmann::json& out) const override;
    void HashVisual(VisualHasher& h) const override;
};
