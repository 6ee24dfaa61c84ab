// The games table (games.def) as data: what the menu reads. The scene builders of its rows are
// the registry's (app/registry.cpp), so the menu needs no game linked in.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/color.h"
#include "shell/set_on_click_event.h"

struct GameEntry {
    std::string scene;  // also the name of its menu tile, with "Button" after it
    std::string tilePicture;
    std::u16string titleCode;
    Color accent;
    std::optional<ClickEvents> clickEvent;  // none: the tile opens the scene by name
};

// The rows of games.def, in menu order.
const std::vector<GameEntry>& Games();
