// Scenes registered by name as builder functions; a load replaces the current scene at the
// end of the frame and keeps the nodes that survive scene changes.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class Engine;
class SceneNode;

class SceneLoader {
  public:
    // The builder fills the new scene's root (already named after the scene); it may create
    // templates through Engine::CreateTemplate.
    using Builder = std::function<void(Engine&, SceneNode& root)>;

    explicit SceneLoader(Engine& engine) : engine_(engine) {}
    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const { return builders_.count(name) != 0; }
    std::vector<std::string> Names() const;

    // Asks for the scene at the end of this frame; an unknown name logs one line and the
    // current scene stays. The last request of a frame wins.
    void LoadScene(const std::string& name);
    const std::string& current() const { return current_; }
    const std::optional<std::string>& pending() const { return pending_; }

  private:
    friend class Engine;
    Engine& engine_;
    std::map<std::string, Builder> builders_;
    std::string current_;
    std::optional<std::string> pending_;
};
