// The sound switch silences the two shared channels by volume; clips still start.
#include <gtest/gtest.h>

#include "shell/audio_manager.h"
#include "shell_test_support.h"

namespace {
class Audio : public ::testing::Test {
  protected:
    void SetUp() override {
        SceneNode* n = w.engine->sceneRoot().AddChild("Audio");
        audio = n->AddComponent<AudioManager>();
        audio->fxSource = n->AddChild("Fx")->AddComponent<SoundSource>();
        audio->musicSource = n->AddChild("Music")->AddComponent<SoundSource>();
    }
    MenuWorld w;
    AudioManager* audio = nullptr;
};
}  // namespace

TEST_F(Audio, SwitchedOffChannelsStillPlayButInaudibly) {
    audio->SetVolume(false);
    audio->PlaySound(SoundClip{"ui_click"});
    audio->PlayMusic(SoundClip{"splash_jingle"});
    auto plays = w.mixer().TakePlays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "ui_click");
    EXPECT_EQ(plays[0].volume, 0.0f);
    EXPECT_TRUE(audio->IsMusicPlaying());
    audio->SetVolume(true);
    EXPECT_EQ(audio->musicSource->volume(), 1.0f);
    EXPECT_TRUE(audio->IsMusicPlaying());
    audio->StopMusic();
    EXPECT_FALSE(audio->IsMusicPlaying());
}

TEST_F(Audio, ToggleTwiceRestoresSwitchAndVolumes) {
    audio->ToggleVolume();
    EXPECT_FALSE(audio->volume_());
    EXPECT_EQ(audio->fxSource->volume(), 0.0f);
    audio->ToggleVolume();
    EXPECT_TRUE(audio->volume);
    EXPECT_EQ(audio->fxSource->volume(), 1.0f);
    EXPECT_EQ(audio->musicSource->volume(), 1.0f);
}

TEST_F(Audio, APlayReplacesTheEffectStillPlaying) {
    audio->PlaySound(SoundClip{"splash_jingle"});
    audio->PlaySound(SoundClip{"ui_click"});
    EXPECT_EQ(audio->fxSource->clip.name, "ui_click");
    EXPECT_TRUE(audio->fxSource->IsPlaying());
}
