// Damaged sound files: a cut-off or foreign file is not played, by SDL2_mixer or by the
// recording mixer of offscreen runs, and is said once in the log with its name and fault;
// every shipped sound passes; plays nobody takes do not pile up.
#include <SDL2/SDL.h>

#include <gmock/gmock.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/headless/headless.h"
#include "platform/log.h"
#include "platform/resource_store.h"
#include "platform/sdl/sdl_mixer.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sound_format.h"
#include "read_file.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {
// A resource folder whose sounds are the shipped clue sound, cut in half, and a foreign file.
struct DamagedSounds {
    fs::path root =
        fs::temp_directory_path() / ("quartet_sound_faults_" + std::to_string(getpid()));
    std::string whole = ReadWholeFile(fs::path(QUARTET_TEST_RESOURCES) / "sounds/clue.wav");
    DamagedSounds() {
        fs::remove_all(root);
        fs::create_directories(root / "sounds");
        std::ofstream(root / "sounds/whole.wav", std::ios::binary) << whole;
        std::ofstream(root / "sounds/cut.wav", std::ios::binary)
            << whole.substr(0, whole.size() / 2);
        std::ofstream(root / "sounds/foreign.wav", std::ios::binary) << "ID3\x03 not a wave at all";
    }
    ~DamagedSounds() { fs::remove_all(root); }
};

const char* kFaults[][2] = {{"cut", "cut short"}, {"foreign", "neither a WAV nor an Ogg"}};
}  // namespace

TEST(SoundFaults, TheRecordingMixerPlaysNothingOfADamagedSoundAndSaysSoOnce) {
    DamagedSounds d;
    Log log;
    RecordingMixer mixer(d.root / "sounds");
    mixer.AttachLog(log);
    int c = mixer.OpenChannel();
    mixer.Play(c, SoundClip{"whole"}, 1, false);
    EXPECT_TRUE(mixer.IsPlaying(c));
    EXPECT_TRUE(log.Lines().empty());
    for (auto [name, fault] : kFaults) {
        SCOPED_TRACE(name);
        for (int i = 0; i < 3; ++i) {
            mixer.Play(c, SoundClip{name}, 1, false);
            EXPECT_FALSE(mixer.IsPlaying(c));
        }
        std::vector<std::string> lines = log.TakeLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_THAT(lines[0], HasSubstr(name));
        EXPECT_THAT(lines[0], HasSubstr(fault));
    }
}

TEST(SoundFaults, SdlMixerPlaysNothingOfADamagedSoundAndSaysSoOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlSystem sdl(false);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    DamagedSounds d;
    Log log;
    ResourceStore resources(d.root, log);
    SdlMixer mixer;
    ASSERT_TRUE(mixer.Open()) << mixer.error();
    mixer.Attach(resources, log);
    int c = mixer.OpenChannel();
    mixer.Play(c, SoundClip{"whole"}, 1, false);
    EXPECT_TRUE(mixer.IsPlaying(c));
    for (auto [name, fault] : kFaults) {
        SCOPED_TRACE(name);
        mixer.Play(c, SoundClip{name}, 1, false);
        mixer.Play(c, SoundClip{name}, 1, false);
        EXPECT_FALSE(mixer.IsPlaying(c));
        std::vector<std::string> lines = log.TakeLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_THAT(lines[0], HasSubstr("Could not read sound " + std::string(name)));
        EXPECT_THAT(lines[0], HasSubstr(fault));
    }
}

TEST(SoundFormat, EveryShippedSoundCanBePlayedForAsLongAsItLasts) {
    int sounds = 0;
    for (auto& e : fs::recursive_directory_iterator(fs::path(QUARTET_TEST_RESOURCES) / "sounds")) {
        if (e.path().extension() != ".wav" && e.path().extension() != ".ogg") continue;
        ++sounds;
        SoundInfo info = ProbeSound(ReadWholeFile(e.path()));
        EXPECT_TRUE(info.ok()) << e.path() << ": " << info.fault;
        EXPECT_GT(info.seconds, 0.01) << e.path();
        EXPECT_LT(info.seconds, 60) << e.path();
    }
    EXPECT_GT(sounds, 0);
}

TEST(SoundFaults, PlaysNobodyTakesAreKeptToABoundedNumber) {
    RecordingMixer mixer;
    int c = mixer.OpenChannel();
    const size_t played = RecordingMixer::kKeptPlays * 3;
    for (size_t i = 0; i < played; ++i) {
        mixer.Advance(static_cast<double>(i));
        mixer.Play(c, SoundClip{"tap"}, 1, false);
    }
    std::vector<SoundPlay> plays = mixer.TakePlays();
    ASSERT_EQ(plays.size(), RecordingMixer::kKeptPlays);
    EXPECT_EQ(plays.back().time, static_cast<double>(played - 1));  // the newest are kept
    EXPECT_TRUE(mixer.TakePlays().empty());
}

TEST(SoundFormat, AHeaderThatDoesNotAddUpIsRefused) {
    // A mono 16-bit WAV header with one field changed at a time; at 1 Hz the mixer would have
    // converted it into gigabytes of samples.
    auto wav = [](uint32_t rate, uint16_t channels, uint16_t bits, uint32_t byteRate,
                  uint16_t align) {
        std::string h = "RIFF";
        auto put = [&](uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i) h += static_cast<char>(v >> (8 * i) & 0xFF);
        };
        put(36 + 4, 4);
        h += "WAVEfmt ";
        put(16, 4), put(1, 2), put(channels, 2), put(rate, 4), put(byteRate, 4), put(align, 2);
        put(bits, 2);
        h += "data";
        put(4, 4);
        return h + std::string(4, '\0');
    };
    EXPECT_TRUE(ProbeSound(wav(44100, 1, 16, 88200, 2)).ok());
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"1 Hz", wav(1, 1, 16, 2, 2)},
        {"0 Hz", wav(0, 1, 16, 0, 2)},
        {"a byte rate that is not rate x block", wav(44100, 1, 16, 88201, 2)},
        {"no channels", wav(44100, 0, 16, 0, 0)},
        {"12 bits", wav(44100, 1, 12, 88200, 2)},
        {"200 channels", wav(44100, 200, 16, 17640000, 400)},
    };
    for (const Case& c : cases) {
        SoundInfo info = ProbeSound(c.bytes);
        EXPECT_THAT(info.fault, HasSubstr("cannot be played")) << c.what;
    }
}
