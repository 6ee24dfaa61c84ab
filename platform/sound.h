// Sound: the mixer contract each backend implements, and SoundSource, the component that owns
// one channel and plays one clip at a time on it.
#pragma once

#include <string>
#include <vector>

#include "component.h"

// A clip is known by its name under resources/sounds/ ("ui_click").
struct SoundClip {
    std::string name;
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const SoundClip&) const = default;
};

class Mixer {
  public:
    virtual ~Mixer() = default;
    virtual int OpenChannel() = 0;
    virtual void CloseChannel(int channel) = 0;
    // Starts the clip from its beginning, replacing whatever the channel played.
    virtual void Play(int channel, const SoundClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int channel) = 0;
    virtual bool IsPlaying(int channel) const = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    // Called once a frame with the virtual time, for mixers that simulate playback.
    virtual void Advance(double /*now*/) {}
};

// One play as the headless mixer recorded it.
struct SoundPlay {
    std::string clip;
    float volume;
    double time;
};

class SoundSource : public Component {
    QUARTET_COMPONENT(SoundSource)
  public:
    SoundSource() = default;
    SoundSource(const SoundSource& other);
    ~SoundSource() override;

    SoundClip clip;
    bool loop = false;
    bool playOnEnable = false;

    void Play();
    void PlayClip(const SoundClip& c) { clip = c, Play(); }
    void Stop();
    bool IsPlaying() const;
    float volume() const { return volume_; }
    void SetVolume(float v);

    void OnEnable() override;
    void OnDisable() override;
    void Expose(nlohmann::json& out) const override;

  private:
    int Channel();
    int channel_ = -1;
    Mixer* mixer_ = nullptr;
    float volume_ = 1.0f;
};
