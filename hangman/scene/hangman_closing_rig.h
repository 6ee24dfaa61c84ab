// The cast of the Hangman closing animations: the figure with jointed limbs and the props, all
// placed on the drawing's art canvas, and a short way to write their clips in art units.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "hangman_scene.h"
#include "platform/animation.h"

namespace hangman_scene::closing {

// Every node a closing clip may move, as paths below the animations object.
const std::vector<std::string>& FigureParts();  // "Figure" and its limbs
const std::vector<std::string>& Props();        // shown only by the clips that use them

// Builds the figure and the props under the animations object, all inactive.
void BuildCast(SceneNode& animations);

struct XY {
    float t, x, y;
};
struct V {
    float t, v;
};

// A clip written in art units (offsets from each node's rest place, degrees, scales).
class ClipWriter {
  public:
    explicit ClipWriter(float duration, bool loop = false);
    ClipWriter& Show(const std::string& target, float at = 0);
    ClipWriter& Hide(const std::string& target, float at);
    ClipWriter& Move(const std::string& target, std::initializer_list<XY> keys,
                     Ease ease = Ease::EaseInOut);
    ClipWriter& Turn(const std::string& target, std::initializer_list<V> keys,
                     Ease ease = Ease::EaseInOut);
    ClipWriter& Grow(const std::string& target, std::initializer_list<XY> keys,
                     Ease ease = Ease::EaseInOut);
    ClipWriter& Fade(const std::string& target, std::initializer_list<V> keys,
                     Ease ease = Ease::Linear);
    ClipWriter& Tint(const std::string& target,
                     std::initializer_list<std::pair<float, Color>> keys);
    ClipWriter& Call(float at, const std::string& method);
    AnimState Done() const;

  private:
    Track& TrackFor(const std::string& target, AnimProperty property);
    Clip clip_;
};

// The resting pose: every cast member hidden and back in its place.
AnimState IdleState();
// The eight closing animations, by the name the animation player knows them.
AnimState Hamaca();
AnimState Baile();
AnimState Selfie();
AnimState Trofeo();
AnimState FuegosArtificiales();
AnimState Piano();
AnimState Rayo();
AnimState Caida();

}  // namespace hangman_scene::closing
