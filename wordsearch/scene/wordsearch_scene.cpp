// The Word Search scene: the controller with its word-list loader, the top bar with the drawn
// subject, the letter grid on its card, the selection lines drawn under the letters, the list
// of words to find, the clue and restart buttons, the win card, the settings panel and fades.
#include "platform/engine.h"
#include "platform/widgets/arrangement.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/sprite_drawing.h"
#include "scenes/menu_scene.h"
#include "scenes/ui_kit.h"
#include "wordsearch/ws_animation_functions.h"
#include "wordsearch/ws_dictionary_loader.h"
#include "wordsearch/ws_game_manager.h"
#include "wordsearch/ws_keyboard_input.h"
#include "wordsearch/ws_language_flags.h"
#include "wordsearch/ws_line_behavior.h"
#include "wordsearch/ws_settings.h"
#include "wordsearch/ws_word_search_letter.h"

namespace {

constexpr Rect kGridCard{40, 318, 1000, 1000};
constexpr Rect kWordList{60, 1340, 960, 330};
constexpr Rect kWinCard{20, 1312, 1040, 590};
// One heavy face with Latin and Cyrillic letters, for the grid in every language.
const Font kGridFont{"fonts/OpenSans-ExtraBold"};
constexpr Color kTileColor = Color::Rgb(0xF3ECFF);
constexpr float kLineThickness = 150;  // in the line's own space, which shows it at 0.6

// Twelve line colours that stay apart for protan, deutan and tritan vision as well as for
// everyone else, each light enough for the dark letters on it; found by search, ordered so
// that lines found one after the other differ most.
const std::vector<Color> kLineColors{
    Color::Rgb(0xFF8898), Color::Rgb(0xB190FB), Color::Rgb(0xD6FF8A), Color::Rgb(0x9FA364),
    Color::Rgb(0x9EC2FC), Color::Rgb(0xDACD52), Color::Rgb(0xC4FFD5), Color::Rgb(0x6FAA86),
    Color::Rgb(0xD09D31), Color::Rgb(0x0DDEB6), Color::Rgb(0xF2B88B), Color::Rgb(0x2EB7CB)};

SpriteDrawing* AddShape(SceneNode& parent, std::string name, Rect r, Color color,
                        float radius = 0) {
    auto* s = ui::AddNode(parent, std::move(name), r)->AddComponent<SpriteDrawing>();
    s->shape = radius > 0 ? SpriteDrawing::Shape::RoundRect : SpriteDrawing::Shape::Rect;
    s->cornerRadius = radius;
    s->color = color;
    return s;
}

// One grid cell: a soft tile that takes the pointer and the letter over the lines.
SceneNode* BuildLetterTemplate(Engine& engine) {
    SceneNode* cell = engine.CreateTemplate("Letter");
    cell->size = {100, 100};
    cell->AddComponent<WS_WordSearchLetter>();
    SceneNode* tile = cell->AddChild("Tile");
    tile->Stretch(4, 4, 4, 4);
    tile->AddComponent<Picture>("WordSearch/cell", kTileColor);
    SceneNode* text = cell->AddChild("Text");
    text->Stretch(0, 0, 0, 4);
    text->order = ui::kLetterLayer;
    auto* label = text->AddComponent<ProTextLabel>();
    label->fontSize = 60;
    label->color = ui::kInk;
    label->raycastTarget = false;
    return cell;
}

// One entry of the list of words to find; its "Image" ticks it off: a wash in its line's
// colour, a stroke through the word and a check badge.
SceneNode* BuildWordTemplate(Engine& engine) {
    SceneNode* entry = engine.CreateTemplate("Word");
    entry->size = {310, 78};
    auto* label = entry->AddComponent<TextLabel>();
    label->fontSize = 44;
    label->color = ui::kInk;
    label->wrap = false;
    label->autoSize = true;
    label->minFontSize = 26;
    SceneNode* image = entry->AddChild("Image");
    image->Stretch();
    // The wash takes the colour of the word's line when it is ticked.
    // The word draws over its wash and under its stroke and tick.
    entry->order = ui::kContentLayer + 1;
    image->order = ui::kContentLayer;
    AddShape(*image, "Wash", {0, 4, 310, 70}, ui::kSuccess.WithAlpha(0.25f), 35);
    AddShape(*image, "Strike", {24, 37, 262, 6}, ui::kInk.WithAlpha(0.6f), 3)->node().order =
        ui::kContentLayer + 2;
    ui::AddPicture(*image, "Tick", {272, -8, 44, 44}, "WordSearch/tick")->node().order =
        ui::kContentLayer + 2;
    image->SetActive(false);
    // Ticked: the wash swells in from the middle and the word gives a small bounce.
    auto* anim = entry->AddComponent<AnimationPlayer>();
    Clip& found = anim->states["Found"].clip;
    found.duration = 0.35f;
    found.Add("Image", AnimProperty::Scale)
        .Key(0, 0.3f, 0.6f, Ease::EaseOut)
        .Key(0.2f, 1.06f, 1.06f, Ease::EaseInOut)
        .Key(0.35f, 1, 1);
    found.Add("", AnimProperty::Scale)
        .Key(0, 1, 1, Ease::EaseOut)
        .Key(0.12f, 1.1f, 1.1f, Ease::EaseInOut)
        .Key(0.35f, 1, 1);
    return entry;
}

// A selection line: start cap, stretched segment and end cap, with a soft tick as it starts.
SceneNode* BuildLineTemplate(Engine& engine, WS_GameManager& c) {
    SceneNode* line = engine.CreateTemplate("Line");
    auto* behavior = line->AddComponent<WS_LineBehavior>();
    auto addPart = [&](const char* name, const char* sprite, bool shown) {
        SceneNode* part = line->AddChild(name);
        part->Place({0, 0}, {0, 0}, {kLineThickness, kLineThickness});
        part->AddComponent<SpriteDrawing>()->sprite = Sprite{sprite};
        part->SetActive(shown);
        return part;
    };
    behavior->start_ = addPart("Start", "WordSearch/line_cap", true);
    behavior->line_ = addPart("Line", "WordSearch/line_segment", false);
    behavior->end_ = addPart("End", "WordSearch/line_cap", false);
    line->AddComponent<SoundSource>();
    auto* hooks = line->AddComponent<WS_AnimationFunctions>();
    hooks->sound = SoundClip{"ws_line"};
    hooks->controller = &c;
    auto* anim = line->AddComponent<AnimationPlayer>();
    anim->states["Appear"].clip = ui::PopInClip(0.5f, 1.12f, 0.08f, 0.16f, "Start");
    anim->initialState = "Appear";
    // Let go on no word: the line shrinks a little and pales into the grid quickly (the controller
    // adds the colours), then switches itself off.
    Clip& miss = anim->states["Miss"].clip;
    miss.duration = 0.3f;
    miss.Add("", AnimProperty::Scale).Key(0, 0.6f, 0.6f, Ease::EaseIn).Key(0.3f, 0.5f, 0.5f);
    miss.Add("Start", AnimProperty::Scale).Key(0, 1, 1).Key(0.3f, 1, 1);  // whatever Appear left
    miss.Event(0.3f, "Desactivar");
    return line;
}

void BuildGrid(Engine& engine, SceneNode& game, WS_GameManager& c, WS_GameManager::Parts& parts) {
    SceneNode* card = ui::AddNode(game, "GridCard", kGridCard);
    AddShape(*card, "Depth", {0, 14, kGridCard.w, kGridCard.h}, ui::kShadow, 40);
    AddShape(*card, "Rim", {0, 0, kGridCard.w, kGridCard.h}, ui::kPurpleLight, 40);
    AddShape(*card, "Face", {10, 10, kGridCard.w - 20, kGridCard.h - 20}, ui::kWhite, 32);
    SceneNode* grid = ui::AddNode(game, "Grid", kGridCard);
    grid->AddComponent<GridLayout>()->spacing = {0, 0};
    c.gamePanel2 = grid;
    SceneNode* lines = game.AddChild("Lines");
    lines->Stretch();
    c.linesPanel = lines;
    SceneNode* misses = game.AddChild("Misses");
    misses->Stretch();
    parts.missesPanel = misses;
    parts.missClip = SoundClip{"ws_miss"};
    parts.missFadeTo = kTileColor;
    c.letterTemplate2 = BuildLetterTemplate(engine);
    parts.gridFont = kGridFont;
    c.LineTemplate = BuildLineTemplate(engine, c);
    c.lineColor = kLineColors;
}

void BuildWordList(Engine& engine, SceneNode& game, WS_GameManager& c) {
    SceneNode* words = ui::AddNode(game, "Words", kWordList);
    auto* grid = words->AddComponent<GridLayout>();
    grid->cellSize = {310, 78};
    grid->columns = 3;
    grid->spacing = {15, 20};
    c.wordsPanel = words;
    c.wordTemplate = BuildWordTemplate(engine);
}

void BuildButtons(SceneNode& game, WS_GameManager& c, WS_GameManager::Parts& parts) {
    SceneNode* buttons = game.AddChild("CanvasButtons");
    buttons->Stretch();
    c.InGameHomeButton =
        ui::AddRoundButton(*buttons, "HomeButton", {48, 48, 160, 160}, ui::kIndigo, "UI/icon_home");
    c.InGameHomeButton->Bind(&c, "PressHomeButton");
    c.InGameSettingButton = ui::AddRoundButton(*buttons, "SettingsButton", {872, 48, 160, 160},
                                               ui::kIndigo, "UI/icon_settings");
    c.InGameSettingButton->Bind(&c, "PressSettingsButton");
    c.InGameRestartButton = ui::AddRoundButton(*buttons, "RestartButton", {330, 1716, 160, 160},
                                               ui::kIndigo, "UI/icon_restart");
    c.InGameRestartButton->Bind(&c, "PressRestartButton");
    parts.clueCountLabel =
        ui::AddClueButton(*buttons, {590, 1716, 160, 160}, ui::kPurple, c, "PressClueButton");
    c.ClueButton = buttons->Child("Clue")->GetComponent<Button>();
    ui::AddLabel(game, "Title", {220, 62, 640, 120}, u"menu_wordsearch",
                 ui::LabelStyle(80, ui::kWhite).Pro(ui::kInk, 8));
    ui::AddPicture(game, "SubjectPill", {190, 214, 700, 84}, "UI/button", ui::kWhite, false);
    TextLabel* subject = ui::AddPlainLabel(game, "Subject", {215, 218, 650, 68}, u"",
                                           ui::LabelStyle(46, ui::kPurpleDark));
    subject->wrap = false;
    subject->autoSize = true;
    parts.subjectLabel = subject;
}

// The keyboard's cursor over the grid: a golden frame with a dark rim (readable on the light
// cells and on every line colour), washed gold while a selection is held.
void BuildKeyCursor(SceneNode& game) {
    auto* keys = game.AddComponent<WS_KeyboardInput>();
    SceneNode* cursor = game.AddChild("KeyCursor");
    cursor->order = ui::kLetterLayer + 1;
    SceneNode* held = cursor->AddChild("Held");
    held->Stretch(6, 6, 6, 6);
    auto* wash = held->AddComponent<SpriteDrawing>();
    wash->shape = SpriteDrawing::Shape::RoundRect;
    wash->cornerRadius = 16;
    wash->color = ui::kGold.WithAlpha(0.35f);
    held->SetActive(false);
    // Bars along the four edges: the rim, then the gold band over its middle.
    auto bars = [&](const char* prefix, float inset, float thick, Color color) {
        struct Edge {
            const char* name;
            Vec2 min, max;
        };
        const Edge edges[] = {{"Top", {0, 0}, {1, 0}},
                              {"Bottom", {0, 1}, {1, 1}},
                              {"Left", {0, 0}, {0, 1}},
                              {"Right", {1, 0}, {1, 1}}};
        for (const Edge& e : edges) {
            SceneNode* bar = cursor->AddChild(std::string(prefix) + e.name);
            bar->anchorMin = e.min, bar->anchorMax = e.max;
            const bool across = e.min.y == e.max.y;
            bar->pivot = {!across && e.min.x == 1 ? 1.0f : 0.0f,
                          across && e.min.y == 1 ? 1.0f : 0.0f};
            bar->size = across ? Vec2{-2 * inset, thick} : Vec2{thick, -2 * inset};
            bar->position = across ? Vec2{inset, e.min.y == 1 ? -inset : inset}
                                   : Vec2{e.min.x == 1 ? -inset : inset, inset};
            auto* s = bar->AddComponent<SpriteDrawing>();
            s->color = color;
        }
    };
    bars("Rim", 0, 14, ui::kInk);
    bars("Band", 4, 6, ui::kGold);
    cursor->SetActive(false);
    keys->cursor = cursor;
    keys->held = held;
}

}  // namespace

void BuildWordSearchScene(Engine& engine, SceneNode& root) {
    BuildApplicationManager(root);  // first, so it exists before the controller asks for it
    ui::AddBackground(root);

    SceneNode* holder = root.AddChild("WS_GameManager");
    holder->Stretch();
    auto* c = holder->AddComponent<WS_GameManager>();
    holder->AddComponent<WS_DictionaryLoader>();
    c->markClip = SoundClip{"ws_found"};
    c->clueClip = SoundClip{"ws_clue"};
    c->noClueSound_ = SoundClip{"no_clue"};

    SceneNode* game = root.AddChild("Game");
    game->Stretch();
    c->Game = game;
    WS_GameManager::Parts parts;
    BuildGrid(engine, *game, *c, parts);
    BuildWordList(engine, *game, *c);
    BuildButtons(*game, *c, parts);
    c->SetParts(parts);
    BuildKeyCursor(*game);

    ui::ResultCard win;
    win.name = "WinScene";
    win.state = "Ganar2";
    win.titleCode = u"ws_win";
    win.picture = "WordSearch/win";
    win.buttonCode = u"ws_next";
    win.sound = SoundClip{"ws_win"};
    win.events = {{0.5f, "ActivateNextButton"}};
    // Wider than the word list, ticks and strokes included, from the first frame of its pop.
    win.card = kWinCard;
    win.popFrom = 0.97f;
    auto w = ui::AddResultCard<WS_AnimationFunctions>(root, win, *c);
    w.button->Bind(c, "PressNextLevelButton");
    c->WinScene = w.display;
    c->WinAnimator = w.animator;

    ui::AddNavigation<WS_Settings, WS_LanguageFlags, WS_AnimationFunctions>(*holder, *c);

    // Landscape: the grid on the left, the subject, the word list and the buttons on the right.
    // The lines' layer goes with the grid, so a drawn line stays on its letters.
    constexpr float kGridFit = 0.82f, kGridX = 60, kGridY = 236;
    Arrangement& arrange = ui::AddLandscapeArrangement(
        root, {{"Game/Title", 640, 26},
               {"Game/GridCard", kGridX, kGridY, kGridFit},
               {"Game/Grid", kGridX, kGridY, kGridFit},
               {"Game/SubjectPill", 1050, 250},
               {"Game/Subject", 1075, 254},
               {"Game/Words", 955, 390, 0.98f},
               {"Game/CanvasButtons/SettingsButton", kLandscapeCanvas.x - 208, 48},
               {"Game/CanvasButtons/RestartButton", 1190, 820},
               {"Game/CanvasButtons/Clue", 1450, 820}});
    if (SceneNode* lines = root.Find("Game/Lines"))
        arrange.Place(lines,
                      {kGridX - kGridCard.x * kGridFit, kGridY - kGridCard.y * kGridFit,
                       kCanvasWidth * kGridFit, kCanvasHeight * kGridFit},
                      kGridFit);
}
