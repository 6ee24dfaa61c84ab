// Keyframe animation: clips are data that scenes build (tracks of keyframes over time on a
// node's active flag, position, scale, rotation, colour, alpha or picture, plus events that call
// named methods); an AnimationPlayer runs named states with integer-parameter transitions.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "component.h"
#include "method_table.h"

enum class Ease { Linear, Step, EaseIn, EaseOut, EaseInOut, Back };
float ApplyEase(Ease ease, float t);

enum class AnimProperty { Active, Position, Scale, Rotation, Color, Alpha, Picture };

struct Keyframe {
    float time = 0;
    std::array<float, 4> value{};  // x,y / r,g,b,a / single value in [0]
    std::string picture;           // for Picture tracks
    Ease ease = Ease::Linear;      // shape of the segment that starts here
};

struct Track {
    std::string target;  // path below the player's node; empty for the node itself
    AnimProperty property = AnimProperty::Position;
    std::vector<Keyframe> keys;  // sorted by time

    // Builders that keep scene code short.
    Track& Key(float t, float v, Ease e = Ease::Linear);
    Track& Key(float t, float x, float y, Ease e = Ease::Linear);
    Track& KeyColor(float t, float r, float g, float b, float a, Ease e = Ease::Linear);
    Track& KeyPicture(float t, std::string picture);
};

struct AnimEvent {
    float time = 0;
    std::string method;
    MethodArg arg;
};

struct Clip {
    float duration = 1;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<AnimEvent> events;

    Track& Add(std::string target, AnimProperty property);
    Clip& Event(float t, std::string method, MethodArg arg = {});
};

struct AnimState {
    Clip clip;
    float speed = 1;
    std::string next;  // state entered when a non-looping clip ends; empty stays on its end
};

struct AnimTransition {
    enum class Test { Equals, NotEquals, Greater, Less };
    std::string from;  // empty: from any state
    std::string to;
    std::string parameter;
    Test test = Test::Equals;
    int value = 0;
};

class AnimationPlayer : public Component {
    QUARTET_COMPONENT(AnimationPlayer)
  public:
    AnimationPlayer() : Component(Kind::Animation) {}
    AnimationPlayer(const AnimationPlayer&) = default;
    std::map<std::string, AnimState> states;
    std::string initialState;
    std::vector<AnimTransition> transitions;
    std::map<std::string, int> parameterDefaults;

    // Starts a state from its beginning.
    void Play(const std::string& state);
    void SetInteger(const std::string& parameter, int value);
    int GetInteger(const std::string& parameter) const;
    // Back to the initial state at time 0 with default parameters.
    void Rebind();

    const std::string& currentState() const { return current_; }
    float time() const { return time_; }
    // True while a clip still runs (looping clips always run).
    bool IsPlaying() const;
    // The engine's animation step.
    void Advance(float dt);

    void OnEnable() override;
    void Expose(nlohmann::json& out) const override;

  private:
    void Enter(const std::string& state);
    void Sample(const AnimState& state, float t);
    bool CheckTransitions();
    bool FireEvents(const AnimState& state, float from, float to, bool includeFrom);
    std::string current_;
    float time_ = 0;
    bool fresh_ = true;  // events at time 0 still to fire
    bool finished_ = false;
    std::map<std::string, int> parameters_;
    std::set<std::string> unanswered_;  // events already logged as reaching no method
};
