// The one list of the program's scenes: the menu, the splash, the engine's examples and every
// game of the games table with its builder (each game's scene/ folder defines it).
#include "registry.h"

#include "examples/examples.h"
#include "platform/scene_loader.h"
#include "scenes/menu_scene.h"

class Engine;
class SceneNode;

#define QUARTET_GAME(scene, folder, tile, title, accent, event, builder) \
    void builder(Engine&, SceneNode&);
#define QUARTET_GAME_TO_COME(scene, folder, tile, title, accent, event)
#include "scenes/games.def"
#undef QUARTET_GAME
#undef QUARTET_GAME_TO_COME

void RegisterAllScenes(SceneLoader& loader) {
    RegisterExampleScenes(loader);
    loader.Register("Splash", BuildSplashScene);
    loader.Register("Game", BuildMenuScene);
#define QUARTET_GAME(scene, folder, tile, title, accent, event, builder) \
    loader.Register(scene, builder);
#define QUARTET_GAME_TO_COME(scene, folder, tile, title, accent, event)
#include "scenes/games.def"
#undef QUARTET_GAME
#undef QUARTET_GAME_TO_COME
}
