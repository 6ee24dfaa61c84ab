// The hooks shared by every member of the animation hook family.
#include "animation_functions_base.h"

#include <nlohmann/json.hpp>

#include "game_manager.h"
#include "platform/engine.h"

void AnimationFunctionsBase::Desactivar() {
    node().SetActive(false);
}

GameNavigationBase* AnimationFunctionsBase::Target() const {
    return controller ? controller.get() : InstanceController();
}

void AnimationFunctionsBase::LoadNextScene() {
    if (GameNavigationBase* c = Target()) c->LoadNextScene();
}

SoundSource& AnimationFunctionsBase::Channel() {
    auto* source = node().GetComponent<SoundSource>();
    return source ? *source : *node().AddComponent<SoundSource>();
}

void AnimationFunctionsBase::PlaySoundAlways() {
    Channel().PlayClip(sound);
}

void AnimationFunctionsBase::PlaySound() {
    // Without a manager (a game scene started on its own) the switch is at its default, on.
    GameManager* gm = GameManager::Instance.get();
    bool soundOn = !gm || !gm->audioManager_ || gm->audioManager_->volume;
    if (soundOn && !muteSound) Channel().PlayClip(sound);
    if (muteSound) muteSound = false;
}

void AnimationFunctionsBase::StopSound() {
    Channel().Stop();
}

void AnimationFunctionsBase::GoToScene() {
    engine().scenes().LoadScene(sceneToGo);
}

const MethodTable& AnimationFunctionsBase::Methods() const {
    static const MethodTable table{
        {"Desactivar", Method(&AnimationFunctionsBase::Desactivar)},
        {"LoadNextScene", Method(&AnimationFunctionsBase::LoadNextScene)},
        {"PlaySoundAlways", Method(&AnimationFunctionsBase::PlaySoundAlways)},
        {"PlaySound", Method(&AnimationFunctionsBase::PlaySound)},
        {"StopSound", Method(&AnimationFunctionsBase::StopSound)},
        {"GoToScene", Method(&AnimationFunctionsBase::GoToScene)},
    };
    return table;
}

void AnimationFunctionsBase::Expose(nlohmann::json& out) const {
    out["sound"] = sound.name;
    out["sceneToGo"] = sceneToGo;
    out["muteSound"] = muteSound;
}

void MuteNextSound(SceneNode* marker) {
    if (!marker) return;
    if (auto* hook = marker->GetComponent<AnimationFunctionsBase>()) hook->muteSound = true;
}
