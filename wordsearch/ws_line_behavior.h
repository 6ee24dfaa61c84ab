// One selection line on the Word Search grid: a start cap, a stretched segment and an end cap,
// from the pressed cell to the cell where it ends, and the direction between them.
#pragma once

#include <optional>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/scene_node.h"
#include "wordsearch/ws_directions.h"

struct RowCol {
    int row_ = 0, col_ = 0;
    RowCol() = default;
    RowCol(int row, int col) : row_(row), col_(col) {}
    bool operator==(const RowCol&) const = default;
};

class WS_LineBehavior : public Component {
    QUARTET_COMPONENT(WS_LineBehavior)
  public:
    Ref<SceneNode> start_, line_, end_;  // each carries a SpriteDrawing
    RowCol startPointPosition_;
    std::optional<RowCol> endPointPosition_;  // none until the line has moved once
    Directions lineDirection_ = Directions::RIGHT;

    void SetEndPos(int row, int col);
    Directions GetWordDirection() const;

    void Expose(nlohmann::json& out) const override;
};
