// Sound through SDL2_mixer, reached through the functions loaded at Open().
#include "sdl_mixer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "mixer_library.h"
#include "platform/log.h"
#include "platform/resource_store.h"
#include "platform/sound_format.h"

SdlMixer::~SdlMixer() {
    if (open_) {
        mix_->HaltChannel(-1);
        for (auto& [name, chunk] : chunks_)
            if (chunk) mix_->FreeChunk(chunk);
        mix_->CloseAudio();
        mix_->Quit();
    }
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixer::Open() {
    const MixerLibrary* mix =
        LoadMixerLibrary(library_.empty() ? kMixerLibraryFile : library_, error_);
    if (!mix) return false;
    if (!audioStarted_ && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
        return false;
    }
    audioStarted_ = true;
    // With no output at all a failed open would stop the subsystem and wait on that thread;
    // a count below zero only means the list cannot be told, so an open is still tried.
    if (SDL_GetNumAudioDevices(0) == 0) {
        error_ = std::string(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "audio") +
                 ": no output device";
        return false;
    }
    mix->Init(MIX_INIT_OGG);
    if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, bufferSamples_) != 0) {
        error_ = Mix_GetError();
        mix->Quit();
        return false;
    }
    mix_ = mix;
    open_ = true;
    // Channels handed out before the device opened (the web opens it on the first touch) keep
    // their numbers; the rest are free.
    const int before = channelCount_;
    channelCount_ = std::max(before, mix_->AllocateChannels(std::max(16, before)));
    for (int c = channelCount_ - 1; c >= before; --c) freeChannels_.push_back(c);
    return true;
}

void SdlMixer::DropClips() {
    if (open_) mix_->HaltChannel(-1);
    for (auto& [name, chunk] : chunks_)
        if (chunk) mix_->FreeChunk(chunk);
    chunks_.clear();
    playing_.clear();
}

int SdlMixer::OpenChannel() {
    if (freeChannels_.empty()) {
        int grown = std::max(16, channelCount_ * 2);
        if (open_) grown = std::max(channelCount_, mix_->AllocateChannels(grown));
        for (int c = grown - 1; c >= channelCount_; --c) freeChannels_.push_back(c);
        channelCount_ = grown;
    }
    if (freeChannels_.empty()) return -1;
    int c = freeChannels_.back();
    freeChannels_.pop_back();
    return c;
}

void SdlMixer::CloseChannel(int channel) {
    Stop(channel);
    playing_.erase(channel);
    if (channel >= 0 && channel < channelCount_ &&
        std::find(freeChannels_.begin(), freeChannels_.end(), channel) == freeChannels_.end())
        freeChannels_.push_back(channel);
}

Mix_Chunk* SdlMixer::Chunk(const std::string& name) {
    if (auto it = chunks_.find(name); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    std::optional<std::filesystem::path> file;
    if (resources_) file = resources_->Locate("sounds/" + name, ResourceStore::SoundExtensions());
    std::string why;
    if (file) {
        std::ifstream in(*file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        std::string data = bytes.str();
        // The decoders play what they can of a damaged file; such a file is not played at all.
        SoundInfo info = ProbeSound(data);
        if (!in && !in.eof())
            why = "cannot read the file";
        else if (!info.ok())
            why = info.fault;
        else if (!(chunk = mix_->LoadWAV_RW(
                       SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1)))
            why = Mix_GetError();
    }
    if (log_ && !file) log_->Write("Missing sound resource: " + name);
    if (log_ && file && !chunk) log_->Write("Could not read sound " + name + ": " + why);
    chunks_[name] = chunk;  // a fault is reported once
    return chunk;
}

namespace {
int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

void SdlMixer::Play(int channel, const SoundClip& clip, float volume, bool loop) {
    if (!open_ || channel < 0 || channel >= channelCount_) return;
    Mix_Chunk* chunk = clip ? Chunk(clip.name) : nullptr;
    playing_[channel] = chunk;
    if (!chunk) {
        mix_->HaltChannel(channel);
        return;
    }
    mix_->Volume(channel, MixVolume(volume));
    mix_->PlayChannelTimed(channel, chunk, loop ? -1 : 0, -1);
}

void SdlMixer::Stop(int channel) {
    if (open_ && channel >= 0 && channel < channelCount_) mix_->HaltChannel(channel);
}

bool SdlMixer::IsPlaying(int channel) const {
    if (!open_ || channel < 0 || channel >= channelCount_) return false;
    auto it = playing_.find(channel);
    return it != playing_.end() && it->second && mix_->Playing(channel) &&
           mix_->GetChunk(channel) == it->second;
}

void SdlMixer::SetVolume(int channel, float volume) {
    if (open_ && channel >= 0 && channel < channelCount_) mix_->Volume(channel, MixVolume(volume));
}
