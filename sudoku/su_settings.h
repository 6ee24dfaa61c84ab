// The Sudoku settings panel: flags, the sound pair, the version text and three difficulty
// buttons. A language press relabels the difficulty label at once.
#pragma once

#include "shell/standard_settings.h"
#include "sudoku/su_game_manager.h"

class SU_Settings final
    : public DifficultySettings<SU_Settings, SU_GameManager, SU_GameDifficulty> {
    QUARTET_COMPONENT(SU_Settings)
  public:
    Ref<SceneNode> easyButton;
    Ref<SceneNode> mediumButton;
    Ref<SceneNode> hardButton;

    static constexpr DifficultyTable<SU_Settings, SU_GameDifficulty, 3> kDifficulties{
        &GameManager::PP_Sudoku_Difficulty,
        {{{&SU_Settings::easyButton, "PressEasy", SU_GameDifficulty::Easy, u"easy_sm"},
          {&SU_Settings::mediumButton, "PressMedium", SU_GameDifficulty::Medium, u"medium_sm"},
          {&SU_Settings::hardButton, "PressHard", SU_GameDifficulty::Hard, u"hard_sm"}}}};

  protected:
    void AfterLanguagePress() override;
};
