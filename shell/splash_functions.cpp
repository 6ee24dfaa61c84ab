// Splash hooks: the sound plays unconditionally, then the menu loads.
#include "splash_functions.h"

#include <nlohmann/json.hpp>

#include "platform/engine.h"

SoundSource& SplashFunctions::Channel() {
    auto* source = node().GetComponent<SoundSource>();
    return source ? *source : *node().AddComponent<SoundSource>();
}

void SplashFunctions::PlaySound() {
    Channel().PlayClip(sound);
}

void SplashFunctions::StopSound() {
    Channel().Stop();
}

void SplashFunctions::GoToScene() {
    engine().scenes().LoadScene(sceneToGo);
}

const MethodTable& SplashFunctions::Methods() const {
    static const MethodTable table{
        {"PlaySound", Method(&SplashFunctions::PlaySound)},
        {"StopSound", Method(&SplashFunctions::StopSound)},
        {"GoToScene", Method(&SplashFunctions::GoToScene)},
    };
    return table;
}

void SplashFunctions::Expose(nlohmann::json& out) const {
    out["sound"] = sound.name;
    out["sceneToGo"] = sceneToGo;
}
