// Menu navigation: presses record the pending action and switch a fade on, the fades' events
// perform it, game buttons load scenes by name, links open only web addresses, and the hook
// family plays its sounds by the switch and the one-shot mute.
#include <gmock/gmock.h>

#include "platform/widgets/button.h"
#include "shell/animation_functions.h"
#include "shell/external_links.h"
#include "shell/game_navigation.h"
#include "shell/set_on_click_event.h"
#include "shell/splash_functions.h"
#include "shell_test_support.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {
class Menu : public ::testing::Test {
  protected:
    void SetUp() override {
        w.Launched();
        w.Load("Game");
        w.Seconds(1);  // the opening fade is over
        w.engine->log().TakeLines();
        w.Heard();
    }
    void Click(ClickEvents event) {
        SetOnClickEvent click;
        click.Event = event;
        click.Click();
    }
    MenuWorld w{"English", {"Sudoku", "WordSearch", "TicTacToe"}};
};
}  // namespace

TEST_F(Menu, ClickEventsReachTheSurvivingManager) {
    struct Case {
        ClickEvents event;
        GameAction action;
        const char* scene;  // loaded through FadeIn; null when the panel opens in place
    } cases[] = {
        {ClickEvents::Sudoku, GameAction::OpenSudoku, "Sudoku"},
        {ClickEvents::WordSearch, GameAction::OpenWordSearch, "WordSearch"},
        {ClickEvents::TicTacToe, GameAction::OpenTicTacToe, "TicTacToe"},
        {ClickEvents::Settings, GameAction::OpenSettings, nullptr},
    };
    for (const Case& c : cases) {
        w.Load("Game");
        w.Seconds(1);
        Click(c.event);
        EXPECT_EQ(w.gm()->action_, c.action);
        EXPECT_EQ(w.gm()->FadeIn->activeSelf(), c.scene != nullptr);
        EXPECT_EQ(w.gm()->FadeInOut->activeSelf(), c.scene == nullptr);
        w.Seconds(1);
        EXPECT_EQ(w.engine->scenes().current(), c.scene ? c.scene : "Game");
        EXPECT_FALSE(w.gm()->FadeIn->activeSelf());
        EXPECT_FALSE(w.gm()->FadeInOut->activeSelf());
        EXPECT_EQ(w.gm()->Settings->activeSelf(), c.scene == nullptr);
        w.gm()->CloseSettings();
    }
}

TEST_F(Menu, ClickEventOutsideTheFiveDoesNothing) {
    w.gm()->action_ = GameAction::CloseSettings;
    Click(static_cast<ClickEvents>(7));
    EXPECT_EQ(w.gm()->action_, GameAction::CloseSettings);
    EXPECT_FALSE(w.gm()->FadeIn->activeSelf());
    EXPECT_FALSE(w.gm()->FadeInOut->activeSelf());
}

TEST_F(Menu, SettingsOpenAndCloseBehindTheFade) {
    w.gm()->PressSettingsButton();
    w.Seconds(0.25);
    EXPECT_FALSE(w.gm()->Settings->activeSelf());  // still darkening
    w.Seconds(0.15);
    EXPECT_TRUE(w.gm()->Settings->activeSelf());
    w.Seconds(0.5);
    EXPECT_FALSE(w.gm()->FadeInOut->activeSelf());
    w.gm()->PressCloseSettingsButton();
    w.Seconds(0.8);
    EXPECT_FALSE(w.gm()->Settings->activeSelf());
    EXPECT_EQ(w.gm()->action_, GameAction::CloseSettings);  // stays until the next press
}

TEST_F(Menu, TheLastPressBeforeTheFadeEventWins) {
    w.gm()->PressSettingsButton();
    w.Seconds(0.1);
    w.gm()->PressCloseSettingsButton();  // the running fade is not restarted
    w.Seconds(0.7);
    EXPECT_FALSE(w.gm()->Settings->activeSelf());
    EXPECT_FALSE(w.gm()->FadeInOut->activeSelf());
}

TEST_F(Menu, TwoGameButtonsBeforeTheSceneChangeLoadTheLast) {
    w.gm()->PressPlaySudoku();
    w.Frame();
    w.gm()->PressPlayTicTacToe();
    EXPECT_EQ(w.gm()->FadeIn->GetComponent<AnimationFunctions>()->sceneToGo, "TicTacToe");
    w.Seconds(1);
    EXPECT_EQ(w.engine->scenes().current(), "TicTacToe");
}

TEST_F(Menu, AGameNotBuiltYetLogsOneLineAndTheMenuStaysUsable) {
    SceneNode* tile = w.Find("Games/HangmanButton");
    ASSERT_NE(tile, nullptr);
    tile->GetComponent<Button>()->Press();
    EXPECT_EQ(w.gm()->action_, GameAction::OpenHangman);
    w.Seconds(1);
    EXPECT_EQ(w.engine->scenes().current(), "Game");
    auto lines = w.engine->log().TakeLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](auto& l) { return l.find("Hangman") != std::string::npos; }),
              1);
    EXPECT_FALSE(w.gm()->FadeIn->activeSelf());
    w.Find("SettingsButton")->GetComponent<Button>()->Press();
    w.Seconds(1);
    EXPECT_TRUE(w.gm()->Settings->activeSelf());
}

TEST_F(Menu, ReturningFromAGameShowsTheReturnFadeUntilItsEnd) {
    EXPECT_FALSE(w.gm()->returnFade->activeSelf());  // the first entry has the opening fade
    w.Load("Sudoku");
    w.Load("Game");
    EXPECT_TRUE(w.gm()->returnFade->activeSelf());
    w.Seconds(0.6);
    EXPECT_FALSE(w.gm()->returnFade->activeSelf());
}

TEST_F(Menu, StartMenuPutsTheSurvivingPanelOverTheFreshScene) {
    SceneNode* panel = w.gm()->Settings.get();
    for (const char* name : {"CanvasConstantSize", "CanvasSettings", "CanvasFondo"})
        panel->Child(name)->order = 3;
    w.Load("Sudoku");
    w.Load("Game");
    for (const char* name : {"CanvasConstantSize", "CanvasSettings", "CanvasFondo"})
        EXPECT_EQ(panel->Child(name)->order, 100) << name;
}

TEST_F(Menu, LinksOpenOnlyWebAddresses) {
    struct Case {
        std::string url;
        bool opened;
    } cases[] = {{"https://example.org/rate", true}, {"http://example.org/more", true},
                 {"javascript:alert(1)", false},     {"file:///etc/passwd", false},
                 {"https://example.org/a b", false}, {"", false}};
    for (const Case& c : cases) {
        w.gm()->rateAndroid = c.url;
        size_t before = w.engine->device().openedLinks().size();
        w.gm()->PressRateButton();
        EXPECT_EQ(w.engine->device().openedLinks().size() - before, c.opened ? 1u : 0u) << c.url;
        auto lines = w.engine->log().TakeLines();
        EXPECT_EQ(lines.size(), c.opened ? 0u : 1u) << c.url;
    }
    EXPECT_EQ(w.gm()->action_, GameAction::OpenSettings);  // links leave the action alone
    // The games open the same fields through the shared helper.
    w.gm()->instagramLink = "https://example.org/insta";
    EXPECT_TRUE(OpenManagerLink(*w.engine, ExternalLink::Instagram));
    EXPECT_EQ(w.engine->device().openedLinks().back(), "https://example.org/insta");
}

namespace {
// A hook on a node of its own, as a marker or a fade carries it.
AnimationFunctions* AddHook(MenuWorld& w, const char* clip) {
    SceneNode* n = w.engine->sceneRoot().AddChild("Hooked");
    n->AddComponent<SoundSource>();
    auto* hook = n->AddComponent<AnimationFunctions>();
    hook->sound = SoundClip{clip};
    return hook;
}
}  // namespace

TEST_F(Menu, PlaySoundIsSwallowedOnceByMuteSound) {
    AnimationFunctions* hook = AddHook(w, "marker_select");
    hook->muteSound = true;
    hook->PlaySound();
    EXPECT_TRUE(w.Heard().empty());
    EXPECT_FALSE(hook->muteSound);
    hook->PlaySound();
    EXPECT_THAT(w.Heard(), ElementsAre("marker_select"));
}

TEST_F(Menu, SoundHooksFollowTheSwitchExceptPlaySoundAlways) {
    AnimationFunctions* hook = AddHook(w, "ui_back");
    w.gm()->audioManager_->SetVolume(false);
    hook->muteSound = true;
    hook->PlaySound();
    EXPECT_FALSE(hook->muteSound);  // consumed even while the switch is off
    hook->PlaySound();
    EXPECT_TRUE(w.Heard().empty());
    hook->PlaySoundAlways();
    EXPECT_THAT(w.Heard(), ElementsAre("ui_back"));
    hook->StopSound();
    EXPECT_FALSE(hook->node().GetComponent<SoundSource>()->IsPlaying());
}

TEST_F(Menu, HooksByNameSwitchOffLoadAndEndTheFade) {
    AnimationFunctions* hook = AddHook(w, "ui_back");
    hook->sceneToGo = "WordSearch";
    w.gm()->action_ = GameAction::OpenSettings;
    EXPECT_TRUE(hook->Invoke("LoadNextScene"));
    EXPECT_TRUE(w.gm()->Settings->activeSelf());
    EXPECT_TRUE(hook->Invoke("Desactivar"));
    EXPECT_FALSE(hook->node().activeSelf());
    EXPECT_TRUE(hook->Invoke("GoToScene"));
    w.Frame();
    EXPECT_EQ(w.engine->scenes().current(), "WordSearch");
}

TEST(Splash, PlaysItsJingleThenLoadsTheMenu) {
    MenuWorld w("Russian");
    w.Load("Splash");
    EXPECT_EQ(w.Find("Intro/Title")->GetComponent<TextLabel>()->text(), u"Quartet");
    EXPECT_EQ(w.Find("Intro/Premium")->GetComponent<TextLabel>()->font.name,
              "fonts/Comfortaa-Bold");
    w.Seconds(0.5);
    EXPECT_THAT(w.Heard(), ElementsAre("splash_jingle"));
    w.Seconds(2.5);
    EXPECT_EQ(w.engine->scenes().current(), "Game");
    ASSERT_NE(w.gm(), nullptr);
    EXPECT_EQ(w.gm()->language_, Texts::LanguageCode::RU);
}

namespace {
enum class ProbeAction { OpenSettings, CloseSettings, Other };
// A controller that only counts what the end of a fade asks of it.
class ProbeController final : public GameNavigation<ProbeAction> {
    QUARTET_COMPONENT(ProbeController)
  public:
    int opened = 0, closed = 0, others = 0;

  protected:
    void BeforeOpenSettings() override { ++opened; }
    void AfterCloseSettings() override { ++closed; }
    void PerformAction(ProbeAction) override { ++others; }
};
}  // namespace

TEST_F(Menu, AHookEndsItsFadeInTheControllerItsBuilderGaveIt) {
    SceneNode* holder = w.engine->sceneRoot().AddChild("Probe");
    auto* probe = holder->AddComponent<ProbeController>();
    auto* hook = holder->AddComponent<AnimationFunctions>();
    hook->controller = probe;
    GameAction before = w.gm()->action_;
    for (ProbeAction a :
         {ProbeAction::OpenSettings, ProbeAction::CloseSettings, ProbeAction::Other}) {
        probe->action_ = a;
        hook->Invoke("LoadNextScene");
    }
    EXPECT_EQ(probe->opened, 1);
    EXPECT_EQ(probe->closed, 1);
    EXPECT_EQ(probe->others, 1);
    // The manager's Instance was not asked.
    EXPECT_EQ(w.gm()->action_, before);
    EXPECT_FALSE(w.gm()->Settings->activeSelf());
}

TEST_F(Menu, EscapeClosesAnOpenPanelAndOtherwiseStays) {
    auto escape = [&] {
        w.engine->input().Key("Escape");
        w.Frame();
    };
    escape();
    EXPECT_FALSE(w.gm()->FadeInOut->activeSelf());
    EXPECT_FALSE(w.gm()->FadeIn->activeSelf());
    EXPECT_EQ(w.engine->scenes().current(), "Game");
    w.gm()->PressSettingsButton();
    w.Seconds(1);
    ASSERT_TRUE(w.gm()->Settings->activeSelf());
    escape();
    EXPECT_EQ(w.gm()->action_, GameAction::CloseSettings);
    w.Seconds(1);
    EXPECT_FALSE(w.gm()->Settings->activeSelf());
    EXPECT_EQ(w.engine->scenes().current(), "Game");
}
