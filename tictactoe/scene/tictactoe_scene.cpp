// The Tic-Tac-Toe scene's look and timing. The match components find each other by kind and
// by tag; this file only lays the nodes out and wires the references.
#include "tictactoe_scene.h"

#include "platform/engine.h"
#include "platform/widgets/arrangement.h"
#include "platform/widgets/collider.h"
#include "platform/widgets/focusable.h"
#include "scenes/menu_scene.h"
#include "scenes/ui_kit.h"
#include "tictactoe/ai_player.h"
#include "tictactoe/board_manager.h"
#include "tictactoe/grid_cell_script.h"
#include "tictactoe/gui_handler.h"
#include "tictactoe/match_cues.h"
#include "tictactoe/ttt_animation_functions.h"
#include "tictactoe/ttt_game_manager.h"
#include "tictactoe/ttt_language_flags.h"
#include "tictactoe/ttt_settings.h"
#include "tictactoe/xo_appear.h"
#include "tictactoe/xo_script.h"

namespace {

constexpr float kBoardX = 90, kBoardY = 610, kBoardSide = 900, kCellSide = 300;

SpriteDrawing* AddShape(SceneNode& parent, std::string name, Rect r, Color color,
                        SpriteDrawing::Shape shape, float radius = 0) {
    auto* s = ui::AddNode(parent, std::move(name), r)->AddComponent<SpriteDrawing>();
    s->shape = shape;
    s->cornerRadius = radius;
    s->color = color;
    return s;
}

// A rounded card with its darker copy underneath for depth.
void AddCard(SceneNode& parent, Rect r, Color face, Color depth, float radius = 28) {
    AddShape(parent, "Depth", {r.x, r.y + 14, r.w, r.h}, depth, SpriteDrawing::Shape::RoundRect,
             radius);
    AddShape(parent, "Face", r, face, SpriteDrawing::Shape::RoundRect, radius);
}

// Hook, channel and animation that give a node a pop with a sound when it plays `state`.
AnimationPlayer* AddPop(SceneNode& node, const std::string& state, SoundClip sound, float from,
                        float overshoot, float duration) {
    node.AddComponent<SoundSource>();
    node.AddComponent<TTT_AnimationFunctions>()->sound = std::move(sound);
    auto* anim = node.AddComponent<AnimationPlayer>();
    anim->states[state].clip = ui::PopInClip(from, overshoot, duration * 0.6f, duration);
    return anim;
}

// A small round badge saying who plays a side: a person or a computer, drawn from shapes.
SceneNode* AddBeingBadge(SceneNode& parent, std::string name, Rect r, bool human) {
    SceneNode* badge = ui::AddNode(parent, std::move(name), r);
    AddShape(*badge, "Disc", {0, 0, r.w, r.h}, ui::kTeal, SpriteDrawing::Shape::Circle);
    const float u = r.w / 10;
    if (human) {
        AddShape(*badge, "Head", {3.6f * u, 1.8f * u, 2.8f * u, 2.8f * u}, ui::kWhite,
                 SpriteDrawing::Shape::Circle);
        AddShape(*badge, "Body", {2.4f * u, 5.0f * u, 5.2f * u, 3.4f * u}, ui::kWhite,
                 SpriteDrawing::Shape::RoundRect, 1.7f * u);
    } else {
        AddShape(*badge, "Screen", {2.2f * u, 2.4f * u, 5.6f * u, 3.8f * u}, ui::kWhite,
                 SpriteDrawing::Shape::RoundRect, 0.8f * u);
        AddShape(*badge, "Glass", {2.9f * u, 3.1f * u, 4.2f * u, 2.4f * u}, ui::kTeal,
                 SpriteDrawing::Shape::RoundRect, 0.4f * u);
        AddShape(*badge, "Stand", {3.6f * u, 6.6f * u, 2.8f * u, 1.1f * u}, ui::kWhite,
                 SpriteDrawing::Shape::RoundRect, 0.5f * u);
    }
    badge->SetActive(false);
    return badge;
}

struct PlayerNodes {
    SceneNode *label, *computer, *human, *x, *o, *turnMark;
};

// A frame of four rounded bars just outside a rectangle of `size`.
void AddFrame(SceneNode& parent, std::string name, Vec2 size, float gap, float bar, Color color) {
    Rect r{-gap - bar, -gap - bar, size.x + 2 * (gap + bar), size.y + 2 * (gap + bar)};
    SceneNode* frame = ui::AddNode(parent, std::move(name), r);
    for (Rect b : {Rect{0, 0, r.w, bar}, Rect{0, r.h - bar, r.w, bar}, Rect{0, 0, bar, r.h},
                   Rect{r.w - bar, 0, bar, r.h}})
        AddShape(*frame, "Bar", b, color, SpriteDrawing::Shape::RoundRect, bar / 2);
}

// One player's card. The card, the name and a faint copy of the piece always show, so both
// players are known at all times; over them the turn controller switches the label (a teal
// frame, the turn light and a caption saying whose turn it is), the piece in full colour and
// who plays it.
PlayerNodes AddPlayerCard(SceneNode& parent, std::string name, Rect r, std::u16string nameCode,
                          std::u16string turnCode, bool playsX) {
    SceneNode* card = ui::AddNode(parent, std::move(name), r);
    AddCard(*card, {0, 0, r.w, r.h}, ui::kWhite, ui::kShadow);
    // One line that shrinks to fit: "Computer" is long in several languages.
    TextLabel* nameLabel =
        ui::AddLabel(*card, "Name", {102, 34, r.w - 102 - 134, 84}, std::move(nameCode),
                     ui::LabelStyle(56, ui::kInk, TextAlign::Left));
    nameLabel->wrap = false;
    const Rect piece{r.w - 132, r.h / 2 - 57, 114, 114};
    ui::AddPicture(*card, "Piece", piece, playsX ? "TicTacToe/mark_x" : "TicTacToe/mark_o",
                   ui::kWhite.WithAlpha(0.3f));

    PlayerNodes p{};
    p.label = ui::AddNode(*card, "Label", {0, 0, r.w, r.h});
    // What says "on turn"; shown with the label, but only while a match runs.
    p.turnMark = ui::AddNode(*p.label, "Turn", {0, 0, r.w, r.h});
    AddFrame(*p.turnMark, "Frame", {r.w, r.h}, 4, 10, ui::kTeal);
    ui::AddPicture(*p.turnMark, "TurnLight", {14, r.h / 2 - 46, 92, 92}, "TicTacToe/indicator",
                   ui::kTeal);
    ui::AddLabel(*p.turnMark, "Caption", {102, 122, r.w - 102 - 134, 56}, std::move(turnCode),
                 ui::LabelStyle(ui::kSmallSize + 4, ui::kTealInk, TextAlign::Left))
        ->wrap = false;
    p.o = &ui::AddPicture(*card, "O", piece, "TicTacToe/mark_o")->node();
    p.x = &ui::AddPicture(*card, "X", piece, "TicTacToe/mark_x")->node();
    const Rect badge{-20, -30, 88, 88};
    p.human = AddBeingBadge(*card, "Human", badge, true);
    p.computer = AddBeingBadge(*card, "Computer", badge, false);
    return p;
}

// A result banner over the player cards, hidden until the turn controller shows it; it pops
// in with its jingle each time it appears.
SceneNode* AddResultBanner(SceneNode& parent, std::string name, std::u16string code, Color face,
                           Color depth, SoundClip jingle) {
    SceneNode* banner = ui::AddNode(parent, std::move(name), {48, 268, 984, 250});
    banner->order = ui::kBannerLayer;  // over the cards and the board's marks
    AddCard(*banner, {0, 0, 984, 250}, face, depth, 56);
    AddShape(*banner, "Shine", {56, 22, 872, 14}, ui::kWhite.WithAlpha(0.45f),
             SpriteDrawing::Shape::RoundRect, 7);
    ui::AddLabel(*banner, "Text", {40, 30, 904, 190}, std::move(code),
                 ui::LabelStyle(96, ui::kWhite).Pro(ui::kInk, 8));
    AddPop(*banner, "Show", std::move(jingle), 0.9f, 1.04f, 0.3f)->initialState = "Show";
    banner->SetActive(false);
    return banner;
}

BoardManager* AddBoard(SceneNode& root) {
    SceneNode* boardNode = ui::AddNode(root, "Board", {kBoardX, kBoardY, kBoardSide, kBoardSide});
    auto* grid = boardNode->AddComponent<Picture>("TicTacToe/board", ui::kTealDark);
    grid->raycastTarget = false;
    // The referee comes first: its start-up must precede the turn controller's first match.
    auto* board = boardNode->AddComponent<BoardManager>();
    boardNode->AddComponent<GUIHandler>();
    boardNode->AddComponent<AIPlayer>();
    for (int i = 0; i < 9; ++i) {
        SceneNode* cell = ui::AddNode(*boardNode, "Cell" + std::to_string(i),
                                      {i % 3 * kCellSide, i / 3 * kCellSide, kCellSide, kCellSide});
        cell->tag = "gridCell";
        cell->AddComponent<Collider2D>();
        cell->AddComponent<Focusable>();  // the keyboard focus visits the cells too
        board->gridCells.emplace_back(cell->AddComponent<GridCellScript>());
        ui::AddPicture(*cell, "Tile", {24, 24, 252, 252}, "TicTacToe/cell");
        // Lit under the marks of the winning three while the result shows.
        SceneNode* glow = ui::AddNode(*cell, "Win", {24, 24, 252, 252});
        AddShape(*glow, "Face", {0, 0, 252, 252}, ui::kGold, SpriteDrawing::Shape::RoundRect, 40);
        AddShape(*glow, "Shine", {40, 18, 172, 14}, ui::kWhite.WithAlpha(0.45f),
                 SpriteDrawing::Shape::RoundRect, 7);
        auto* pop = glow->AddComponent<AnimationPlayer>();
        pop->states["Show"].clip =
            ui::PopInClip(0.6f, 1.08f, 0.18f, 0.3f, {}, ui::PopSound::Silent);
        pop->initialState = "Show";
        glow->SetActive(false);
        for (bool isX : {true, false}) {
            Picture* mark = ui::AddPicture(*cell, isX ? "X" : "O", {45, 45, 210, 210},
                                           isX ? "TicTacToe/mark_x" : "TicTacToe/mark_o");
            if (isX) mark->node().tag = "cellX";
            mark->SetEnabled(false);  // no flash of marks before the first redraw
            mark->node().AddComponent<XOScript>();
            AddPop(mark->node(), "Appear", SoundClip{isX ? "ttt_place_x" : "ttt_place_o"}, 0.5f,
                   1.05f, 0.22f);
            mark->node().AddComponent<XOAppear>();
        }
    }
    // Washes the board out while a resigned match waits for Play.
    SceneNode* shade =
        ui::AddNode(*boardNode, "Shade", {-24, -24, kBoardSide + 48, kBoardSide + 48});
    AddShape(*shade, "Face", {0, 0, kBoardSide + 48, kBoardSide + 48}, ui::kWhite.WithAlpha(0.6f),
             SpriteDrawing::Shape::RoundRect, 56)
        ->raycastTarget = false;
    shade->SetActive(false);
    return board;
}

// A pill button that the turn controller picks by its tag.
Button* AddTaggedButton(SceneNode& root, std::string name, Rect r, Color tint, std::u16string code,
                        const char* tag) {
    Button* b = ui::AddButton(root, std::move(name), r, tint, std::move(code), 60);
    b->node().tag = tag;
    b->node().AddComponent<Collider2D>();
    return b;
}

// A soft glow of the button's shape behind it that breathes while the match waits for Play.
SceneNode* AddHalo(SceneNode& root, Rect r) {
    const float grow = 28;
    SceneNode* halo =
        ui::AddNode(root, "PlayHalo", {r.x - grow, r.y - grow + 6, r.w + 2 * grow, r.h + 2 * grow});
    auto* glow = halo->AddComponent<Picture>("UI/button", ui::kOrange.WithAlpha(0.45f));
    glow->preserveAspect = false;
    glow->raycastTarget = false;
    auto* anim = halo->AddComponent<AnimationPlayer>();
    AnimState breathe;
    breathe.clip.duration = 1.4f;
    breathe.clip.loop = true;
    breathe.clip.Add("", AnimProperty::Scale)
        .Key(0, 0.92f, 0.86f, Ease::EaseInOut)
        .Key(0.7f, 1.02f, 1.04f, Ease::EaseInOut)
        .Key(1.4f, 0.92f, 0.86f);
    breathe.clip.Add("", AnimProperty::Alpha)
        .Key(0, 0.2f, Ease::EaseInOut)
        .Key(0.7f, 0.75f, Ease::EaseInOut)
        .Key(1.4f, 0.2f);
    anim->states["Breathe"] = breathe;
    anim->initialState = "Breathe";
    halo->SetActive(false);
    return halo;
}

TTT_GameManager* AddNavigation(SceneNode& root) {
    SceneNode* holder = root.AddChild("TTT_GameManager");
    holder->Stretch();
    auto* gm = holder->AddComponent<TTT_GameManager>();
    ui::NavigationOptions nav;
    nav.initialFade = false;  // the match opens by itself
    nav.inScene = ui::FadeOptions(0.5f);
    nav.toScene = ui::FadeOptions(0.8f, ui::kFadeSound);
    ui::AddNavigation<TTT_Settings, TTT_LanguageFlags, TTT_AnimationFunctions>(*holder, *gm, nav);
    return gm;
}

}  // namespace

void BuildTicTacToeScene(Engine&, SceneNode& root) {
    BuildApplicationManager(root);  // first, so it exists before the controller asks for it
    root.AddChild("Main Camera")->AddComponent<Camera>();
    ui::AddBackground(root);
    TTT_GameManager* gm = AddNavigation(root);

    ui::AddRoundButton(root, "HomeButton", {48, 60, 150, 150}, ui::kIndigo, "UI/icon_home")
        ->Bind(gm, "PressHomeButton");
    ui::AddRoundButton(root, "SettingsButton", {882, 60, 150, 150}, ui::kIndigo, "UI/icon_settings")
        ->Bind(gm, "PressSettingsButton");
    ui::AddLabel(root, "Title", {220, 70, 640, 130}, u"menu_tictactoe",
                 ui::LabelStyle(96, ui::kWhite).Pro(ui::kInk, 8));

    SceneNode* players = ui::AddNode(root, "Players", {0, 0, 1080, 1920});
    PlayerNodes p1 = AddPlayerCard(*players, "Player1", {48, 290, 468, 220}, u"ttt_you",
                                   u"ttt_your_turn", false);
    PlayerNodes p2 = AddPlayerCard(*players, "Player2", {564, 290, 468, 220}, u"ttt_computer",
                                   u"ttt_thinking", true);

    BoardManager* board = AddBoard(root);
    GUIHandler* gui = board->node().GetComponent<GUIHandler>();
    gui->player1_Label = p1.label, gui->player1_Computer = p1.computer;
    gui->player1_Human = p1.human, gui->player1_X = p1.x, gui->player1_O = p1.o;
    gui->player2_Label = p2.label, gui->player2_Computer = p2.computer;
    gui->player2_Human = p2.human, gui->player2_X = p2.x, gui->player2_O = p2.o;

    SceneNode* results = ui::AddNode(root, "Results", {0, 0, 1080, 1920});
    gui->txt_Plr1Wins = AddResultBanner(*results, "Plr1Wins", u"ttt_you_win", ui::kSuccess,
                                        ui::kSuccessDark, SoundClip{"ttt_win"});
    gui->txt_Plr2Wins = AddResultBanner(*results, "Plr2Wins", u"ttt_computer_wins", ui::kFail,
                                        ui::kFailDark, SoundClip{"ttt_lose"});
    gui->txt_Draw = AddResultBanner(*results, "Draw", u"ttt_draw", ui::kIndigo, ui::kIndigoDark,
                                    SoundClip{"ttt_draw"});

    SceneNode* hint = &ui::AddLabel(root, "PlayHint", {48, 1526, 984, 70}, u"ttt_press_play",
                                    ui::LabelStyle(ui::kBodySize, ui::kInk))
                           ->node();
    hint->SetActive(false);
    const Rect resignRect{90, 1610, 420, 150}, playRect{570, 1610, 420, 150};
    SceneNode* halo = AddHalo(root, playRect);
    Button* resign =
        AddTaggedButton(root, "ResignButton", resignRect, ui::kIndigo, u"btn_RESIGN", "btn_RESIGN");
    Button* play =
        AddTaggedButton(root, "PlayButton", playRect, ui::kOrange, u"btn_PLAY", "btn_PLAY");
    play->isDefault = true;  // Return or Space start the next match

    // After the board and the buttons, so it reads the match once the turn controller has.
    auto* cues = root.AddChild("MatchCues")->AddComponent<TTT_MatchCues>();
    cues->gui = gui;
    cues->board = board;
    cues->playButton = play;
    cues->resignButton = resign;
    cues->unavailableTint = ui::kUnavailable;
    cues->boardShade = board->node().Child("Shade");
    cues->playHint = hint;
    cues->playHalo = halo;
    cues->turnMarks = {p1.turnMark, p2.turnMark};
    for (const Ref<GridCellScript>& cell : board->gridCells)
        cues->winGlows.emplace_back(cell->node().Child("Win"));

    // Landscape: the board in the middle, a player card on each side with its button under it
    // (Resign under yours, Play under the computer's), the result over the board.
    const float boardFit = 0.8f, boardX = (kLandscapeCanvas.x - kBoardSide * boardFit) / 2;
    const float boardY = 230, cardY = 400, buttonY = 680;
    Arrangement& arrange = ui::AddLandscapeArrangement(
        root, {{"SettingsButton", kLandscapeCanvas.x - 198, 60},
               {"Title", 640, 60},
               {"Board", boardX, boardY, boardFit},
               {"Players/Player1", 48, cardY},
               {"Players/Player2", kLandscapeCanvas.x - 48 - 468, cardY},
               {"PlayHint", 468, 975},
               {"ResignButton", 72, buttonY},
               {"PlayButton", kLandscapeCanvas.x - 72 - playRect.w, buttonY},
               {"PlayHalo", kLandscapeCanvas.x - 72 - playRect.w - 28, buttonY - 22}});
    // The banners sit over the board's middle as in portrait.
    arrange.Place(results, {boardX + kBoardSide * boardFit / 2 - 540,
                            boardY + kBoardSide * boardFit / 2 - 393, kCanvasWidth, kCanvasHeight});
}
