// Work the web build does ahead, in the page's idle time, so that the frames of a scene change
// do not wait on it: the audio device opened, the sounds decoded, and the pictures of the
// scenes that may come next (each built detached, to see what it shows and at what size),
// those they show as they come before those they show later. Without threads in the browser
// this is where that work can go without holding up a frame.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class Engine;
class SceneRenderer;
class SdlMixer;

class IdleWarmup {
  public:
    // `scenes`: the names of the scenes to have ready, those most likely next first;
    // `firstSounds`: the clips of the sounds folder heard first (the rest follow by name);
    // `openSound` opens the audio device, unless something opened it already.
    IdleWarmup(Engine& engine, SceneRenderer& renderer, SdlMixer* mixer,
               std::vector<std::string> scenes, std::vector<std::string> firstSounds,
               std::function<void()> openSound);
    // One short piece of the work; false once there is none left for now (a new window size
    // asks for the pictures again).
    bool Step();

  private:
    Engine& engine_;
    SceneRenderer& renderer_;
    SdlMixer* mixer_;
    std::vector<std::string> scenes_;
    // Each scene is looked at twice: first for what it shows as it comes, then for what shows
    // later (switched-off parts, templates), so every scene's entry is ready first.
    size_t nextScene_ = 0, nextLater_ = 0;
    int width_ = 0, height_ = 0;       // the output the pictures were asked for at
    std::vector<std::string> sounds_;  // the first ones first
    size_t firstSounds_ = 0, nextSound_ = 0;
    std::function<void()> openSound_;
    // Runs the next look at a scene of this pass; false when the pass is through.
    bool LookAtScene(bool later);
    // Decodes the next sound of the first `upTo`; false when they are ready or cannot be yet.
    bool PrepareSound(size_t upTo);
};
