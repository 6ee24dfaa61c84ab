// The backend draws only when the picture changed, and a picture it has drawn before costs no
// new texture.
#include "platform/animation.h"
#include "platform/render_list.h"
#include "platform/sdl/sdl_system.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/text_label.h"
#include "sdl_fixture.h"

namespace {
void StillScene(Engine&, SceneNode& root) {
    root.AddChild("Back")->AddComponent<Picture>("examples/star");
    SceneNode* label = root.AddChild("Label");
    label->SetRect(0, 1000, 1080, 200);
    label->AddComponent<TextLabel>()->SetText(u"Still <color=#FF0000FF>here</color>");
}
}  // namespace

TEST_F(SdlTest, StillSceneDrawsOnceAndCreatesNothingMore) {
    Load(StillScene);
    SceneRenderer& r = target().scene();
    EXPECT_TRUE(r.DrawIfChanged());
    uint64_t textures = r.texturesCreated();
    EXPECT_GT(textures, 0u);
    for (int i = 0; i < 120; ++i) {
        engine().Frame(1.0 / 60);
        EXPECT_FALSE(r.DrawIfChanged()) << "frame " << i;
    }
    EXPECT_EQ(r.redraws(), 1u);
    EXPECT_FALSE(engine().WantsFrames());
    // Drawing the same picture again, forced, reuses every texture.
    r.Draw();
    EXPECT_EQ(r.texturesCreated(), textures);
}

TEST_F(SdlTest, ChangesAndExposureDrawAgain) {
    Load(StillScene);
    SceneRenderer& r = target().scene();
    r.DrawIfChanged();
    engine().FindPath("Label")->GetComponent<TextLabel>()->SetText(u"Changed");
    engine().Frame(1.0 / 60);
    EXPECT_TRUE(r.DrawIfChanged());
    r.Invalidate();  // as when the window is exposed
    EXPECT_TRUE(r.DrawIfChanged());
    EXPECT_FALSE(r.DrawIfChanged());
    EXPECT_EQ(r.redraws(), 3u);
}

TEST_F(SdlTest, AnimationDrawsEveryFrameUntilItEnds) {
    Load([](Engine&, SceneNode& root) {
        SceneNode* box = root.AddChild("Box");
        box->SetRect(0, 0, 100, 100);
        box->AddComponent<Picture>();
        auto* player = box->AddComponent<AnimationPlayer>();
        AnimState move;
        move.clip.duration = 0.5f;
        move.clip.Add("", AnimProperty::Position).Key(0, 0, 0).Key(0.5f, 500, 0);
        player->states["Move"] = move;
        player->initialState = "Move";
    });
    SceneRenderer& r = target().scene();
    r.DrawIfChanged();
    int drawn = 0, frames = 0;
    while (engine().WantsFrames() && frames < 120) {
        engine().Frame(1.0 / 60);
        ++frames;
        drawn += r.DrawIfChanged();
    }
    EXPECT_GE(drawn, 25);
    EXPECT_LE(frames - drawn, 2);  // the last frames only settle
    engine().Frame(1.0 / 60);
    EXPECT_FALSE(r.DrawIfChanged());
}

// Pictures warmed ahead from a scene built detached are the ones its frames then draw: the
// scene and its part that shows later create no picture texture of their own.
TEST_F(SdlTest, PicturesWarmedAheadAreTheOnesTheSceneDraws) {
    Load(StillScene);
    SceneRenderer& r = target().scene();
    r.DrawIfChanged();
    engine().scenes().Register("Next", [](Engine&, SceneNode& root) {
        SceneNode* big = root.AddChild("Big");
        big->SetRect(100, 200, 700, 350);
        big->AddComponent<Picture>("UI/panel");
        SceneNode* later = root.AddChild("Later");
        later->SetRect(300, 900, 160, 160);
        later->AddComponent<Picture>("UI/icon_home");
        later->SetActive(false);
    });
    Engine::Detached look = engine().BuildDetached("Next");
    r.QueueWarm(DrawOrderOf(*look.root, engine().canvasSize(), /*withInactive=*/true));
    EXPECT_TRUE(r.warming());
    int warmed = 0;
    while (r.WarmNext()) ++warmed;
    EXPECT_EQ(warmed, 2);
    EXPECT_FALSE(r.warming());
    const uint64_t textures = r.texturesCreated();
    engine().scenes().LoadScene("Next");
    engine().Frame(1.0 / 60);
    EXPECT_TRUE(r.DrawIfChanged());
    engine().FindPath("Later")->SetActive(true);
    engine().Frame(1.0 / 60);
    EXPECT_TRUE(r.DrawIfChanged());
    EXPECT_EQ(r.texturesCreated(), textures);
}
