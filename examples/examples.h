// The engine's example scenes: text in the eight languages, pictures and shapes, layouts, and
// motion and input (a button, an animation with an event, a drag onto a target). Tests use
// them, and they are handy to look at: quartet --scene ExampleText.
#pragma once

#include <array>
#include <string_view>

class Engine;
class SceneLoader;
class SceneNode;

// In the order the examples' bar shows them; the first is the program's fallback start scene.
inline constexpr std::array<std::string_view, 4> kExampleScenes{"ExampleText", "ExamplePictures",
                                                                "ExampleLayout", "ExampleMotion"};

void RegisterExampleScenes(SceneLoader& loader);

void BuildExampleText(Engine& engine, SceneNode& root);
void BuildExamplePictures(Engine& engine, SceneNode& root);
void BuildExampleLayout(Engine& engine, SceneNode& root);
void BuildExampleMotion(Engine& engine, SceneNode& root);
