// AudioManager: the switch silences the two shared channels by volume.
#include "audio_manager.h"

#include <nlohmann/json.hpp>

void AudioManager::PlaySound(const SoundClip& clip) {
    if (fxSource) fxSource->PlayClip(clip);
}

void AudioManager::PlayMusic(const SoundClip& clip) {
    if (musicSource) musicSource->PlayClip(clip);
}

void AudioManager::StopMusic() {
    if (musicSource) musicSource->Stop();
}

bool AudioManager::IsMusicPlaying() const {
    return musicSource && musicSource->IsPlaying();
}

void AudioManager::SetVolume(bool opt) {
    volume = opt;
    float level = opt ? 1.0f : 0.0f;
    if (fxSource) fxSource->SetVolume(level);
    if (musicSource) musicSource->SetVolume(level);
}

void AudioManager::ToggleVolume() {
    SetVolume(!volume);
}

void AudioManager::Expose(nlohmann::json& out) const {
    out["volume"] = volume;
}
