// The main menu scene "Game" and the splash that leads to it.
#pragma once

class Engine;
class GameManager;
class SceneNode;

void BuildMenuScene(Engine& engine, SceneNode& root);
// The application manager's node with its fades and settings panel. The menu builds it, and so
// does every game scene, so a game started on its own (--scene) has a manager too; once one
// lives, each later copy removes itself before it reads anything.
GameManager* BuildApplicationManager(SceneNode& root);
void BuildSplashScene(Engine& engine, SceneNode& root);
