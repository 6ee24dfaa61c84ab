// The one list of the program's scenes; each scene's look lives in its own file here.
#include "registry.h"

#include "examples.h"
#include "hangman_scene.h"
#include "menu_scene.h"
#include "platform/scene_loader.h"
#include "tictactoe_scene.h"

void RegisterAllScenes(SceneLoader& loader) {
    (void)loader;
    // Scenes register here, one line each.
    RegisterExampleScenes(loader);
    loader.Register("Splash", BuildSplashScene);
    loader.Register("Game", BuildMenuScene);
    loader.Register("TicTacToe", BuildTicTacToeScene);
    loader.Register("Hangman", BuildHangmanScene);
}
