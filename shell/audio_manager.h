// The program's two shared sound channels (effects and music) and its single sound switch.
//
// Games play effects with GameManager::Instance->audioManager_->PlaySound(clip) and read the
// switch as audioManager_->volume; components with channels of their own skip playing while
// it is off (see AnimationFunctionsBase::PlaySound).
#pragma once

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/sound.h"

class AudioManager : public Component {
    QUARTET_COMPONENT(AudioManager)
  public:
    Ref<SoundSource> fxSource;
    Ref<SoundSource> musicSource;
    bool volume = true;  // the sound switch: true means sound on

    bool volume_() const { return volume; }

    // Starts the clip on the effects channel whatever the switch says; the switch only
    // silences the channel.
    void PlaySound(const SoundClip& clip);
    void PlayMusic(const SoundClip& clip);
    void StopMusic();
    bool IsMusicPlaying() const;
    void SetVolume(bool opt);
    void ToggleVolume();

    void Expose(nlohmann::json& out) const override;
};
