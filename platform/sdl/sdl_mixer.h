// The mixer on SDL2_mixer: one SDL channel per engine channel, clips loaded once by name from
// the sounds folder. SDL2_mixer itself is loaded by Open(), which fails when the library or an
// audio device is missing; the program then plays silent.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/sound.h"

struct Mix_Chunk;
struct MixerLibrary;
class ResourceStore;
class Log;

class SdlMixer : public Mixer {
  public:
    // `library` names the SDL2_mixer shared library; empty for the usual one. `bufferSamples`
    // is what the device asks for at a time: more adds delay, fewer gaps when the mixing
    // runs late (in a browser it shares the page's one thread with the frames).
    explicit SdlMixer(std::string library = {}, int bufferSamples = 1024)
        : library_(std::move(library)), bufferSamples_(bufferSamples) {}
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    // Loads SDL2_mixer and opens the audio device; false (with error()) when either is missing.
    bool Open();
    const std::string& error() const { return error_; }
    // Where clips come from and where a missing one is reported; set once the engine exists.
    void Attach(const ResourceStore& resources, Log& log) { resources_ = &resources, log_ = &log; }

    // Frees every clip read so far (each channel stops); the next play of a clip reads it
    // again, so a changed or mended file is heard without a restart.
    void DropClips();

    bool open() const { return open_; }
    // Reads a clip of the sounds folder now, so that its first play does not wait on its
    // decoding; nothing before the device is open.
    void Prepare(const std::string& name) {
        if (open_) Chunk(name);
    }

    int OpenChannel() override;
    void CloseChannel(int channel) override;
    void Play(int channel, const SoundClip& clip, float volume, bool loop) override;
    void Stop(int channel) override;
    bool IsPlaying(int channel) const override;
    void SetVolume(int channel, float volume) override;

  private:
    Mix_Chunk* Chunk(const std::string& name);
    std::string library_;
    int bufferSamples_;
    const MixerLibrary* mix_ = nullptr;  // set by a successful Open()
    bool open_ = false;
    // The audio subsystem started, whether or not a device opened: it is stopped only when
    // the mixer goes, since stopping it waits on SDL's device-watching thread (up to a tenth
    // of a second, which a failed open would otherwise add to the start).
    bool audioStarted_ = false;
    std::string error_;
    const ResourceStore* resources_ = nullptr;
    Log* log_ = nullptr;
    std::map<std::string, Mix_Chunk*> chunks_;  // null for clips that could not be read
    std::map<int, Mix_Chunk*> playing_;         // what each channel was last asked to play
    std::vector<int> freeChannels_;
    int channelCount_ = 0;
};
