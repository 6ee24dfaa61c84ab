// SDL2_mixer on the web: linked into the program (a browser loads no shared libraries), its
// functions bound directly where the desktop looks them up in the loaded library.
#include "platform/sdl/mixer_library.h"

const MixerLibrary* LoadMixerLibrary(const std::string&, std::string&) {
    static const MixerLibrary linked{
        Mix_Init,       Mix_Quit,      Mix_OpenAudio,        Mix_CloseAudio,  Mix_AllocateChannels,
        Mix_LoadWAV_RW, Mix_FreeChunk, Mix_PlayChannelTimed, Mix_HaltChannel, Mix_Volume,
        Mix_Playing,    Mix_GetChunk};
    return &linked;
}
