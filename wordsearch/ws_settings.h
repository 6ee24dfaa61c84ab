// The Word Search settings panel: flags, the sound pair, the version text and four difficulty
// buttons (the grid side). A difficulty chosen here takes effect when the panel closes.
#pragma once

#include "shell/standard_settings.h"
#include "wordsearch/ws_game_manager.h"

class WS_Settings final
    : public DifficultySettings<WS_Settings, WS_GameManager, WS_GameDifficulty> {
    QUARTET_COMPONENT(WS_Settings)
  public:
    Ref<SceneNode> veryEasyButton;
    Ref<SceneNode> easyButton;
    Ref<SceneNode> mediumButton;
    Ref<SceneNode> hardButton;

    static constexpr DifficultyTable<WS_Settings, WS_GameDifficulty, 4> kDifficulties{
        &GameManager::PP_WordSearch_Difficulty,
        {{{&WS_Settings::veryEasyButton, "PressVeryEasy", WS_GameDifficulty::VeryEasy,
           u"very_easy_sm"},
          {&WS_Settings::easyButton, "PressEasy", WS_GameDifficulty::Easy, u"easy_sm"},
          {&WS_Settings::mediumButton, "PressMedium", WS_GameDifficulty::Medium, u"medium_sm"},
          {&WS_Settings::hardButton, "PressHard", WS_GameDifficulty::Hard, u"hard_sm"}}}};
};
