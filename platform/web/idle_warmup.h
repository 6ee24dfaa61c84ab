// Work the web build does ahead, in the page's idle time, so that the frames of a scene change
// do not wait on it: the pictures of the scenes that may come next (each built detached, to see
// what it shows and at what size), then the sounds, decoded once the audio device is open.
// Without threads in the browser this is where that work can go without holding up a frame.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class Engine;
class SceneRenderer;
class SdlMixer;

class IdleWarmup {
  public:
    // `scenes`: the names of the scenes to have ready, those most likely next first.
    IdleWarmup(Engine& engine, SceneRenderer& renderer, SdlMixer* mixer,
               std::vector<std::string> scenes);
    // One short piece of the work; false once there is none left for now (sounds wait for
    // the device, and a new window size asks for the pictures again).
    bool Step();

  private:
    Engine& engine_;
    SceneRenderer& renderer_;
    SdlMixer* mixer_;
    std::vector<std::string> scenes_;
    // Each scene is looked at twice: first for what it shows as it comes, then for what shows
    // later (switched-off parts, templates), so every scene's entry is ready first.
    size_t nextScene_ = 0;
    int width_ = 0, height_ = 0;  // the output the pictures were asked for at
    std::vector<std::string> sounds_;
    size_t nextSound_ = 0;
};
