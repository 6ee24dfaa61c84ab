// "TicTacToe": the board against the computer, the two player cards, the result banners, the
// resign and play buttons, settings and home.
#pragma once

class Engine;
class SceneNode;

void BuildTicTacToeScene(Engine& engine, SceneNode& root);
