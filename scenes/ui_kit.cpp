// The untyped halves of the shared builders: skeletons, visuals and animation clips.
#include "ui_kit.h"

#include <algorithm>

#include "localisation/set_text.h"
#include "platform/engine.h"
#include "platform/widgets/arrangement.h"
#include "shell/game_manager.h"
#include "shell/keys_help.h"

namespace ui {

SceneNode* AddNode(SceneNode& parent, std::string name, Rect rect) {
    SceneNode* n = parent.AddChild(std::move(name));
    n->SetRect(rect.x, rect.y, rect.w, rect.h);
    return n;
}

Arrangement& AddLandscapeArrangement(SceneNode& root, std::initializer_list<LandscapeMove> moves) {
    auto* arrange = root.AddChild("Arrangement")->AddComponent<Arrangement>();
    for (const LandscapeMove& m : moves) {
        if (SceneNode* n = root.Find(m.path))
            arrange->Move(n, m.x, m.y, m.fit);
        else if (Engine* e = root.engine())
            e->log().Write(std::string("Landscape arrangement: no node ") + m.path);
    }
    return *arrange;
}

SceneNode* AddBackground(SceneNode& parent, const std::string& sprite) {
    SceneNode* n = parent.AddChild("Background");
    n->Stretch();
    auto* p = n->AddComponent<Picture>(sprite);
    p->raycastTarget = false;
    if (sprite == "UI/background") n->AddComponent<Arrangement>()->Swap(p, "UI/background_wide");
    return n;
}

Picture* AddPicture(SceneNode& parent, std::string name, Rect rect, const std::string& sprite,
                    Color tint, bool preserveAspect) {
    auto* p = AddNode(parent, std::move(name), rect)->AddComponent<Picture>(sprite, tint);
    p->preserveAspect = preserveAspect;
    p->raycastTarget = false;
    return p;
}

SceneNode* AddDim(SceneNode& parent, std::string name, Color color) {
    SceneNode* n = parent.AddChild(std::move(name));
    n->Stretch();
    n->AddComponent<Picture>(color);  // catches the pointer
    return n;
}

namespace {
TextLabel* MakeLabel(SceneNode& n, const LabelStyle& style) {
    TextLabel* label;
    if (style.pro) {
        auto* pro = n.AddComponent<ProTextLabel>();
        pro->outlineColor = style.outline;
        pro->outlineWidth = style.outlineWidth;
        pro->font = kProFont;
        label = pro;
    } else {
        label = n.AddComponent<TextLabel>();
        label->font = kPlainFont;
    }
    label->fontSize = style.size;
    label->color = style.color;
    label->align = style.align;
    label->autoSize = true;
    label->minFontSize = style.size * 0.6f;
    return label;
}
}  // namespace

TextLabel* AddLabel(SceneNode& parent, std::string name, Rect rect, std::u16string code,
                    const LabelStyle& style) {
    SceneNode* n = AddNode(parent, std::move(name), rect);
    TextLabel* label = MakeLabel(*n, style);
    n->AddComponent<SetText>()->textCode = std::move(code);
    return label;
}

TextLabel* AddPlainLabel(SceneNode& parent, std::string name, Rect rect, std::u16string text,
                         const LabelStyle& style) {
    TextLabel* label = MakeLabel(*AddNode(parent, std::move(name), rect), style);
    label->SetText(std::move(text));
    return label;
}

Button* AddButton(SceneNode& parent, std::string name, Rect rect, Color tint, std::u16string code,
                  float textSize) {
    SceneNode* n = AddNode(parent, std::move(name), rect);
    n->AddComponent<Picture>("UI/button", tint);
    auto* button = n->AddComponent<Button>();
    button->clickSound = kClickSound;
    if (!code.empty()) {
        AddLabel(*n, "Text", {30, 10, rect.w - 60, rect.h - 30}, std::move(code),
                 LabelStyle(textSize, kWhite).Pro(kInk, 4));
    }
    return button;
}

Button* AddRoundButton(SceneNode& parent, std::string name, Rect rect, Color tint,
                       const std::string& icon) {
    SceneNode* n = AddNode(parent, std::move(name), rect);
    n->AddComponent<Picture>("UI/button_round", tint);
    auto* button = n->AddComponent<Button>();
    button->clickSound = kClickSound;
    float inset = rect.w * 0.24f;
    AddPicture(*n, "Icon", {inset, inset * 0.85f, rect.w - 2 * inset, rect.h - 2 * inset}, icon);
    return button;
}

TextLabel* AddClueButton(SceneNode& parent, Rect rect, Color tint, Component& controller,
                         const std::string& method, std::u16string captionCode) {
    Button* clue = AddRoundButton(parent, "Clue", rect, tint, "UI/icon_clue");
    clue->clickSound = SoundClip{};
    clue->Bind(&controller, method);
    // The count of clues left, on a badge at the button's corner.
    const float badgeSide = rect.w * 0.45f;
    SceneNode* badge = AddNode(clue->node(), "RewardedIcon",
                               {rect.w * 0.65f, -rect.w * 0.075f, badgeSide, badgeSide});
    auto* dot = badge->AddComponent<SpriteDrawing>();
    dot->shape = SpriteDrawing::Shape::Circle;
    dot->color = kFailDark;  // white digits need the darker red to be read
    TextLabel* count = AddPlainLabel(*badge, "Text", {0, 0, badgeSide, badgeSide - 4}, u"",
                                     LabelStyle(badgeSide * 11 / 18, kWhite));
    if (!captionCode.empty())
        AddLabel(parent, "ClueCaption", {rect.x - 30, rect.y + rect.h + 6, rect.w + 60, 56},
                 std::move(captionCode), LabelStyle(38, kInk));
    return count;
}

Clip PopInClip(float from, float peak, float peakTime, float duration, std::string target,
               PopSound sound) {
    Clip clip;
    clip.duration = duration;
    clip.Add(std::move(target), AnimProperty::Scale)
        .Key(0, from, from, Ease::EaseOut)
        .Key(peakTime, peak, peak, Ease::EaseInOut)
        .Key(duration, 1, 1);
    if (sound == PopSound::Hook) clip.Event(0, "PlaySound");
    return clip;
}

AnimationPlayer* AddMarkerAnimation(SceneNode& marker) {
    auto* anim = marker.AddComponent<AnimationPlayer>();
    anim->states["Pop"].clip = PopInClip(0.6f, 1.1f, 0.16f, 0.25f);
    anim->initialState = "Pop";
    return anim;
}

namespace detail {

SceneNode* BuildSelector(SceneNode& button, MarkerShape shape) {
    Vec2 size = button.size;
    SceneNode* marker = nullptr;
    if (shape == MarkerShape::Ring) {
        float d = std::max(size.x, size.y) * 1.3f;
        marker = AddNode(button, "Selector", {(size.x - d) / 2, (size.y - d) / 2, d, d});
        marker->AddComponent<Picture>("UI/selector")->raycastTarget = false;
    } else {
        // A golden frame just outside the button with the check badge at its corner.
        const float gap = 8, bar = 10;
        Rect r{-gap - bar, -gap - bar, size.x + 2 * (gap + bar), size.y + 2 * (gap + bar)};
        marker = AddNode(button, "Selector", r);
        auto addBar = [&](const char* name, Rect b) {
            auto* s = AddNode(*marker, name, b)->AddComponent<SpriteDrawing>();
            s->shape = SpriteDrawing::Shape::RoundRect;
            s->cornerRadius = bar / 2;
            s->color = kGold;
        };
        addBar("Top", {0, 0, r.w, bar});
        addBar("Bottom", {0, r.h - bar, r.w, bar});
        addBar("Left", {0, 0, bar, r.h});
        addBar("Right", {r.w - bar, 0, bar, r.h});
        const float badge = 56;
        SceneNode* b =
            AddNode(*marker, "Badge", {r.w - badge * 0.75f, r.h - badge * 0.75f, badge, badge});
        auto* ring = b->AddComponent<SpriteDrawing>();
        ring->shape = SpriteDrawing::Shape::Circle;
        ring->color = kWhite;
        SceneNode* dot = AddNode(*b, "Dot", {5, 5, badge - 10, badge - 10});
        auto* fill = dot->AddComponent<SpriteDrawing>();
        fill->shape = SpriteDrawing::Shape::Circle;
        fill->color = kSuccess;
        AddPicture(*dot, "Check", {8, 8, badge - 26, badge - 26}, "UI/icon_check");
    }
    marker->SetActive(false);
    AddMarkerAnimation(*marker);
    return marker;
}

SceneNode* BuildFade(SceneNode& parent, std::string name, FadeKind kind,
                     const FadeOptions& options) {
    SceneNode* fade = parent.AddChild(std::move(name));
    fade->Stretch();
    fade->order = kFadeLayer;
    fade->AddComponent<Picture>(options.color);  // blocks presses while it runs
    auto* anim = fade->AddComponent<AnimationPlayer>();
    AnimState state;
    Clip& clip = state.clip;
    const float d = options.duration;
    clip.duration = d;
    Track& alpha = clip.Add("", AnimProperty::Alpha);
    switch (kind) {
        case FadeKind::Reveal:
            clip.duration = d / 2;
            alpha.Key(0, 1, Ease::EaseInOut).Key(d / 2, 0);
            clip.Event(d / 2, options.endMethod);
            break;
        case FadeKind::Cover:
            alpha.Key(0, 0, Ease::EaseInOut).Key(d / 2, 1, Ease::EaseInOut).Key(d, 0);
            clip.Event(d / 2, "LoadNextScene").Event(d, options.endMethod);
            break;
        case FadeKind::ToScene:
            // The scene change happens at the darkest moment; should the scene not exist the
            // fade clears again and the current screen stays usable.
            alpha.Key(0, 0, Ease::EaseInOut).Key(d / 2, 1, Ease::EaseInOut).Key(d, 0);
            clip.Event(d / 2, "GoToScene").Event(d, options.endMethod);
            break;
    }
    if (options.sound) clip.Event(0, "PlaySound");
    anim->states["Fade"] = state;
    anim->initialState = "Fade";
    fade->SetActive(false);
    return fade;
}

ResultCardNodes BuildResultCard(SceneNode& parent, const ResultCard& result) {
    SceneNode* display =
        AddNode(parent, result.name, {0, result.top, kCanvasWidth, kCanvasHeight - result.top});
    display->order = kResultLayer;
    display->AddComponent<Picture>(Color::Clear());  // catches every press
    const Rect c = result.card;
    SceneNode* card = AddNode(*display, "Card", {c.x, c.y - result.top, c.w, c.h});
    // Landscape: across the window below the top bar, the card where the scene asks.
    auto* arrange = display->AddComponent<Arrangement>();
    const float top = result.top > 0 ? kLandscapeBarHeight : 0;
    const Rect area{0, top, kLandscapeCanvas.x, kLandscapeCanvas.y - top};
    arrange->Place(display, area);
    const float fit = std::min({1.0f, (area.h - 60) / c.h, 950 / c.w});
    arrange->Move(card, result.landscapeCentre.x - c.w * fit / 2,
                  result.landscapeCentre.y - top - c.h * fit / 2, fit);
    card->AddComponent<Picture>("UI/panel");
    // The panel's header band holds the title; a line, the picture and the button follow.
    TextLabel* title = AddLabel(*card, "Title", {40, 8, c.w - 80, 104}, result.titleCode,
                                LabelStyle(80, result.titleColor).Pro(kInk, 6));
    title->wrap = false;  // one line in the header band: long titles shrink instead
    title->autoSize = true;
    title->minFontSize = 40;
    float y = 124;
    if (!result.lineCode.empty()) {
        AddLabel(*card, "Line", {40, y, c.w - 80, 60}, result.lineCode, LabelStyle(40, kMuted));
        y += 64;
    }
    const float buttonH = 150, artSide = c.h - y - buttonH - 48;
    if (!result.picture.empty() && artSide > 40)
        AddPicture(*card, "Art", {(c.w - artSide) / 2, y, artSide, artSide}, result.picture);
    ResultCardNodes out;
    out.display = display;
    out.button = AddButton(*card, "Button", {90, c.h - buttonH - 28, c.w - 180, buttonH},
                           result.buttonColor, result.buttonCode, 60);
    out.button->isDefault = true;  // Return or Space press it
    out.animator = display->AddComponent<AnimationPlayer>();
    Clip show = PopInClip(result.popFrom, 1.02f, 0.3f, 0.45f, "Card");
    for (const auto& [time, method] : result.events) {
        show.Event(time, method);
        show.duration = std::max(show.duration, time);
    }
    out.animator->states[result.state].clip = std::move(show);
    out.animator->initialState = result.state;
    display->SetActive(false);
    return out;
}

}  // namespace detail

SceneNode* AddKeysHelp(SceneNode& root) {
    SceneNode* holder = root.AddChild("KeysHelp");
    holder->Stretch();
    auto* help = holder->AddComponent<KeysHelp>();
    SceneNode* panel = holder->AddChild("Panel");
    panel->Stretch();
    panel->SetActive(false);
    help->panel = panel;
    SceneNode* dim = AddDim(*panel, "Dim", kInk.WithAlpha(0.55f));
    dim->order = kHelpLayer;
    auto* away = dim->AddComponent<Button>();  // a tap beside the card closes the list
    away->focusable = false;
    away->Bind(help, "Close");

    // Key names read the same in every language; what they do follows the language.
    struct Row {
        std::u16string keys, keysCode, meaning;
    };
    const std::vector<Row> rows{{u"Tab, Shift+Tab", {}, u"keys_focus"},
                                {{}, u"keys_arrows_name", u"keys_arrows"},
                                {u"Return, Space", {}, u"keys_press"},
                                {u"A–Z, 1–9", {}, u"keys_type"},
                                {u"Esc", {}, u"keys_back"},
                                {u"F11", {}, u"keys_full"},
                                {u"Ctrl+Q", {}, u"keys_quit"},
                                {u"F1", {}, u"keys_help"}};
    const float cardW = 960, rowH = 84, top = 190;
    const float cardH = top + rowH * static_cast<float>(rows.size()) + 60;
    const float cardX = (kCanvasWidth - cardW) / 2, cardY = (kCanvasHeight - cardH) / 2;
    SceneNode* card = AddNode(*panel, "Card", {cardX, cardY, cardW, cardH});
    card->order = kHelpLayer;
    card->AddComponent<Picture>("UI/panel");
    AddLabel(*card, "Title", {40, 40, cardW - 80, 110}, u"keys_title",
             LabelStyle(kPanelTitleSize, kWhite).Pro(kInk, 6));
    for (size_t i = 0; i < rows.size(); ++i) {
        const float y = top + rowH * static_cast<float>(i);
        SceneNode* row = AddNode(*card, "Row" + std::to_string(i), {50, y, cardW - 100, rowH});
        const Rect keyRect{0, 0, 330, rowH}, meaningRect{350, 0, cardW - 450, rowH};
        LabelStyle keyStyle(40, kIndigoDark, TextAlign::Left),
            meaningStyle(40, kInk, TextAlign::Left);
        TextLabel* k = rows[i].keysCode.empty()
                           ? AddPlainLabel(*row, "Keys", keyRect, rows[i].keys, keyStyle)
                           : AddLabel(*row, "Keys", keyRect, rows[i].keysCode, keyStyle);
        TextLabel* m = AddLabel(*row, "Meaning", meaningRect, rows[i].meaning, meaningStyle);
        for (TextLabel* label : {k, m}) {
            label->wrap = false;
            label->autoSize = true;
            label->minFontSize = 28;
        }
    }
    SceneNode* constant = panel->AddChild("CanvasConstantSize");
    constant->Stretch();
    constant->order = kHelpLayer;
    Button* close =
        AddRoundButton(*constant, "CloseButton", {cardX + cardW - 120, cardY - 40, 150, 150},
                       kOrange, "UI/icon_close");
    close->isDefault = true;  // Return or Space close the list
    close->Bind(help, "Close");
    // Landscape: the card in the middle of the window, its close button on its corner.
    auto* arrange = panel->AddComponent<Arrangement>();
    const float landX = (kLandscapeCanvas.x - cardW) / 2, landY = (kLandscapeCanvas.y - cardH) / 2;
    arrange->Move(card, landX, landY);
    arrange->Move(&close->node(), landX + cardW - 120, landY - 40);
    return holder;
}

namespace detail {

namespace {
constexpr int kDifficultySizeGroup = 1;
}  // namespace

PanelSkeleton BuildPanelSkeleton(SceneNode& parent, const SettingsPanelOptions& options,
                                 const std::vector<std::u16string_view>& difficultyLabels) {
    PanelSkeleton s{};
    s.panel = parent.AddChild(options.name);
    s.panel->Stretch();
    s.panel->SetActive(false);

    SceneNode* fondo = AddDim(*s.panel, "CanvasFondo", kInk.WithAlpha(0.55f));
    fondo->order = kPanelLayer;

    const bool withDifficulty = !difficultyLabels.empty();
    const float cardW = 900, cardX = (kCanvasWidth - cardW) / 2;
    const float soundTop = withDifficulty ? 920 : 630;
    const float cardH = soundTop + 520;
    const float cardY = (kCanvasHeight - cardH) / 2;
    s.card = AddNode(*s.panel, "CanvasSettings", {cardX, cardY, cardW, cardH});
    s.card->order = kPanelLayer;
    s.card->AddComponent<Picture>("UI/panel");  // catches presses that miss a button

    LabelStyle title = LabelStyle(kPanelTitleSize, kWhite).Pro(kInk, 6);
    AddLabel(*s.card, "Title", {40, 40, cardW - 80, 110}, u"settings", title);
    LabelStyle caption(kBodySize, kMuted);
    AddLabel(*s.card, "LanguageCaption", {40, 185, cardW - 80, 70}, u"language", caption);

    s.flagsPanel = AddNode(*s.card, "FlagsPanel", {0, 280, cardW, 300});
    const float flagW = 165, flagH = 110, gapX = 45, gapY = 60;
    const float flagsX = (cardW - (4 * flagW + 3 * gapX)) / 2;
    for (size_t i = 0; i < Texts::kAllLanguages.size(); ++i) {
        float x = flagsX + static_cast<float>(i % 4) * (flagW + gapX);
        float y = 10 + static_cast<float>(i / 4) * (flagH + gapY);
        // Named after the language already, so the first opening finds the flag in force
        // before the flags have come to life.
        SceneNode* flag = AddNode(*s.flagsPanel, Texts::LanguageName(Texts::kAllLanguages[i]),
                                  {x, y, flagW, flagH});
        flag->AddComponent<Picture>("Flags/" + Texts::LanguageName(Texts::kAllLanguages[i]));
        flag->AddComponent<Button>()->clickSound = kClickSound;
        // The language's own name under its flag, in a face that draws every alphabet.
        static const char16_t* const kOwnNames[] = {u"English",   u"Español",  u"Français",
                                                    u"Português", u"Русский",  u"Deutsch",
                                                    u"Italiano",  u"Indonesia"};
        TextLabel* own = AddPlainLabel(*flag, "Name", {-20, flagH + 20, flagW + 40, 40},
                                       kOwnNames[i], LabelStyle(28, kInk));
        own->font = kRussianPlainFont;
        own->wrap = false;
        own->autoSize = true;
        own->raycastTarget = false;
        s.flags.push_back(flag);
    }

    if (withDifficulty) {
        AddLabel(*s.card, "DifficultyCaption", {40, 630, cardW - 80, 70}, u"difficulty", caption);
        const size_t n = difficultyLabels.size();
        const float gap = 24, rowW = cardW - 100;
        const float w = (rowW - gap * static_cast<float>(n - 1)) / static_cast<float>(n);
        for (size_t i = 0; i < n; ++i) {
            Rect r{50 + static_cast<float>(i) * (w + gap), 730, w, 130};
            Button* b = AddButton(*s.card, "Difficulty" + std::to_string(i), r, kIndigo,
                                  std::u16string(difficultyLabels[i]), n > 3 ? 36 : 44);
            // Narrow buttons: long names shrink to fit on one line rather than wrap, and the
            // row keeps one size, that of the longest.
            if (auto* text = b->node().Find("Text")) {
                text->SetRect(12, 10, w - 24, 100);  // the button's width, less its rounded ends
                auto* label = text->GetComponent<TextLabel>();
                label->wrap = false;
                label->autoSize = true;
                label->minFontSize = 22;
                label->sizeGroup = kDifficultySizeGroup;
            }
            s.difficultyButtons.push_back(&b->node());
        }
    }

    AddLabel(*s.card, "SoundCaption", {40, soundTop, cardW - 80, 70}, u"sound", caption);
    const float round = 160, cx = cardW / 2;
    s.yesButton =
        &AddRoundButton(*s.card, "YesButton", {cx - 170 - round / 2, soundTop + 100, round, round},
                        kTeal, "UI/icon_sound_on")
             ->node();
    s.noButton =
        &AddRoundButton(*s.card, "NoButton", {cx + 170 - round / 2, soundTop + 100, round, round},
                        kFail, "UI/icon_sound_off")
             ->node();
    LabelStyle small(kBodySize, kInk);
    AddLabel(*s.card, "OnText", {cx - 170 - 130, soundTop + 285, 260, 60}, u"on", small);
    AddLabel(*s.card, "OffText", {cx + 170 - 130, soundTop + 285, 260, 60}, u"off", small);

    LabelStyle versionStyle(kSmallSize, kMuted, TextAlign::Right);
    AddLabel(*s.card, "VersionCaption", {40, soundTop + 410, cx - 50, 56}, u"version",
             versionStyle);
    versionStyle.align = TextAlign::Left;
    s.versionText = AddPlainLabel(*s.card, "VersionText", {cx + 10, soundTop + 410, cx - 50, 56},
                                  u"", versionStyle);

    // Landscape: the card in the middle, small enough to stand in the window, its close button
    // on its corner as in portrait.
    auto* arrange = s.panel->AddComponent<Arrangement>();
    const float fit = std::min(1.0f, (kLandscapeCanvas.y - 80) / cardH);
    const float landX = (kLandscapeCanvas.x - cardW * fit) / 2;
    const float landY = (kLandscapeCanvas.y - cardH * fit) / 2;
    arrange->Move(s.card, landX, landY, fit);

    // The card grows into place as the panel opens.
    auto* open = s.panel->AddComponent<AnimationPlayer>();
    AnimState grow;
    grow.clip.duration = 0.3f;
    grow.clip.Add("CanvasSettings", AnimProperty::Scale)
        .Key(0, 0.9f, 0.9f, Ease::EaseOut)
        .Key(0.3f, 1, 1);
    open->states["Open"] = grow;
    open->initialState = "Open";

    SceneNode* constant = s.panel->AddChild("CanvasConstantSize");
    constant->Stretch();
    constant->order = kPanelLayer;
    s.closeButton =
        AddRoundButton(*constant, "CloseButton", {cardX + cardW - 120, cardY - 40, 150, 150},
                       kOrange, "UI/icon_close");
    arrange->Move(&s.closeButton->node(), landX + (cardW - 120) * fit, landY - 40 * fit, fit);
    return s;
}

}  // namespace detail
}  // namespace ui
