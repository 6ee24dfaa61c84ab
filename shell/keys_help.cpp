// KeysHelp: F1 opens and closes the key list; while it is open Escape closes it and no game
// sees that key.
#include "keys_help.h"

#include <nlohmann/json.hpp>

#include "platform/engine.h"

bool KeysHelp::open() const {
    return panel && panel->activeSelf();
}

void KeysHelp::Open() {
    if (panel && !open()) panel->SetActive(true);
}

void KeysHelp::Close() {
    if (open()) panel->SetActive(false);
}

void KeysHelp::Update() {
    Input& input = engine().input();
    if (input.KeyPressed("F1")) {
        input.Take("F1");
        open() ? Close() : Open();
        return;
    }
    if (!open()) return;
    if (input.KeyPressed("Escape") || input.KeyPressed("AC Back")) {
        input.Take("Escape");
        input.Take("AC Back");
        Close();
    }
}

const MethodTable& KeysHelp::Methods() const {
    static const MethodTable t{{"Open", Method(&KeysHelp::Open)},
                               {"Close", Method(&KeysHelp::Close)}};
    return t;
}

void KeysHelp::Expose(nlohmann::json& out) const {
    out["open"] = open();
}
