// "Game", the main menu: the application manager with its fades and settings panel, the four
// game tiles, the settings button, the Hangman record and the links that have an address.
#include "menu_scene.h"

#include "games.h"

#include "localisation/game_texts_container.h"
#include "localisation/hangman_record.h"
#include "platform/engine.h"
#include "platform/widgets/arrangement.h"
#include "shell/animation_functions.h"
#include "shell/audio_manager.h"
#include "shell/game_manager.h"
#include "shell/language_flags.h"
#include "shell/link_buttons.h"
#include "shell/return_fade.h"
#include "shell/set_on_click_event.h"
#include "shell/settings.h"
#include "shell/start_menu.h"
#include "ui_kit.h"

GameManager* BuildApplicationManager(SceneNode& root) {
    ui::AddKeysHelp(root);  // first in the scene: it takes Escape while it is open
    SceneNode* holder = root.AddChild("GameManager");
    holder->Stretch();
    auto* gm = holder->AddComponent<GameManager>();
    auto* audio = holder->AddComponent<AudioManager>();
    holder->AddComponent<GameTextsContainer>();
    audio->fxSource = holder->AddChild("FxSource")->AddComponent<SoundSource>();
    audio->musicSource = holder->AddChild("MusicSource")->AddComponent<SoundSource>();
    audio->musicSource->loop = true;

    gm->NormalFont = ui::kPlainFont;
    gm->RussianFont = ui::kRussianPlainFont;
    gm->NormalPROFont = ui::kProFont;
    gm->RussianPROFont = ui::kRussianProFont;

    SceneNode* debug = ui::AddNode(*holder, "DebugObject", {20, 20, 700, 900});
    debug->order = ui::kDebugLayer;
    ui::AddPlainLabel(*debug, "Text", {0, 0, 700, 900}, u"",
                      ui::LabelStyle(28, ui::kInk, TextAlign::TopLeft));
    debug->SetActive(gm->activateDebugTexts);
    gm->DebugObject = debug;

    ui::NavigationOptions nav;
    nav.inScene = ui::FadeOptions();
    nav.toScene = ui::FadeOptions(2 * ui::kFadeSeconds, ui::kFadeSound);
    ui::AddNavigation<Settings, LanguageFlags, AnimationFunctions>(*holder, *gm, nav);
    SceneNode* back = ui::AddFade<AnimationFunctions>(
        *holder, "returnFade", ui::FadeKind::Reveal,
        ui::FadeOptions(2 * ui::kFadeSeconds, {}, "removeReturnFade"));
    back->AddComponent<ReturnFade>();
    gm->returnFade = back;
    return gm;
}

namespace {

// A game's tile: its picture is the button, its name below it follows the language. Tiles go
// two to a row; more than two rows share the space above the links.
void AddGameTile(SceneNode& parent, const GameEntry& game, int index, int count,
                 Arrangement& arrange) {
    const int rows = (count + 1) / 2;
    // Two rows fill the space as drawn; more share it down to the Hangman record.
    const float rowStep = rows <= 2 ? 560 : 1150.0f / rows;
    const float side = rows <= 2 ? 420 : rowStep - 100;
    const float top = rows <= 2 ? 350 : 330;
    const float x = index % 2 == 0 ? 290 - side / 2 : 790 - side / 2;
    SceneNode* tile = ui::AddNode(parent, game.scene + "Button",
                                  {x, top + static_cast<float>(index / 2) * rowStep, side, side});
    tile->AddComponent<Picture>(game.tilePicture)->preserveAspect = true;
    // Landscape: every tile in one row across the middle.
    const float fit = std::min(0.85f, 1700.0f / static_cast<float>(count) / (side + 80));
    const float step = (side + 80) * fit, rowW = step * static_cast<float>(count) - 80 * fit;
    arrange.Move(tile, (kLandscapeCanvas.x - rowW) / 2 + step * static_cast<float>(index), 300,
                 fit);
    auto* button = tile->AddComponent<Button>();
    button->clickSound = ui::kClickSound;
    // A little wider than the tile so long names keep their size; the tiles are 160 apart.
    ui::AddLabel(*tile, "Text", {-35, side + 6, side + 70, 84}, game.titleCode,
                 ui::LabelStyle(ui::kButtonTextSize, game.accent).Pro(ui::kInk, 5));
    if (game.clickEvent) {
        auto* click = tile->AddComponent<SetOnClickEvent>();
        click->Event = *game.clickEvent;
        button->Bind(click, "Click");
    } else {
        // A game the click events do not name opens through the surviving manager directly.
        button->AddListener([scene = game.scene] {
            if (GameManager* gm = GameManager::Instance.get()) gm->ChangeLevel(scene);
        });
    }
}

// Link buttons act on the surviving manager: the menu's own copy is gone on a second visit.
SceneNode* AddLinkButton(SceneNode& parent, const char* name, float centreX, const char* icon,
                         void (GameManager::*press)()) {
    const float size = 160;
    Button* b =
        ui::AddRoundButton(parent, name, {centreX - size / 2, 1688, size, size}, ui::kIndigo, icon);
    b->AddListener([press] {
        if (GameManager* gm = GameManager::Instance.get()) (gm->*press)();
    });
    return &b->node();
}

}  // namespace

void BuildMenuScene(Engine&, SceneNode& root) {
    // The manager comes first so it exists before anything that asks for it.
    BuildApplicationManager(root);
    root.AddChild("StartMenu")->AddComponent<StartMenu>()->settingsLayer = ui::kPanelLayer;

    ui::AddBackground(root);
    auto* arrange = root.AddChild("Arrangement")->AddComponent<Arrangement>();
    TextLabel* title =
        ui::AddLabel(root, "Title", {200, 96, 680, 130}, u"vornel_title",
                     ui::LabelStyle(ui::kScreenTitleSize, ui::kWhite).Pro(ui::kInk, 8));
    arrange->Move(&title->node(), 620, 40);
    TextLabel* subtitle = ui::AddLabel(root, "Subtitle", {140, 232, 800, 64}, u"menu_choose",
                                       ui::LabelStyle(ui::kBodySize, ui::kInk));
    arrange->Move(&subtitle->node(), 560, 176);

    Button* settings = ui::AddRoundButton(root, "SettingsButton", {872, 48, 160, 160}, ui::kIndigo,
                                          "UI/icon_settings");
    arrange->Move(&settings->node(), kLandscapeCanvas.x - 208, 48);
    auto* click = settings->node().AddComponent<SetOnClickEvent>();
    click->Event = ClickEvents::Settings;
    settings->Bind(click, "Click");

    SceneNode* games = root.AddChild("Games");
    games->Stretch();
    const auto& table = Games();
    for (size_t i = 0; i < table.size(); ++i)
        AddGameTile(*games, table[i], static_cast<int>(i), static_cast<int>(table.size()),
                    *arrange);

    SceneNode* record = ui::AddNode(root, "HangmanRecord", {140, 1500, 800, 80});
    auto* recordLabel = record->AddComponent<TextLabel>();
    recordLabel->font = ui::kPlainFont;
    recordLabel->fontSize = ui::kBodySize + 4;
    recordLabel->color = ui::kInk;
    record->AddComponent<HangmanRecord>();
    arrange->Move(record, 560, 800);

    // Only the links the "Links" resource gives an address show, centred as a row.
    SceneNode* links = root.AddChild("Links");
    links->Stretch();
    // The row keeps its portrait places; the whole layer moves so it sits under the record.
    arrange->Place(links, {420, 920 - 1688, kCanvasWidth, kCanvasHeight});
    auto* row = links->AddComponent<LinkButtons>();
    row->centreX = 540;
    row->step = 208;
    row->buttons = {
        {AddLinkButton(*links, "MoreGamesButton", 228, "UI/icon_more_games",
                       &GameManager::PressMoreGamesButton),
         ExternalLink::MoreGames},
        {AddLinkButton(*links, "RateButton", 436, "UI/icon_rate", &GameManager::PressRateButton),
         ExternalLink::Rate},
        {AddLinkButton(*links, "FacebookButton", 644, "UI/icon_facebook",
                       &GameManager::PressFacebookButton),
         ExternalLink::Facebook},
        {AddLinkButton(*links, "InstagramButton", 852, "UI/icon_instagram",
                       &GameManager::PressInstagramButton),
         ExternalLink::Instagram},
    };
}
