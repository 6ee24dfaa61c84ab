// Loading SDL2_mixer at run time through SDL's shared-object calls.
#include "mixer_library.h"

#include <SDL2/SDL.h>

#include <map>
#include <memory>

namespace {
template <typename F>
void Bind(void* lib, F& fn, const char* name, std::string& missing) {
    fn = reinterpret_cast<F>(SDL_LoadFunction(lib, name));
    if (!fn && missing.empty()) missing = name;
}
}  // namespace

const MixerLibrary* LoadMixerLibrary(const std::string& file, std::string& error) {
    static std::map<std::string, std::unique_ptr<MixerLibrary>> loaded;
    if (auto it = loaded.find(file); it != loaded.end()) return it->second.get();
    void* lib = SDL_LoadObject(file.c_str());
    if (!lib) {
        error = "cannot load " + file + ": " + SDL_GetError();
        return nullptr;
    }
    auto m = std::make_unique<MixerLibrary>();
    std::string missing;
    Bind(lib, m->Init, "Mix_Init", missing);
    Bind(lib, m->Quit, "Mix_Quit", missing);
    Bind(lib, m->OpenAudio, "Mix_OpenAudio", missing);
    Bind(lib, m->CloseAudio, "Mix_CloseAudio", missing);
    Bind(lib, m->AllocateChannels, "Mix_AllocateChannels", missing);
    Bind(lib, m->LoadWAV_RW, "Mix_LoadWAV_RW", missing);
    Bind(lib, m->FreeChunk, "Mix_FreeChunk", missing);
    Bind(lib, m->PlayChannelTimed, "Mix_PlayChannelTimed", missing);
    Bind(lib, m->HaltChannel, "Mix_HaltChannel", missing);
    Bind(lib, m->Volume, "Mix_Volume", missing);
    Bind(lib, m->Playing, "Mix_Playing", missing);
    Bind(lib, m->GetChunk, "Mix_GetChunk", missing);
    if (!missing.empty()) {
        error = file + " has no " + missing;
        return nullptr;  // left loaded, like a library that works
    }
    return (loaded[file] = std::move(m)).get();
}
