// Registers the engine's example scenes.
#include "examples.h"

#include <string>

#include "platform/scene_loader.h"

void RegisterExampleScenes(SceneLoader& loader) {
    loader.Register(std::string(kExampleScenes[0]), BuildExampleText);
    loader.Register(std::string(kExampleScenes[1]), BuildExamplePictures);
    loader.Register(std::string(kExampleScenes[2]), BuildExampleLayout);
    loader.Register(std::string(kExampleScenes[3]), BuildExampleMotion);
}
