// The one list of the program's scenes; each scene's look lives in its own file here.
#include "registry.h"

#include "examples.h"
#include "games.h"
#include "menu_scene.h"
#include "platform/engine.h"
#include "platform/scene_loader.h"
#include "ui_kit.h"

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
    // The games come from their table (games.def).
    for (const GameEntry& game : Games())
        if (game.build) loader.Register(game.scene, Styled(game.build));
}
