// The Hangman scene, split by screen area: the board (word, keyboard and their templates), the
// drawing, the closing animations and the result displays. Layout and colours shared by those
// files live here.
#pragma once

#include "scenes/ui_kit.h"

#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"

class Engine;
class SceneNode;
class HM_GameManager;

void BuildHangmanScene(Engine& engine, SceneNode& root);

namespace hangman_scene {

// The drawing's art shares one 600x700 canvas; on screen it fills this rectangle.
inline constexpr float kArtWidth = 600, kArtHeight = 700;
inline constexpr Rect kDrawingRect{300, 350, 480, 560};
inline constexpr float kArtScale = kDrawingRect.w / kArtWidth;

inline constexpr Rect kWordRect{0, 935, 1080, 130};
inline constexpr Rect kKeyboardRect{0, 1090, 1080, 790};
// The result displays cover everything below the top bar, so home and settings stay usable.
inline constexpr float kResultsTop = 230;

// A picture on the full art canvas of `parent`, turning about the art point `pivotX, pivotY`.
SceneNode* AddCanvasPart(SceneNode& parent, std::string name, const std::string& sprite,
                         float pivotX = kArtWidth / 2, float pivotY = kArtHeight / 2);

// Word panel, keyboard panel and the slot, key and row templates of the controller.
void BuildBoard(Engine& engine, SceneNode& game, HM_GameManager& controller);
// The hangman drawing under "Game": seven parts, shown one per wrong letter.
void BuildDrawing(SceneNode& game, HM_GameManager& controller);
// The object that plays the eight closing animations, with their props and sound channels.
void BuildClosingAnimations(SceneNode& root, HM_GameManager& controller);
// The success and fail displays with the next-level and restart buttons and the record banner;
// returns the two buttons, the main one of each card.
std::vector<Button*> BuildResults(SceneNode& root, HM_GameManager& controller);

}  // namespace hangman_scene
