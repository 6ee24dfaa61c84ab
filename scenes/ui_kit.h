// Builders for the look every screen shares: palette, background, labels that follow the
// language, pill and round buttons, "Selector" markers, fades and the settings panel. Game
// scenes use them so all screens look alike; see docs/style.md for the palette and shapes.
//
//   ui::AddBackground(root);
//   auto* next = ui::AddButton(root, "NextButton", {240, 1500, 600, 150}, ui::kBlue, u"hm_next");
//   next->Bind(controller, "NextLevelButtonPressed");
//   SceneNode* fadeInOut = ui::AddFade<HM_AnimationFunctions>(*holder, "FadeInOut",
//                                                              ui::FadeKind::Cover);
//   ui::SettingsPanelNodes p = ui::BuildSettingsPanel<HM_Settings, HM_LanguageFlags,
//                                                     HM_AnimationFunctions>(*holder, {});
//   p.panelComponent->YesButton = p.yesButton;  // the panel's own field names
#pragma once

#include <initializer_list>

class Arrangement;

#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/color.h"
#include "platform/scene_node.h"
#include "platform/sound.h"
#include "platform/widgets/button.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite_drawing.h"
#include "platform/widgets/text_label.h"
#include "shell/game_navigation.h"

namespace ui {

// Palette (docs/style.md): the one place scene colours are declared. Dark shades sit at about
// 75 % brightness, light ones about 130 %.
inline constexpr Color kInk = Color::Rgb(0x2E3250);    // dark text, pro outlines, fades
inline constexpr Color kMuted = Color::Rgb(0x5F6690);  // muted text, on white cards only
inline constexpr Color kShadowInk = Color::Rgb(0x1E2A55);
inline constexpr Color kShadow = Color::Rgb(0x1E2A55, 0.18f);  // depth copies under cards
inline constexpr Color kPanelRim = Color::Rgb(0xDDE4F4);
inline constexpr Color kOrange = Color::Rgb(0xFF7A45);  // primary buttons
inline constexpr Color kIndigo = Color::Rgb(0x5B6CF0);  // secondary buttons
inline constexpr Color kIndigoDark = Color::Rgb(0x4451B4);
inline constexpr Color kAmber = Color::Rgb(0xFFB23F);  // Hangman
inline constexpr Color kAmberLight = Color::Rgb(0xFFD27A);
inline constexpr Color kAmberDark = Color::Rgb(0xD98A12);
inline constexpr Color kAmberInk = Color::Rgb(0xA35F00);  // amber text on white (5:1)
inline constexpr Color kBlue = Color::Rgb(0x3D9BFF);      // Sudoku
inline constexpr Color kBlueLight = Color::Rgb(0x7DBBFF);
inline constexpr Color kBlueDark = Color::Rgb(0x2A74D0);
inline constexpr Color kPurple = Color::Rgb(0xA56BF5);  // Word Search
inline constexpr Color kPurpleLight = Color::Rgb(0xC9A2FF);
inline constexpr Color kPurpleDark = Color::Rgb(0x7A4FD6);
inline constexpr Color kTeal = Color::Rgb(0x1FC2A7);  // Tic-Tac-Toe
inline constexpr Color kTealLight = Color::Rgb(0x6FE0CF);
inline constexpr Color kTealDark = Color::Rgb(0x15947F);
inline constexpr Color kTealInk = Color::Rgb(0x0E6E5E);  // teal text on white (6:1)
inline constexpr Color kSuccess = Color::Rgb(0x3CCB6A);  // found, right, won
inline constexpr Color kSuccessDark = Color::Rgb(0x2FA95A);
inline constexpr Color kFail = Color::Rgb(0xEF4B5C);  // wrong, lost
inline constexpr Color kFailDark = Color::Rgb(0xB33845);
inline constexpr Color kGold = Color::Rgb(0xFFD23F);  // markers
inline constexpr Color kGoldDark = Color::Rgb(0xE0A800);
inline constexpr Color kWhite = Color::White();
inline constexpr Color kUnavailable = Color::Rgb(0xB7BDD8);  // a button that does nothing now

// Type sizes (docs/style.md).
// On a landscape canvas the home and settings buttons and a game's score stay in a bar this tall
// along the top; result displays leave it free as they leave the portrait top bar.
inline constexpr float kLandscapeBarHeight = 230;
inline constexpr float kScreenTitleSize = 96;
inline constexpr float kPanelTitleSize = 72;
inline constexpr float kButtonTextSize = 60;
inline constexpr float kBodySize = 44;
inline constexpr float kSmallSize = 32;

// Screen fades: each way takes this long.
inline constexpr float kFadeSeconds = 0.35f;

// Fonts by role; the labels that follow the language take the manager's fonts instead.
inline const Font kPlainFont{"fonts/Quicksand-Bold"};
inline const Font kProFont{"fonts/Comfortaa-Bold"};
inline const Font kRussianPlainFont{"fonts/OpenSans-SemiBold"};
// Comfortaa draws Cyrillic too, so Russian titles keep the look of the Latin ones (and
// "Quartet" stays itself); Quicksand has no Cyrillic, so plain Russian text takes Open Sans.
inline const Font kRussianProFont{"fonts/Comfortaa-Bold"};

inline const SoundClip kClickSound{"ui_click"};
inline const SoundClip kMarkerSound{"marker_select"};
inline const SoundClip kFadeSound{"fade_whoosh"};

// Drawing layers, bottom to top: every node's `order` in a scene file is one of these (plus a
// small step within a layer where a Part of the scene says so).
enum Layer : int {
    kContentLayer = 0,
    kLineLayer = 1,               // word-search lines: each found word's line a layer higher
    kBannerLayer = 10,            // result banners over a game's cards and board
    kClosingAnimationLayer = 40,  // a game's closing animations, over its board
    kLetterLayer = 45,            // word-search letters, over the lines drawn across them
    kResultLayer = 50,            // result displays, over everything of the game
    kPanelLayer = 100,            // settings panels
    kHelpLayer = 150,             // the key list (F1), over a settings panel
    kFadeLayer = 200,             // fades over everything
    kDebugLayer = 201,            // the on-screen debug log
};

// Landscape places for nodes found by path below `root`, for a scene's own arrangement; a
// path that names nothing is written to the log, so a renamed node is noticed.
struct LandscapeMove {
    const char* path;
    float x, y, fit = 1;
};
Arrangement& AddLandscapeArrangement(SceneNode& root, std::initializer_list<LandscapeMove> moves);

SceneNode* AddNode(SceneNode& parent, std::string name, Rect rect);
SceneNode* AddBackground(SceneNode& parent, const std::string& sprite = "UI/background");
Picture* AddPicture(SceneNode& parent, std::string name, Rect rect, const std::string& sprite,
                    Color tint = kWhite, bool preserveAspect = true);
// A full-screen tint that catches the pointer so nothing below can be pressed.
SceneNode* AddDim(SceneNode& parent, std::string name, Color color);

struct LabelStyle {
    float size = 56;
    Color color = kInk;
    TextAlign align = TextAlign::Center;
    bool pro = false;  // ProTextLabel with an outline
    Color outline = kWhite;
    float outlineWidth = 0;

    LabelStyle() = default;
    LabelStyle(float textSize, Color textColor, TextAlign alignment = TextAlign::Center)
        : size(textSize), color(textColor), align(alignment) {}
    // A ProTextLabel (the pro font), with an outline when the width is above 0.
    LabelStyle& Pro(Color outlineColor = kWhite, float width = 0) {
        pro = true, outline = outlineColor, outlineWidth = width;
        return *this;
    }
};
// A label that shows the table's text for `code` and follows the language (SetText).
TextLabel* AddLabel(SceneNode& parent, std::string name, Rect rect, std::u16string code,
                    const LabelStyle& style = {});
// A label whose text the code sets.
TextLabel* AddPlainLabel(SceneNode& parent, std::string name, Rect rect, std::u16string text,
                         const LabelStyle& style = {});

// A tinted pill button; with a code, a label child "Text" follows the language.
Button* AddButton(SceneNode& parent, std::string name, Rect rect, Color tint,
                  std::u16string code = {}, float textSize = kButtonTextSize);
// A tinted round button (160 across in the style) with a white icon child "Icon".
Button* AddRoundButton(SceneNode& parent, std::string name, Rect rect, Color tint,
                       const std::string& icon);

// The round clue button "Clue" bound to `method` of `controller`, with the count of clues left
// on its badge "RewardedIcon"/"Text" (returned) and, with a code, a caption under it. A press
// with no clue left sounds only the game's no-clue clip, so the button has no click.
TextLabel* AddClueButton(SceneNode& parent, Rect rect, Color tint, Component& controller,
                         const std::string& method, std::u16string captionCode = {});

// A result display of a game: a clear cover from `top` down that catches every press, and on
// it a card with a title, a picture and one button. The display carries the hook `Hooks` (with
// the result sound, raised as the card pops in) and an AnimationPlayer whose state (`state`,
// also its initial one) pops the card and raises `events` at their times; it starts inactive.
struct ResultCard {
    std::string name;
    float top = 230;
    Rect card{90, 1336, 900, 556};  // below a game's board, over its keypad or word list
    // On a landscape canvas the card stands over the right half, where the keypad or the word
    // list is, centred on this point and no taller than the space under the top bar.
    Vec2 landscapeCentre{
        1425, kLandscapeBarHeight + (1080 - kLandscapeBarHeight) / 2};  // landscape canvas height
    std::u16string titleCode;
    Color titleColor = kSuccess;
    std::u16string lineCode;  // an optional line under the title
    std::string picture;
    std::u16string buttonCode;
    Color buttonColor = kOrange;
    SoundClip sound;
    std::vector<std::pair<float, std::string>> events;
    std::string state = "Show";  // the animation state that pops the card in
    float popFrom = 0.9f;        // the card's scale as it starts to pop in
};
struct ResultCardNodes {
    SceneNode* display = nullptr;
    Button* button = nullptr;
    AnimationPlayer* animator = nullptr;
};
template <class Hooks>
ResultCardNodes AddResultCard(SceneNode& parent, const ResultCard& result,
                              GameNavigationBase& controller);

// A pop-in: the scale of the node (or of its child at `target`) starts at `from`, passes `peak`
// at `peakTime` and settles at full size at `duration`, raising PlaySound as it starts unless
// told it pops in silently (a node with no sound hook).
enum class PopSound { Hook, Silent };
Clip PopInClip(float from, float peak, float peakTime, float duration, std::string target = {},
               PopSound sound = PopSound::Hook);
// The marker's pop-in with its sound hook at the start.
AnimationPlayer* AddMarkerAnimation(SceneNode& marker);
enum class MarkerShape { Ring, Frame };
// The "Selector" child of a choice button, inactive, carrying the hook `Hooks` with the marker
// sound and a channel of its own; its animation raises PlaySound as it appears.
template <class Hooks>
SceneNode* AddSelector(SceneNode& button, MarkerShape shape, SoundClip sound = kMarkerSound);

// The key list F1 shows: "KeysHelp" (first in `root`, so it reads Escape before the games),
// inactive "Panel" with a dim, a card of key and meaning rows, and a close button.
SceneNode* AddKeysHelp(SceneNode& root);

enum class FadeKind {
    Reveal,   // opaque to clear in half the duration, then Desactivar (or `endMethod`)
    Cover,    // clear to opaque, LoadNextScene, opaque to clear, Desactivar
    ToScene,  // clear to opaque, GoToScene, clear again, Desactivar
};
struct FadeOptions {
    float duration = 2 * kFadeSeconds;  // the whole clip; Reveal uses half of it
    SoundClip sound;                    // raised through PlaySound at the start when set
    std::string endMethod = "Desactivar";
    Color color = kInk;

    FadeOptions() = default;
    explicit FadeOptions(float seconds, SoundClip clip = {}, std::string end = "Desactivar")
        : duration(seconds), sound(std::move(clip)), endMethod(std::move(end)) {}
};
// An inactive full-screen fade over everything, with the hook `Hooks` and its animation.
template <class Hooks>
SceneNode* AddFade(SceneNode& parent, std::string name, FadeKind kind, FadeOptions options = {});

struct SettingsPanelOptions {
    std::string name = "Settings";
};
template <class Panel>
struct SettingsPanelNodes {
    SceneNode* panel = nullptr;  // "Settings", inactive, carries the Panel component
    Panel* panelComponent = nullptr;
    SceneNode* card = nullptr;        // "CanvasSettings"
    SceneNode* flagsPanel = nullptr;  // "CanvasSettings/FlagsPanel"
    SceneNode* yesButton = nullptr;
    SceneNode* noButton = nullptr;
    TextLabel* versionText = nullptr;
    Button* closeButton = nullptr;  // bind it to the controller's close press
    std::vector<SceneNode*> difficultyButtons;
};
// The panel: "CanvasFondo" (dim), "CanvasSettings" (card with title, eight flags under
// "FlagsPanel", a difficulty row when the Panel has a table of difficulties, sound pair,
// version) and "CanvasConstantSize" (the close button). Sound and difficulty buttons are bound
// to the Panel's presses, and the Panel's fields hold the buttons.
template <class Panel, class Flag, class Hooks>
SettingsPanelNodes<Panel> BuildSettingsPanel(SceneNode& parent,
                                             const SettingsPanelOptions& options = {});

// A controller's whole navigation kit: its settings panel (close button bound to
// `closeMethod`, the panel's sound buttons and version text set), the in-scene fade, the scene
// fade and, when asked, the opening fade, each fade's hook pointing back at the controller.
struct NavigationOptions {
    std::string closeMethod = "PressCloseSettingsButton";
    bool initialFade = true;
    FadeOptions inScene{0.6f, kFadeSound};
    FadeOptions toScene{0.6f, kFadeSound};
    SettingsPanelOptions panel;
};
template <class Panel, class Flag, class Hooks>
SettingsPanelNodes<Panel> AddNavigation(SceneNode& parent, GameNavigationBase& controller,
                                        const NavigationOptions& options = {});

}  // namespace ui

#include "ui_kit_templates.h"
