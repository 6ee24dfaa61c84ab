// The one list of the program's scenes; each scene's look lives in its own file here.
#include "registry.h"

#include "platform/scene_loader.h"

void RegisterAllScenes(SceneLoader& loader) {
    (void)loader;
    // Scenes register here, one line each.
}
