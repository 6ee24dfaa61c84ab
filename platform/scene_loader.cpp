// Scene registry and load requests.
#include "scene_loader.h"

#include "engine.h"

void SceneLoader::Register(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

std::vector<std::string> SceneLoader::Names() const {
    std::vector<std::string> out;
    for (auto& [name, _] : builders_) out.push_back(name);
    return out;
}

void SceneLoader::LoadScene(const std::string& name) {
    if (!Has(name)) {
        engine_.log().Write("Scene '" + name + "' does not exist");
        return;
    }
    pending_ = name;
}
