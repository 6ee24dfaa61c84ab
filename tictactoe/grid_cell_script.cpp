// Cell state changes, the synchronous "RefreshScores" message and the mark redraw.
#include "grid_cell_script.h"

#include <nlohmann/json.hpp>

#include "platform/engine.h"

void GridCellScript::SetState(CellStates value) {
    _state = value;
    stateHasChanged = true;
    if (value == CellStates::O || value == CellStates::X)
        node().SendMessageUpwards("RefreshScores");
}

void GridCellScript::Awake() {
    xoScripts.clear();
    for (XOScript* xo : node().GetComponentsInChildren<XOScript>(true)) xoScripts.emplace_back(xo);
    if (xoScripts.empty()) engine().log().Write("XO Scripts Array is EMPTY");
    _state = CellStates::empty;
    stateHasChanged = true;
}

void GridCellScript::LateUpdate() {
    if (!stateHasChanged) return;
    for (auto& ref : xoScripts) {
        XOScript* xo = ref.get();
        if (!xo) continue;
        switch (_state) {
            case CellStates::empty:
                xo->HideO(), xo->HideX();
                break;
            case CellStates::O:
                xo->ShowO();
                break;
            case CellStates::X:
                xo->ShowX();
                break;
        }
    }
    stateHasChanged = false;
}

void GridCellScript::Expose(nlohmann::json& out) const {
    out["state"] = CellStateName(_state);
}

const char* CellStateName(GridCellScript::CellStates state) {
    switch (state) {
        case GridCellScript::CellStates::empty:
            return "empty";
        case GridCellScript::CellStates::O:
            return "O";
        case GridCellScript::CellStates::X:
            return "X";
    }
    return "unknown";
}
