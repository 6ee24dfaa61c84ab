// The driver's view of the scene tree: one JSON object per node, in tree order.
#pragma once

#include <nlohmann/json.hpp>

class Engine;
class SceneNode;
struct Letterbox;

// Every node of the subtree at `top` (itself included), inactive ones too.
nlohmann::json DumpSubtree(const SceneNode& top, const Letterbox& window);
// The whole tree: {"scene":NAME,"nodes":[...],"survivors":[...]}.
nlohmann::json DumpTree(Engine& engine, const Letterbox& window);
