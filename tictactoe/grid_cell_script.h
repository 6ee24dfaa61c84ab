// One cell of the Tic-Tac-Toe board: holds what lies on it, tells the board at once when a
// piece is put down, and redraws its marks at the end of the frame.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "xo_script.h"

class GridCellScript : public Component {
    QUARTET_COMPONENT(GridCellScript)
  public:
    // Values equal the board's cell values.
    enum class CellStates : int32_t { empty = 0, O = 1, X = 2 };

    CellStates _state = CellStates::empty;
    std::vector<Ref<XOScript>> xoScripts;
    bool stateHasChanged = false;

    CellStates state() const { return _state; }
    // Putting down an O or an X runs the board's refresh before this returns.
    void SetState(CellStates value);

    void Awake() override;
    void LateUpdate() override;
    void Expose(nlohmann::json& out) const override;
};

const char* CellStateName(GridCellScript::CellStates state);
