// The one list of the program's scenes: the menu, the splash, the engine's examples and every
// game of the games table with its builder (each game's scene/ folder defines it).
#include "registry.h"

#include "examples/examples.h"
#include "platform/engine.h"
#include "platform/scene_loader.h"
#include "scenes/menu_scene.h"
#include "scenes/ui_kit.h"

#define QUARTET_GAME(scene, folder, tile, title, accent, event, builder) \
    void builder(Engine&, SceneNode&);
#define QUARTET_GAME_TO_COME(scene, folder, tile, title, accent, event)
#include "scenes/games.def"
#undef QUARTET_GAME
#undef QUARTET_GAME_TO_COME

namespace {
// Every scene of the program draws the keyboard focus ring in the palette's marker colours.
SceneLoader::Builder Styled(SceneLoader::Builder build) {
    return [build = std::move(build)](Engine& engine, SceneNode& root) {
        engine.focus().SetColors(ui::kGold, ui::kInk);
        build(engine, root);
    };
}
}  // namespace

void RegisterAllScenes(SceneLoader& loader) {
    RegisterExampleScenes(loader);
    loader.Register("Splash", Styled(BuildSplashScene));
    loader.Register("Game", Styled(BuildMenuScene));
#define QUARTET_GAME(scene, folder, tile, title, accent, event, builder) \
    loader.Register(scene, Styled(builder));
#define QUARTET_GAME_TO_COME(scene, folder, tile, title, accent, event)
#include "scenes/games.def"
#undef QUARTET_GAME
#undef QUARTET_GAME_TO_COME
}
