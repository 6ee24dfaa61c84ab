// Base of the animation hook family: the component an animation calls back through (fades,
// markers, closing animations). It carries the shared fields and all shared hooks. The scene
// builder sets `controller`; a hook built without it falls back to the family's controller
// Instance, which is all a member states, besides its own hooks:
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
//       GameNavigationBase* InstanceController() const override {
//           return HM_GameManager::Instance.get();
//       }
//   };
//
// The sound hooks play on the SoundSource of the hook's own node (added when missing).
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/sound.h"

class SceneNode;
class GameNavigationBase;

class AnimationFunctionsBase : public Component {
  public:
    SoundClip sound;
    std::string sceneToGo = "Game";
    bool muteSound = false;              // one-shot: swallows the next PlaySound
    Ref<GameNavigationBase> controller;  // set by the scene builder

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
    // The scene's controller: the builder's reference, else the family's Instance.
    GameNavigationBase* Target() const;
    virtual GameNavigationBase* InstanceController() const = 0;
    SoundSource& Channel();
};

// Sets the one-shot mute on the hook of a marker node (a "Selector"), if it has one.
void MuteNextSound(SceneNode* marker);
