// Animation sound hooks over the sound switch of the audio manager.
#include "hm_sonidos_animaciones.h"

#include "shell/manager_access.h"

namespace {
bool SoundOn() {
    const GameManager& gm = CurrentManager();
    return !gm.audioManager_ || gm.audioManager_->volume;
}
}  // namespace

void HM_SonidosAnimaciones::PlaySound(const Ref<SoundSource>& AS) {
    if (SoundOn() && AS) AS->Play();
}

void HM_SonidosAnimaciones::PlayMusic(const Ref<SoundSource>& AS) {
    if (SoundOn() && AS && !AS->IsPlaying()) AS->Play();
}

const MethodTable& HM_SonidosAnimaciones::Methods() const {
    static const MethodTable table{
        {"PlayPianoSound", Method(&HM_SonidosAnimaciones::PlayPianoSound)},
        {"PlayHombreCaeSound", Method(&HM_SonidosAnimaciones::PlayHombreCaeSound)},
        {"PlayRayoSound", Method(&HM_SonidosAnimaciones::PlayRayoSound)},
        {"PlayCaidaSound", Method(&HM_SonidosAnimaciones::PlayCaidaSound)},
        {"PlayPlaya", Method(&HM_SonidosAnimaciones::PlayPlaya)},
        {"PlayBaile", Method(&HM_SonidosAnimaciones::PlayBaile)},
        {"PlayFlash", Method(&HM_SonidosAnimaciones::PlayFlash)},
        {"PlayCohetes", Method(&HM_SonidosAnimaciones::PlayCohetes)},
    };
    return table;
}
