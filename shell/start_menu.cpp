// StartMenu: the surviving panel's canvases are layered over the fresh menu scene, and a
// return from a game is covered by the return fade.
#include "start_menu.h"

#include "game_manager.h"

void StartMenu::Awake() {
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return;
    if (SceneNode* panel = gm->Settings.get())
        for (const char* name : {"CanvasConstantSize", "CanvasSettings", "CanvasFondo"})
            if (SceneNode* canvas = panel->Child(name)) canvas->order = settingsLayer;
    // The first entry has the opening fade; every later one comes back from a game.
    bool opening = gm->InitialFadeOut && gm->InitialFadeOut->activeSelf();
    if (!opening && gm->returnFade) gm->returnFade->SetActive(true);
}
