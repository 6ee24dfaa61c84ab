// SDL, SDL2_ttf and SDL2_image start-up.
#include "sdl_system.h"

#include "sdl_memory.h"

#include <SDL2/SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

SdlSystem::SdlSystem(bool video, const std::string& windowClass) {
#ifndef __EMSCRIPTEN__      // a page's memory is one heap; there are no pages to ask for
    UseLargePagesForSdl();  // before SDL's first allocation
#ifdef __GLIBC__
    // Blocks from 256 KiB on (rasters, text, PNG strips) are mapped on their own and given
    // back when freed. glibc would otherwise raise that threshold as such blocks are freed and
    // carve them from its heaps, where a long session's pictures at many sizes leave holes
    // that are never returned (resident memory grew by half again over 100,000 commands).
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
#endif
    // SDL works out the processor's features on first use, unguarded: a thread asking while
    // another is still at it is told there are none, and audio conversion then finds no
    // converter for the first sound. Asked here, before any helper thread is started.
    SDL_HasSSE2();
    // SDL reads these from the environment as its video driver starts; a value the user set
    // stays.
    if (!windowClass.empty())
        for (const char* name : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"})
            SDL_setenv(name, windowClass.c_str(), /*overwrite=*/0);
    // The program draws portrait content itself; the desktop's compositor may stay on.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(video ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : 0) != 0) {
        error_ = SDL_GetError();
        return;
    }
    video_ = video;
    // Without a display SDL quietly picks a driver that shows nothing; that is no window for a
    // player, unless someone asked for it by name (tests do).
    const char* driver = video ? SDL_GetCurrentVideoDriver() : nullptr;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (!asked || !*asked) &&
        (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
        error_ = "no display found";
        return;
    }
    if (TTF_Init() != 0) {
        error_ = std::string("cannot start the font library: ") + TTF_GetError();
        return;
    }
    ttf_ = true;
    IMG_Init(IMG_INIT_PNG);
}

SdlSystem::~SdlSystem() {
    IMG_Quit();
    if (ttf_) TTF_Quit();
    SDL_Quit();
}
