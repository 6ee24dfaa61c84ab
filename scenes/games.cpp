// Expands games.def into the rows the menu reads; the scene builders are the registry's.
#include "games.h"

#include "ui_kit.h"

inline constexpr std::optional<ClickEvents> kNoClickEvent = std::nullopt;

const std::vector<GameEntry>& Games() {
#define QUARTET_GAME(scene, folder, tile, title, accent, event, builder) \
    GameEntry{scene, tile, title, accent, event},
#define QUARTET_GAME_TO_COME(scene, folder, tile, title, accent, event) \
    GameEntry{scene, tile, title, accent, event},
    static const std::vector<GameEntry> games{
#include "games.def"
    };
#undef QUARTET_GAME
#undef QUARTET_GAME_TO_COME
    return games;
}
