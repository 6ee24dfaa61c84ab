// The Escape key against the controller's panel and fades.
#include "escape_key.h"

#include "game_navigation.h"
#include "platform/engine.h"

EscapeMeaning EscapeThisFrame(Engine& engine, const GameNavigationBase& controller, bool hasHome) {
    if (!engine.input().BackPressed()) return EscapeMeaning::Nothing;
    if (Showing(controller.FadeInOut) || Showing(controller.FadeIn)) return EscapeMeaning::Nothing;
    if (Showing(controller.Settings)) return EscapeMeaning::CloseSettings;
    return hasHome ? EscapeMeaning::GoHome : EscapeMeaning::Nothing;
}
