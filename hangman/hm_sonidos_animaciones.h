// The sounds of the Hangman closing animations: eight channels of their own, played by hooks
// that the animations' events call, silent while the sound switch is off.
#pragma once

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/sound.h"

class HM_SonidosAnimaciones : public Component {
    QUARTET_COMPONENT(HM_SonidosAnimaciones)
  public:
    Ref<SoundSource> piano;
    Ref<SoundSource> hombreCaePiano;
    Ref<SoundSource> rayo;
    Ref<SoundSource> maderas;
    Ref<SoundSource> playa;
    Ref<SoundSource> baile;
    Ref<SoundSource> flash;
    Ref<SoundSource> cohetes;

    void PlayPianoSound() { PlaySound(piano); }
    void PlayHombreCaeSound() { PlaySound(hombreCaePiano); }
    void PlayRayoSound() { PlaySound(rayo); }
    void PlayCaidaSound() { PlaySound(maderas); }
    void PlayPlaya() { PlayMusic(playa); }
    void PlayBaile() { PlayMusic(baile); }
    void PlayFlash() { PlaySound(flash); }
    void PlayCohetes() { PlayMusic(cohetes); }

    // An effect starts again from the beginning; a tune or loop already playing is left alone.
    void PlaySound(const Ref<SoundSource>& AS);
    void PlayMusic(const Ref<SoundSource>& AS);

    const MethodTable& Methods() const override;
};
