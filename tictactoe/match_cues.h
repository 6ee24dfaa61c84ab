// Tells the player what the match waits for, around the turn controller's own indicators: while
// a match runs the Play button is shown as not available and the player on turn gets a caption;
// after a resignation the board dims, the Play button pulses and a line says to press it; during
// a result the winning three cells light up. It only reads the match, never changes it.
#pragma once

#include <vector>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/handle.h"

class AnimationPlayer;
class BoardManager;
class Button;
class GUIHandler;
class SceneNode;

class TTT_MatchCues : public Component {
    QUARTET_COMPONENT(TTT_MatchCues)
  public:
    enum class Phase { Playing, Result, Waiting };

    Ref<GUIHandler> gui;
    Ref<BoardManager> board;
    Ref<Button> playButton;
    Ref<Button> resignButton;
    // A button that does nothing now is drawn in this tint instead of its own.
    Color unavailableTint = Color::White();
    Ref<SceneNode> boardShade;  // over the board while a resigned match waits for Play
    Ref<SceneNode> playHint;    // the line that says to press Play
    Ref<SceneNode> playHalo;    // the pulse behind the Play button; its animation loops
    // Under each player's label, what says "on turn" (frame, light, caption): shown with the
    // label while a match runs, never after it.
    std::vector<Ref<SceneNode>> turnMarks;
    // One per cell in index order: lit under the marks of the winning line.
    std::vector<Ref<SceneNode>> winGlows;

    void Start() override;
    void LateUpdate() override;
    Phase phase() const;

    void Expose(nlohmann::json& out) const override;

  private:
    void Offer(const Ref<Button>& button, Color own, bool on);
    void ShowWinningLine(bool show);
    Color playTint_ = Color::White(), resignTint_ = Color::White();
};
