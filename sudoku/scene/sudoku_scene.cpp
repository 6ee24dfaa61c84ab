// The Sudoku scene: the controller, the top bar with the difficulty label, the board of 81 cells
// made from one template (boxes set apart by wider gaps, four of them tinted), the keypad, the
// undo, notes, clue and restart buttons, the win and lose cards, the settings panel and the fades.
#include "platform/engine.h"
#include "platform/widgets/arrangement.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/particle_burst.h"
#include "scenes/menu_scene.h"
#include "scenes/ui_kit.h"
#include "sudoku/su_animation_functions.h"
#include "sudoku/su_casilla.h"
#include "sudoku/su_game_manager.h"
#include "sudoku/su_key.h"
#include "sudoku/su_keyboard_input.h"
#include "sudoku/su_language_flags.h"
#include "sudoku/su_notes_switch.h"
#include "sudoku/su_settings.h"

namespace {

constexpr Rect kBoardRect{40, 318, 1000, 1000};
constexpr float kCellSide = 102, kCellGap = 4, kBoxGap = 10;
// Pencil marks: three to a row inside the cell, smaller, thinner and lighter than digits.
constexpr float kNoteInset = 3, kNoteSide = (kCellSide - 2 * kNoteInset) / 3, kNoteSize = 36;
constexpr Color kNoteInk = Color::Rgb(0x5C6388);

ParticleBurst* AddBurst(SceneNode& cell, const char* name, std::vector<Color> colors, int count) {
    SceneNode* n = cell.AddChild(name);
    n->Stretch();
    auto* burst = n->AddComponent<ParticleBurst>();
    burst->colors = std::move(colors);
    burst->count = count;
    burst->minSpeed = 220, burst->maxSpeed = 620;
    burst->gravity = 700;
    burst->minLife = 0.4f, burst->maxLife = 0.8f;
    burst->particleSize = 14;
    return burst;
}

// One cell: the background that takes presses, the frame, the two bursts, the digit and the
// grow effect. Open digits use the plain font; givens take the pro font with an outline.
SceneNode* BuildCellTemplate(Engine& engine) {
    SceneNode* cell = engine.CreateTemplate("Casilla");
    cell->size = {kCellSide, kCellSide};
    auto* casilla = cell->AddComponent<SU_Casilla>();
    casilla->NormalFont_ = ui::kPlainFont;
    casilla->LockedFont_ = ui::kRussianProFont;  // the heaviest face: givens stand out
    casilla->fontColor_ = ui::kInk;
    SceneNode* color = cell->AddChild("Color");
    color->Stretch();
    color->AddComponent<Picture>("Sudoku/cell");
    // The controller plays the tap itself, so the background has no click of its own.
    auto* press = color->AddComponent<Button>();
    press->pressedScale = 1;
    press->focusable = false;  // the arrows select cells; the focus ring skips them
    SceneNode* selector = cell->AddChild("Selector");
    selector->Stretch(-6, -6, -6, -6);
    selector->AddComponent<Picture>("Sudoku/cell_selector")->raycastTarget = false;
    selector->SetActive(false);
    AddBurst(*cell, "BreakWrongSquare", {ui::kFail, ui::kFailDark, ui::kWhite}, 26);
    AddBurst(*cell, "ClueEffect", {ui::kGold, ui::kGoldDark, ui::kWhite}, 30);
    SceneNode* notes = cell->AddChild("Notes");
    notes->Stretch();
    notes->order = 5;
    for (int d = 1; d <= 9; ++d) {
        Rect r{kNoteInset + static_cast<float>((d - 1) % 3) * kNoteSide,
               kNoteInset + static_cast<float>((d - 1) / 3) * kNoteSide, kNoteSide, kNoteSide};
        SceneNode* note = ui::AddNode(*notes, "Note" + std::to_string(d), r);
        auto* label = note->AddComponent<TextLabel>();
        label->font = ui::kPlainFont;
        label->fontSize = kNoteSize;
        label->color = kNoteInk;
        label->wrap = false;
        label->SetText(std::u16string(1, static_cast<char16_t>(u'0' + d)));
        note->SetActive(false);
    }
    // Shape marks, so wrong digits and wrong cells do not rely on their colour alone.
    SceneNode& wrongDigit = ui::AddPicture(*cell, "WrongDigit", {18, 80, 66, 18},
                                           "Sudoku/wrong_digit", ui::kWhite, false)
                                ->node();
    wrongDigit.order = 5;
    wrongDigit.SetActive(false);
    SceneNode& wrongCell =
        ui::AddPicture(*cell, "WrongCell", {kCellSide - 48, 0, 48, 48}, "Sudoku/wrong_cell")
            ->node();
    wrongCell.order = 5;
    wrongCell.SetActive(false);
    SceneNode* text = cell->AddChild("Text");
    text->Stretch(0, 0, 0, 6);
    auto* label = text->AddComponent<ProTextLabel>();
    label->font = casilla->NormalFont_;
    label->fontSize = 72;
    label->color = ui::kInk;
    label->raycastTarget = false;
    auto* anim = cell->AddComponent<AnimationPlayer>();
    Clip grow = ui::PopInClip(1.0f, 1.22f, 0.08f, 0.22f);
    grow.events.clear();  // the controller sounds the key; the grow itself is silent
    anim->states["Selector"].clip = std::move(grow);
    return cell;
}

void BuildBoard(Engine& engine, SceneNode& game, SU_GameManager& c) {
    SceneNode* card = ui::AddNode(game, "BoardCard", kBoardRect);
    auto addShape = [&](const char* name, Rect r, Color color) {
        auto* s = ui::AddNode(*card, name, r)->AddComponent<SpriteDrawing>();
        s->shape = SpriteDrawing::Shape::RoundRect;
        s->cornerRadius = 36;
        s->color = color;
    };
    addShape("Depth", {0, 14, kBoardRect.w, kBoardRect.h}, ui::kShadow);
    // The face shows through the gaps: thin lines between cells, wider ones between boxes.
    addShape("Face", {0, 0, kBoardRect.w, kBoardRect.h}, ui::kBlueDark);
    SceneNode* panel = ui::AddNode(game, "Board", kBoardRect);
    auto* grid = panel->AddComponent<GridLayout>();
    grid->cellSize = {kCellSide, kCellSide};
    grid->columns = 9;
    grid->spacing = {kCellGap, kCellGap};
    grid->groupEvery = 3;
    grid->groupGap = {kBoxGap, kBoxGap};
    c.gamePanel = panel;
    c.casillaTemplate = BuildCellTemplate(engine);
}

// The keypad: 1 to 9 and the delete key, two rows of five.
void BuildKeypad(SceneNode& game) {
    SceneNode* pad = ui::AddNode(game, "Keypad", {60, 1360, 960, 320});
    const float w = 176, h = 150, gap = 20;
    for (int i = 0; i < 10; ++i) {
        int value = i < 9 ? i + 1 : 0;
        Rect r{(i % 5) * (w + gap), (i / 5) * (h + gap), w, h};
        SceneNode* key = ui::AddNode(*pad, value ? "Key" + std::to_string(value) : "Delete", r);
        key->AddComponent<Picture>("Sudoku/key");
        key->AddComponent<Button>()->clickSound = SoundClip{};  // the controller sounds keys
        key->AddComponent<SU_Key>()->value = static_cast<SU_KeyValue>(value);
        if (value) {
            ui::AddPlainLabel(*key, "Text", {0, 0, w, h - 14}, std::u16string(1, u'0' + value),
                              ui::LabelStyle(64, ui::kBlueDark).Pro(ui::kWhite, 0));
        } else {
            ui::AddPicture(*key, "Icon", {(w - 96) / 2, (h - 14 - 96) / 2, 96, 96},
                           "Sudoku/icon_erase", ui::kBlueDark);
        }
    }
}

void BuildTopBar(SceneNode& game, SU_GameManager& c, SU_GameManager::Parts& parts) {
    SceneNode* buttons = game.AddChild("CanvasButtons");
    buttons->Stretch();
    ui::AddRoundButton(*buttons, "HomeButton", {48, 48, 160, 160}, ui::kIndigo, "UI/icon_home")
        ->Bind(&c, "PressHomeButton");
    ui::AddRoundButton(*buttons, "SettingsButton", {872, 48, 160, 160}, ui::kIndigo,
                       "UI/icon_settings")
        ->Bind(&c, "PressSettingsButton");
    // Under the keypad, one row: undo, the notes switch, the clue and restart.
    constexpr float kRowY = 1724, kRound = 160, kStep = 240, kFirstX = 100;
    Button* undo = ui::AddRoundButton(*buttons, "UndoButton", {kFirstX, kRowY, kRound, kRound},
                                      ui::kIndigo, "Sudoku/icon_undo");
    undo->clickSound = SoundClip{};  // the controller sounds an undo that takes something back
    undo->Bind(&c, "PressUndoButton");
    Button* notes =
        ui::AddRoundButton(*buttons, "NotesButton", {kFirstX + kStep, kRowY, kRound, kRound},
                           ui::kWhite, "Sudoku/icon_notes");
    notes->clickSound = SoundClip{};  // the controller plays the switch's own sound
    auto* looks = notes->node().AddComponent<SU_NotesSwitch>();
    looks->offTint = ui::kIndigo;
    looks->onTint = ui::kOrange;
    ui::AddPicture(notes->node(), "OnBadge", {kRound * 0.62f, -kRound * 0.06f, 68, 68},
                   "Sudoku/notes_on")
        ->node()
        .SetActive(false);
    parts.clueCountLabel = ui::AddClueButton(*buttons, {kFirstX + 2 * kStep, kRowY, kRound, kRound},
                                             ui::kBlue, c, "PressClueButton");
    ui::AddRoundButton(*buttons, "RestartButton", {kFirstX + 3 * kStep, kRowY, kRound, kRound},
                       ui::kIndigo, "UI/icon_restart")
        ->Bind(&c, "PressRestartButton");
    ui::AddLabel(game, "Title", {220, 62, 640, 120}, u"menu_sudoku",
                 ui::LabelStyle(88, ui::kWhite).Pro(ui::kInk, 8));
    SceneNode* label = game.AddChild("CanvasLabel");
    label->Stretch();
    ui::AddPicture(*label, "Pill", {240, 214, 600, 84}, "UI/button", ui::kWhite, false);
    parts.difficultyLabel = ui::AddPlainLabel(*label, "DifficultyLabel", {260, 218, 560, 68}, u"",
                                              ui::LabelStyle(46, ui::kBlueDark));
}

// The cards lie over the keypad and the button row below it, wider than the keypad so no key
// shows at their sides. Each has a restart button beside its own, since the cover keeps every
// press away from the board and the buttons under it.
constexpr Rect kResultCardRect{40, 1336, 1000, 556};

void AddCardRestart(const ui::ResultCardNodes& nodes, SU_GameManager& c) {
    SceneNode& button = nodes.button->node();
    SceneNode* card = button.parent();
    const float h = 150, round = 150, gap = 40;
    const float w = kResultCardRect.w - 2 * 60 - round - gap;
    const float y = kResultCardRect.h - h - 28;
    button.SetRect(60, y, w, h);
    if (SceneNode* text = button.Child("Text")) {
        text->SetRect(30, 10, w - 60, h - 30);
        // One line on the button in every language: a long caption shrinks instead.
        if (auto* label = text->GetComponent<TextLabel>()) {
            label->wrap = false;
            label->autoSize = true;
            label->minFontSize = 36;
        }
    }
    ui::AddRoundButton(*card, "RestartButton", {60 + w + gap, y, round, round}, ui::kIndigo,
                       "UI/icon_restart")
        ->Bind(&c, "PressRestartButton");
}

void BuildResults(SceneNode& root, SU_GameManager& c) {
    ui::ResultCard win;
    win.name = "WinScene";
    win.card = kResultCardRect;
    win.titleCode = u"su_win";
    win.picture = "Sudoku/win";
    win.buttonCode = u"su_next";
    win.sound = SoundClip{"su_win"};
    // The gate opens once the sweep has crossed the board.
    win.events = {{0.6f, "ActivateNextButton"}};
    auto w = ui::AddResultCard<SU_AnimationFunctions>(root, win, c);
    w.button->Bind(&c, "PressNextLevelButton");
    AddCardRestart(w, c);
    c.winScene = w.display;
    c.winAnimator = w.animator;

    ui::ResultCard lose;
    lose.name = "LoseScene";
    lose.card = kResultCardRect;
    lose.titleCode = u"su_lose";
    lose.titleColor = ui::kFail;
    lose.lineCode = u"su_lose_hint";
    lose.picture = "Sudoku/lose";
    lose.buttonCode = u"su_correct";
    lose.buttonColor = ui::kIndigo;
    lose.sound = SoundClip{"su_lose"};
    lose.events = {{0.25f, "MarkWrongNumbers"}, {0.45f, "ActivateNextButton"}};
    auto l = ui::AddResultCard<SU_AnimationFunctions>(root, lose, c);
    l.button->Bind(&c, "PressCorrectButton");
    AddCardRestart(l, c);
    c.loseScene = l.display;
    c.loseAnimator = l.animator;
}

}  // namespace

void BuildSudokuScene(Engine& engine, SceneNode& root) {
    BuildApplicationManager(root);  // first, so it exists before the controller asks for it
    ui::AddBackground(root);

    SceneNode* holder = root.AddChild("SU_GameManager");
    holder->Stretch();
    auto* c = holder->AddComponent<SU_GameManager>();
    holder->AddComponent<SU_KeyboardInput>();
    c->tapClip = SoundClip{"su_digit"};
    c->borrarClip = SoundClip{"su_erase"};
    c->clueClip = SoundClip{"su_clue"};
    c->noClueSound_ = SoundClip{"no_clue"};
    c->fallarClip = SoundClip{"su_wrong"};
    c->ganarClip = SoundClip{"su_win"};
    SU_GameManager::Parts parts;
    parts.notesClip = SoundClip{"su_notes"};
    parts.undoClip = SoundClip{"su_undo"};
    // A pale tint (only its hue changes per game) well lighter than the row and column
    // highlight and the wrong-cell pink, so neither can vanish into a box of any hue.
    c->evenQuadrantColor = Color::Rgb(0xDBEAFF);
    c->selectedRowColColor = Color::Rgb(0x98C2FF);
    c->WinColor = Color::Rgb(0xB5EDC6);
    c->LoseColor = Color::Rgb(0xFF9EAA);

    SceneNode* game = root.AddChild("Game");
    game->Stretch();
    c->Game = game;
    BuildTopBar(*game, *c, parts);
    c->SetParts(parts);
    BuildBoard(engine, *game, *c);
    BuildKeypad(*game);
    BuildResults(root, *c);

    ui::AddNavigation<SU_Settings, SU_LanguageFlags, SU_AnimationFunctions>(*holder, *c);

    // Landscape: the board on the left; the difficulty, the keypad and the button row on the
    // right, where the result cards stand too.
    constexpr float kBoardFit = 0.82f, kBoardX = 60, kBoardY = 236;
    constexpr float kRowX = 1010, kRowY = 760, kStep = 230;
    ui::AddLandscapeArrangement(
        root, {{"Game/Title", 640, 26},
               {"Game/BoardCard", kBoardX, kBoardY, kBoardFit},
               {"Game/Board", kBoardX, kBoardY, kBoardFit},
               {"Game/CanvasLabel/Pill", 1125, 250},
               {"Game/CanvasLabel/DifficultyLabel", 1145, 254},
               {"Game/Keypad", 950, 380, 0.95f},
               {"Game/CanvasButtons/SettingsButton", kLandscapeCanvas.x - 208, 48},
               {"Game/CanvasButtons/UndoButton", kRowX, kRowY},
               {"Game/CanvasButtons/NotesButton", kRowX + kStep, kRowY},
               {"Game/CanvasButtons/Clue", kRowX + 2 * kStep, kRowY},
               {"Game/CanvasButtons/RestartButton", kRowX + 3 * kStep, kRowY}});
}
