// The window's loop on SDL's dummy video driver: input in window points reaches the widget
// under it, an idle scene runs no frames and draws nothing, a timed call still fires while the
// loop blocks, and the window keeps its size between runs and saves when it loses the focus.
#include <SDL2/SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/headless/headless.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/sdl_window.h"
#include "platform/widgets/button.h"
#include "platform/widgets/picture.h"

namespace {
// Drives a real SdlWindow over a headless engine. The fixture starts SDL and builds the engine;
// Open then loads a one-scene builder and creates the window over it. Tests push events into SDL's
// own queue, turn the loop with Step or Run, and read the outcome from counters, the window or the
// preference store. The WindowStateFile tests need no window and check the stored size and place
// on their own.
class Alarm : public Component {
    QUARTET_COMPONENT(Alarm)
  public:
    int rang = 0;
    // The delayed call names its target by text, so "Ring" must match a key in Methods().
    void Start() override { engine().delayed().After(*this, "Ring", 0.05); }
    void Ring() { ++rang; }
    const MethodTable& Methods() const override {
        static const MethodTable t{{"Ring", Method(&Alarm::Ring)}};
        return t;
    }
};

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL picks its video driver when video starts, so the variable has to be set before
        // SdlSystem is made.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        sdl_ = std::make_unique<SdlSystem>(true);
        ASSERT_TRUE(sdl_->ok()) << sdl_->error();
        engine_ = MakeHeadlessEngine({QUARTET_TEST_RESOURCES, std::nullopt, "English"});
    }
    void TearDown() override {
        // The window was built on a reference to the engine and its handle belongs to SDL, so it
        // goes first and SDL last.
        window_.reset();
        engine_.reset();
        sdl_.reset();
    }
    void Open(SceneLoader::Builder build, std::optional<std::filesystem::path> stateDir = {}) {
        engine_->scenes().Register("W", std::move(build));
        engine_->scenes().LoadScene("W");
        engine_->Frame(0);
        WindowOptions o;
        o.software = true;
        // The canvas is 1080 x 1920, so a window point is two canvas units here. With a state
        // directory the size is left unset, so that the stored one can show.
        if (!stateDir) o.width = 540, o.height = 960;  // half the canvas
        o.stateDirectory = stateDir;
        window_ = std::make_unique<SdlWindow>(*engine_, o);
        ASSERT_TRUE(window_->ok()) << window_->error();
    }
    // Turns of the loop until the engine has settled.
    void Settle() {
        // An ASSERT in a helper leaves only the helper, so a failed turn is recorded but the
        // calling test carries on.
        for (int i = 0; i < 10; ++i) ASSERT_TRUE(window_->Step(0));
    }
    static void Push(Uint32 type, int x = 0, int y = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP) {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x, e.button.y = y;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        // SDL copies the event into its queue, so the local one may go out of scope.
        SDL_PushEvent(&e);
    }
    std::unique_ptr<SdlSystem> sdl_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<SdlWindow> window_;
};
}  // namespace

TEST_F(WindowTest, ClicksInWindowPointsPressTheButtonUnderThem) {
    int presses = 0;
    Open([&](Engine&, SceneNode& root) {
        SceneNode* b = root.AddChild("Button");
        b->SetRect(540, 960, 540, 960);  // the canvas's bottom right quarter
        b->AddComponent<Picture>();
        b->AddComponent<Button>()->AddListener([&] { ++presses; });
    });
    Settle();
    // 270 of 540 window points is the middle, and so 540 of 1080 canvas units.
    EXPECT_EQ(window_->ToCanvas(270, 480).x, 540);
    Push(SDL_MOUSEBUTTONDOWN, 100, 100);  // top left: nothing there
    Push(SDL_MOUSEBUTTONUP, 100, 100);
    // Lands at canvas (800, 1400), inside the button; the first click landed at (200, 200),
    // outside it.
    Push(SDL_MOUSEBUTTONDOWN, 400, 700);
    Push(SDL_MOUSEBUTTONUP, 400, 700);
    Settle();
    EXPECT_EQ(presses, 1);
}

TEST_F(WindowTest, IdleSceneRunsNoFramesAndDrawsNothing) {
    Open([](Engine&, SceneNode& root) {
        root.AddChild("Back")->AddComponent<Picture>("examples/star");
    });
    Settle();
    // Taken after settling. At least one redraw must have happened, or the equality below would
    // also hold for a window that never drew.
    uint64_t frames = window_->frames(), redraws = window_->redraws();
    EXPECT_GE(redraws, 1u);
    for (int i = 0; i < 20; ++i) Push(SDL_USEREVENT);
    // Queued behind the twenty user events, so Run has to wake for those before it ends.
    Push(SDL_QUIT);
    window_->Run();  // wakes for each event, then ends at the quit
    EXPECT_EQ(window_->frames(), frames);
    EXPECT_EQ(window_->redraws(), redraws);
}

TEST_F(WindowTest, TimedCallFiresWhileTheLoopBlocks) {
    Alarm* alarm = nullptr;
    Open([&](Engine&, SceneNode& root) { alarm = root.AddChild("Alarm")->AddComponent<Alarm>(); });
    // Step without an argument may wait for the timed call; the limit of 50 turns makes a call
    // that never comes a failure instead of an endless loop.
    for (int i = 0; i < 50 && alarm->rang == 0; ++i) ASSERT_TRUE(window_->Step());
    EXPECT_EQ(alarm->rang, 1);
}

TEST(WindowStateFile, ReadsWhatItWroteAndNothingDamaged) {
    const WindowState placed{700, 1100, 40, 60, false};
    // Maximised, with no corner known: the two missing coordinates must survive the round trip as
    // missing.
    const WindowState maximisedElsewhere{500, 900, std::nullopt, std::nullopt, true};
    for (const WindowState& s : {placed, maximisedElsewhere})
        EXPECT_EQ(WindowStateFile::FromText(WindowStateFile::ToText(s)), s);
    // In turn: empty text, a root that is no object, a missing height, a width given as text, a
    // size too small, one too large, and JSON cut short.
    for (const char* damaged :
         {"", "[]", "{\"width\":700}", "{\"width\":\"7\",\"height\":9}",
          "{\"width\":20,\"height\":30}", "{\"width\":700,\"height\":1e9}", "{\"width\":700,"})
        EXPECT_FALSE(WindowStateFile::FromText(damaged)) << damaged;
    // A corner without its other half is no place at all.
    auto half = WindowStateFile::FromText(R"({"width":700,"height":1100,"x":5})");
    ASSERT_TRUE(half);
    EXPECT_FALSE(half->x);
}

TEST(WindowStateFile, APipeOrDeviceInItsPlaceIsNotReadAndIsSaidSo) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("quartet-window-special-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / "window.json";
    for (int kind = 0; kind < 2; ++kind) {
        // On the second turn the name holds the file saved by the first, and creating a link fails
        // where a name exists.
        std::filesystem::remove(file);
        if (kind == 0)
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);  // read without bound, it would hang
        else
            std::filesystem::create_symlink("/dev/zero", file);  // or read gigabytes
        std::string problem;
        EXPECT_FALSE(WindowStateFile(dir).Load(&problem)) << kind;
        EXPECT_NE(problem.find("not a regular file"), std::string::npos) << problem;
        std::string error;
        // Saving must replace the name itself: opening a pipe to write can wait for a reader, and
        // writing through the link would end in the device.
        EXPECT_TRUE(WindowStateFile(dir).Save({500, 700, std::nullopt, std::nullopt, false}, error))
            << error;
        EXPECT_TRUE(WindowStateFile(dir).Load()) << "a file of its own took the name";
    }
    std::filesystem::remove_all(dir);
}

TEST_F(WindowTest, OpensAtTheSizeItHadAndKeepsTheNewOne) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("quartet-window-" + std::to_string(::getpid()));
    // The directory is gone when Save is called, so Save has to create it.
    std::filesystem::remove_all(dir);
    std::string error;
    // The dummy display is 1024 x 768: a taller window would be cut to fit it.
    ASSERT_TRUE(WindowStateFile(dir).Save({500, 700, std::nullopt, std::nullopt, false}, error));
    Open([](Engine&, SceneNode& root) { root.AddChild("Back")->AddComponent<Picture>(); }, dir);
    EXPECT_EQ(window_->state().width, 500);
    EXPECT_EQ(window_->state().height, 700);
    SDL_SetWindowSize(window_->handle(), 450, 740);
    // The new size reaches the window as an event, so the loop must turn before the window is
    // closed.
    Settle();
    window_.reset();  // closing keeps it
    auto kept = WindowStateFile(dir).Load();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->width, 450);
    EXPECT_EQ(kept->height, 740);
    std::filesystem::remove_all(dir);
}

TEST_F(WindowTest, LosingTheFocusSavesWhatChanged) {
    Open([](Engine&, SceneNode& root) { root.AddChild("Back")->AddComponent<Picture>(); });
    Settle();
    // The cast to a reference throws if the engine holds another kind of store.
    auto& prefs = dynamic_cast<MemoryPreferenceStore&>(engine_->prefs());
    // Counted from here, so saves made while starting up do not matter.
    const int before = prefs.saves();
    engine_->prefs().SetInt("SoundAndMusic", 0);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    Settle();
    EXPECT_EQ(prefs.saves(), before + 1);
    EXPECT_FALSE(prefs.dirty());
    SDL_PushEvent(&e);  // nothing new: nothing written
    Settle();
    EXPECT_EQ(prefs.saves(), before + 1);
}
