// Headless mixer and engine factory.
#include "headless.h"

#include <cmath>
#include <cstdint>
#include <fstream>

int RecordingMixer::OpenChannel() {
    int id = next_++;
    channels_[id] = {};
    return id;
}

double RecordingMixer::Duration(const std::string& clip) {
    auto it = durations_.find(clip);
    if (it != durations_.end()) return it->second;
    double seconds = 0.5;  // unknown clips still take a moment
    std::ifstream in(soundRoot_ / (clip + ".wav"), std::ios::binary);
    char header[44];
    if (in.read(header, sizeof header)) {
        auto u32 = [&](int at) {
            return static_cast<uint32_t>(static_cast<unsigned char>(header[at])) |
                   static_cast<uint32_t>(static_cast<unsigned char>(header[at + 1])) << 8 |
                   static_cast<uint32_t>(static_cast<unsigned char>(header[at + 2])) << 16 |
                   static_cast<uint32_t>(static_cast<unsigned char>(header[at + 3])) << 24;
        };
        uint32_t byteRate = u32(28), dataSize = u32(40);
        if (byteRate > 0) seconds = static_cast<double>(dataSize) / byteRate;
    }
    durations_[clip] = seconds;
    return seconds;
}

void RecordingMixer::Play(int channel, const SoundClip& clip, float volume, bool loop) {
    auto it = channels_.find(channel);
    if (it == channels_.end()) return;
    it->second.clip = clip.name;
    it->second.volume = volume;
    it->second.loop = loop;
    it->second.endsAt = now_ + Duration(clip.name);
    plays_.push_back({clip.name, volume, now_});
}

void RecordingMixer::Stop(int channel) {
    auto it = channels_.find(channel);
    if (it != channels_.end()) it->second.endsAt = -1, it->second.loop = false;
}

bool RecordingMixer::IsPlaying(int channel) const {
    auto it = channels_.find(channel);
    if (it == channels_.end() || it->second.endsAt < 0) return false;
    return it->second.loop || now_ < it->second.endsAt;
}

void RecordingMixer::SetVolume(int channel, float volume) {
    auto it = channels_.find(channel);
    if (it != channels_.end()) it->second.volume = volume;
}

float RecordingMixer::ChannelVolume(int channel) const {
    auto it = channels_.find(channel);
    return it == channels_.end() ? 0 : it->second.volume;
}

std::vector<SoundPlay> RecordingMixer::TakePlays() {
    std::vector<SoundPlay> out(plays_.begin() + static_cast<long>(taken_), plays_.end());
    taken_ = plays_.size();
    return out;
}

std::unique_ptr<Engine> MakeHeadlessEngine(const HeadlessOptions& options) {
    Services s;
    s.resourceRoot = options.resourceRoot;
    auto device = std::make_unique<HeadlessDevice>();
    device->language = options.deviceLanguage;
    s.device = std::move(device);
    s.mixer = std::make_unique<RecordingMixer>(options.resourceRoot / "sounds");
    // The file store needs the engine's log, which exists only once the engine does.
    s.prefs = std::make_unique<MemoryPreferenceStore>();
    auto engine = std::make_unique<Engine>(std::move(s));
    if (options.configDir)
        engine->ReplacePreferences(
            std::make_unique<FilePreferenceStore>(*options.configDir, engine->log()));
    return engine;
}

int AdvanceSeconds(Engine& engine, double seconds) {
    int frames = std::max(0, static_cast<int>(std::lround(seconds * 60.0)));
    for (int i = 0; i < frames; ++i) engine.Frame(1.0 / 60.0);
    return frames;
}
