// SoundSource: a channel of its own on the engine's mixer.
#include "sound.h"

#include <nlohmann/json.hpp>

#include "engine.h"

SoundSource::SoundSource(const SoundSource& other)
    : Component(other),
      clip(other.clip),
      loop(other.loop),
      playOnEnable(other.playOnEnable),
      volume_(other.volume_) {}

SoundSource::~SoundSource() {
    if (mixer_ && channel_ >= 0) mixer_->CloseChannel(channel_);
}

int SoundSource::Channel() {
    if (channel_ < 0 && node().engine()) {
        mixer_ = &engine().mixer();
        channel_ = mixer_->OpenChannel();
    }
    return channel_;
}

void SoundSource::Play() {
    if (!clip || Channel() < 0) return;
    mixer_->Play(channel_, clip, volume_, loop);
}

void SoundSource::Stop() {
    if (channel_ >= 0) mixer_->Stop(channel_);
}

bool SoundSource::IsPlaying() const {
    return channel_ >= 0 && mixer_->IsPlaying(channel_);
}

void SoundSource::SetVolume(float v) {
    volume_ = v;
    if (channel_ >= 0) mixer_->SetVolume(channel_, v);
}

void SoundSource::OnEnable() {
    if (playOnEnable) Play();
}

void SoundSource::OnDisable() {
    Stop();
}

void SoundSource::Expose(nlohmann::json& out) const {
    out["clip"] = clip.name;
    out["volume"] = volume_;
    out["playing"] = IsPlaying();
}
