// Sound through SDL2_mixer.
#include "sdl_mixer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/resource_store.h"

SdlMixer::~SdlMixer() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixer::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error_ = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    open_ = true;
    channelCount_ = Mix_AllocateChannels(16);
    for (int c = channelCount_ - 1; c >= 0; --c) freeChannels_.push_back(c);
    return true;
}

int SdlMixer::OpenChannel() {
    if (freeChannels_.empty()) {
        int grown = std::max(16, channelCount_ * 2);
        if (open_) grown = std::max(channelCount_, Mix_AllocateChannels(grown));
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
    if (file) chunk = Mix_LoadWAV(file->string().c_str());
    if (!chunk && log_)
        log_->Write("Missing sound resource: " + name +
                    (file ? std::string(" (") + Mix_GetError() + ")" : ""));
    chunks_[name] = chunk;  // a miss is reported once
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
        Mix_HaltChannel(channel);
        return;
    }
    Mix_Volume(channel, MixVolume(volume));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void SdlMixer::Stop(int channel) {
    if (open_ && channel >= 0 && channel < channelCount_) Mix_HaltChannel(channel);
}

bool SdlMixer::IsPlaying(int channel) const {
    if (!open_ || channel < 0 || channel >= channelCount_) return false;
    auto it = playing_.find(channel);
    return it != playing_.end() && it->second && Mix_Playing(channel) &&
           Mix_GetChunk(channel) == it->second;
}

void SdlMixer::SetVolume(int channel, float volume) {
    if (open_ && channel >= 0 && channel < channelCount_) Mix_Volume(channel, MixVolume(volume));
}
