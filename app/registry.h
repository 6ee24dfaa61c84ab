// Registers every scene of the program with the loader.
#pragma once

class SceneLoader;

void RegisterAllScenes(SceneLoader& loader);
