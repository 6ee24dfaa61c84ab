// Base of the animation hook family: the component an animation calls back through (fades,
// markers, closing animations). It carries the shared fields and all shared hooks; a member
// of the family only says which controller's LoadNextScene it calls and adds its own hooks:
//
//   class HM_AnimationFunctions : public AnimationFunctionsBase {
//       QUARTET_COMPONENT(HM_AnimationFunctions)
//   public:
//       void GoToSceneWithName(std::string sceneName);
//       const MethodTable& Methods() const override {
//           static const MethodTable t = MethodTable{
//               {"GoToSceneWithName", Method(&HM_AnimationFunctions::GoToSceneWithName)}}
//               .Inherit(AnimationFunctionsBase::Methods());
//           return t;
//       }
//   protected:
//       void CallControllerLoadNextScene() override {
//           if (HM_GameManager::Instance) HM_GameManager::Instance->LoadNextScene();
//       }
//   };
//
// The sound hooks play on the SoundSource of the hook's own node (added when missing).
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/sound.h"

class SceneNode;

class AnimationFunctionsBase : public Component {
  public:
    SoundClip sound;
    std::string sceneToGo = "Game";
    bool muteSound = false;  // one-shot: swallows the next PlaySound

    // Hooks, reachable by name from animation events.
    void Desactivar();
    void LoadNextScene();
    void PlaySoundAlways();
    void PlaySound();
    void StopSound();
    void GoToScene();

    // The six hooks above; members add theirs with Inherit.
    const MethodTable& Methods() const override;
    void Expose(nlohmann::json& out) const override;

  protected:
    virtual void CallControllerLoadNextScene() = 0;
    SoundSource& Channel();
};

// Sets the one-shot mute on the hook of a marker node (a "Selector"), if it has one.
void MuteNextSound(SceneNode* marker);
