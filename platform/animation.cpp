// Clip sampling, events and state transitions of the animation player.
#include "animation.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine.h"
#include "widgets/graphic.h"
#include "widgets/picture.h"
#include "widgets/sprite_drawing.h"

float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::Step:
            return 0;
        case Ease::EaseIn:
            return t * t;
        case Ease::EaseOut:
            return 1 - (1 - t) * (1 - t);
        case Ease::EaseInOut:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::Back: {
            const float s = 1.70158f;
            float u = t - 1;
            return 1 + u * u * ((s + 1) * u + s);
        }
    }
    return t;
}

Track& Track::Key(float t, float v, Ease e) {
    keys.push_back({t, {v, 0, 0, 0}, {}, e});
    return *this;
}
Track& Track::Key(float t, float x, float y, Ease e) {
    keys.push_back({t, {x, y, 0, 0}, {}, e});
    return *this;
}
Track& Track::KeyColor(float t, float r, float g, float b, float a, Ease e) {
    keys.push_back({t, {r, g, b, a}, {}, e});
    return *this;
}
Track& Track::KeyPicture(float t, std::string picture) {
    keys.push_back({t, {}, std::move(picture), Ease::Step});
    return *this;
}

Track& Clip::Add(std::string target, AnimProperty property) {
    tracks.push_back({std::move(target), property, {}});
    return tracks.back();
}

Clip& Clip::Event(float t, std::string method, MethodArg arg) {
    events.push_back({t, std::move(method), std::move(arg)});
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
    return *this;
}

void AnimationPlayer::OnEnable() {
    Rebind();
    engine().RequestFrame();
}

void AnimationPlayer::Rebind() {
    parameters_ = parameterDefaults;
    Enter(initialState);
}

void AnimationPlayer::Play(const std::string& state) {
    Enter(state);
    if (node().engine()) engine().RequestFrame();
}

void AnimationPlayer::Enter(const std::string& state) {
    current_ = state;
    time_ = 0;
    fresh_ = true;
    finished_ = false;
    auto it = states.find(state);
    if (it != states.end()) Sample(it->second, 0);
}

void AnimationPlayer::SetInteger(const std::string& parameter, int value) {
    parameters_[parameter] = value;
    if (node().engine()) engine().RequestFrame();
}

int AnimationPlayer::GetInteger(const std::string& parameter) const {
    auto it = parameters_.find(parameter);
    return it == parameters_.end() ? 0 : it->second;
}

bool AnimationPlayer::IsPlaying() const {
    if (!node().activeInHierarchy()) return false;
    if (current_.empty()) return states.count(initialState) != 0;
    if (!states.count(current_)) return false;
    if (!finished_) return true;
    // A finished state can still be left by a transition whose condition now holds.
    for (auto& t : transitions)
        if ((t.from.empty() || t.from == current_) && t.to != current_) {
            int v = GetInteger(t.parameter);
            bool ok = t.test == AnimTransition::Test::Equals      ? v == t.value
                      : t.test == AnimTransition::Test::NotEquals ? v != t.value
                      : t.test == AnimTransition::Test::Greater   ? v > t.value
                                                                  : v < t.value;
            if (ok) return true;
        }
    return false;
}

bool AnimationPlayer::CheckTransitions() {
    for (auto& t : transitions) {
        if ((!t.from.empty() && t.from != current_) || t.to == current_) continue;
        int v = GetInteger(t.parameter);
        bool ok = t.test == AnimTransition::Test::Equals      ? v == t.value
                  : t.test == AnimTransition::Test::NotEquals ? v != t.value
                  : t.test == AnimTransition::Test::Greater   ? v > t.value
                                                              : v < t.value;
        if (ok) {
            Enter(t.to);
            return true;
        }
    }
    return false;
}

namespace {
void Interpolate(const Track& tr, float t, std::array<float, 4>& out, std::string& pic) {
    const auto& k = tr.keys;
    if (t <= k.front().time) {
        out = k.front().value, pic = k.front().picture;
        return;
    }
    for (size_t i = 0; i + 1 < k.size(); ++i) {
        if (t < k[i + 1].time) {
            float span = k[i + 1].time - k[i].time;
            float u = span > 0 ? ApplyEase(k[i].ease, (t - k[i].time) / span) : 1;
            for (int j = 0; j < 4; ++j)
                out[j] = k[i].value[j] + (k[i + 1].value[j] - k[i].value[j]) * u;
            pic = k[i].picture;
            return;
        }
    }
    out = k.back().value, pic = k.back().picture;
}
}  // namespace

void AnimationPlayer::Sample(const AnimState& state, float t) {
    for (const Track& tr : state.clip.tracks) {
        if (tr.keys.empty()) continue;
        SceneNode* target = tr.target.empty() ? &node() : node().Find(tr.target);
        if (!target) continue;
        std::array<float, 4> v{};
        std::string pic;
        Interpolate(tr, t, v, pic);
        switch (tr.property) {
            case AnimProperty::Active:
                target->SetActive(v[0] >= 0.5f);
                break;
            case AnimProperty::Position:
                target->position = {v[0], v[1]};
                break;
            case AnimProperty::Scale:
                target->scale = {v[0], v[1]};
                break;
            case AnimProperty::Rotation:
                target->rotation = v[0];
                break;
            case AnimProperty::Color:
                if (auto* g = target->GetComponent<Graphic>()) g->color = {v[0], v[1], v[2], v[3]};
                break;
            case AnimProperty::Alpha:
                for (auto* g : target->GetComponents<Graphic>()) g->color.a = v[0];
                break;
            case AnimProperty::Picture:
                if (auto* p = target->GetComponent<Picture>())
                    p->sprite.name = pic;
                else if (auto* s = target->GetComponent<SpriteDrawing>())
                    s->sprite.name = pic;
                break;
        }
    }
}

bool AnimationPlayer::FireEvents(const AnimState& state, float from, float to, bool includeFrom) {
    Ref<Component> self(this);
    std::string entered = current_;
    for (const AnimEvent& ev : state.clip.events) {
        bool due = (ev.time > from || (includeFrom && ev.time >= from)) && ev.time <= to;
        if (!due) continue;
        bool answered = node().SendMessage(ev.method, ev.arg);
        // The event may have switched us off, destroyed us or changed the state.
        if (!self) return false;
        // An event nobody answers would do nothing without a word: said once.
        if (!answered && unanswered_.insert(ev.method).second && node().engine())
            engine().log().Write("Animation " + Engine::PathOf(node()) + ": no component answers " +
                                 ev.method);
        if (!node().activeInHierarchy() || current_ != entered || time_ != to) return false;
    }
    return true;
}

void AnimationPlayer::Advance(float dt) {
    if (!node().activeInHierarchy()) return;
    // A player given its states after it came alive starts once it has them.
    if (current_.empty() && !initialState.empty()) Enter(initialState);
    if (CheckTransitions()) engine().RequestFrame();
    auto it = states.find(current_);
    if (it == states.end()) return;
    const AnimState& st = it->second;
    const Clip& clip = st.clip;
    float from = time_;
    bool includeFrom = fresh_;
    fresh_ = false;
    if (finished_) return;
    float to = from + dt * st.speed;
    if (clip.loop && clip.duration > 0 && to >= clip.duration) {
        // Finish this lap's events, then wrap.
        time_ = clip.duration;
        Sample(st, clip.duration);
        if (!FireEvents(st, from, clip.duration, includeFrom)) return;
        to = std::fmod(to, clip.duration);
        time_ = to;
        Sample(st, to);
        FireEvents(st, 0, to, true);
        return;
    }
    float end = std::min(to, clip.duration);
    time_ = end;
    Sample(st, end);
    if (!FireEvents(st, from, end, includeFrom)) return;
    if (to >= clip.duration) {
        finished_ = true;
        if (!st.next.empty() && states.count(st.next)) Enter(st.next);
    }
}

void AnimationPlayer::Expose(nlohmann::json& out) const {
    out["state"] = current_;
    out["time"] = time_;
    out["playing"] = IsPlaying();
    nlohmann::json params = nlohmann::json::object();
    for (auto& [k, v] : parameters_) params[k] = v;
    out["parameters"] = params;
}
