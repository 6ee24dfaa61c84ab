// Hooks of the splash animation: its sound (played whatever the sound switch says, the
// switch is not known yet) and the load of the menu.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/sound.h"

class SplashFunctions : public Component {
    QUARTET_COMPONENT(SplashFunctions)
  public:
    SoundClip sound;
    std::string sceneToGo = "Game";

    void PlaySound();
    void StopSound();
    void GoToScene();

    const MethodTable& Methods() const override;
    void Expose(nlohmann::json& out) const override;

  private:
    SoundSource& Channel();
};
