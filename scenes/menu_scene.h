// The main menu scene "Game" and the splash that leads to it.
#pragma once

class Engine;
class SceneNode;

void BuildMenuScene(Engine& engine, SceneNode& root);
void BuildSplashScene(Engine& engine, SceneNode& root);
