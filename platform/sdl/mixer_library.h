// SDL2_mixer's functions, loaded from the shared library the first time sound is opened: runs
// that never play (screenshots, the driver) then skip loading it and its many decoders.
#pragma once

#include <SDL2/SDL_mixer.h>

#include <string>

// The library's run-time name on Linux (its soname).
inline constexpr const char* kMixerLibraryFile = "libSDL2_mixer-2.0.so.0";

// Only functions that every SDL2_mixer 2.x has, so an older library than the header loads too.
struct MixerLibrary {
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_GetChunk) GetChunk = nullptr;
};

// The functions of the library `file`, loaded on the first call for that file and kept for the
// rest of the run (unloading a library that may have started threads is not worth the risk).
// Null, with `error` saying why, when the library or one of the functions is missing.
const MixerLibrary* LoadMixerLibrary(const std::string& file, std::string& error);
