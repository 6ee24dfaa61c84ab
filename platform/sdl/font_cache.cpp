// Font loading through SDL2_ttf.
#include "font_cache.h"

#include <algorithm>

#include <SDL2/SDL_ttf.h>

#include <fstream>

#include "platform/log.h"
#include "platform/resource_store.h"

FontCache::~FontCache() {
    for (auto& [key, open] : fonts_) TTF_CloseFont(open.font);
}

const std::vector<unsigned char>* FontCache::Bytes(const std::string& name) {
    auto it = files_.find(name);
    if (it != files_.end()) return it->second.get();
    std::unique_ptr<std::vector<unsigned char>> bytes;
    if (auto path = resources_.Locate(name, ResourceStore::FontExtensions())) {
        // In one read of the whole file: a byte at a time costs milliseconds at every start.
        std::ifstream in(*path, std::ios::binary | std::ios::ate);
        std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
        auto data = std::make_unique<std::vector<unsigned char>>(size > 0 ? size : 0);
        if (size > 0 && in.seekg(0) &&
            in.read(reinterpret_cast<char*>(data->data()), static_cast<std::streamsize>(size)))
            bytes = std::move(data);
    }
    auto* raw = bytes.get();
    files_[name] = std::move(bytes);  // a miss is remembered too
    return raw;
}

std::string FontCache::Resolve(const std::string& name) {
    std::string wanted = name.empty() ? kDefaultFont : name;
    if (Bytes(wanted)) return wanted;
    if (reported_.insert(wanted).second)
        log_.Write("Missing font resource: " + wanted +
                   (wanted == kDefaultFont ? "" : ", using " + std::string(kDefaultFont)));
    return kDefaultFont;
}

TTF_Font* FontCache::Get(const std::string& name, int pixelSize, int outline) {
    std::string used = Resolve(name);
    pixelSize = std::max(1, pixelSize);
    auto key = std::make_tuple(used, pixelSize, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        it->second.used = ++gets_;
        return it->second.font;
    }
    const auto* bytes = Bytes(used);
    if (!bytes) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!font) {
        if (reported_.insert(used + "#open").second)
            log_.Write("Could not open font " + used + ": " + TTF_GetError());
        return nullptr;
    }
    // Light hinting keeps the shapes of these rounded faces and skips the bytecode interpreter.
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    fonts_[key] = Open{font, ++gets_};
    return font;
}

void FontCache::Trim(size_t keep) {
    if (fonts_.size() <= keep) return;
    std::vector<std::pair<uint64_t, decltype(fonts_)::iterator>> byUse;
    for (auto it = fonts_.begin(); it != fonts_.end(); ++it)
        byUse.emplace_back(it->second.used, it);
    std::sort(byUse.begin(), byUse.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i + keep < byUse.size(); ++i) {
        TTF_CloseFont(byUse[i].second->second.font);
        fonts_.erase(byUse[i].second);
    }
}
