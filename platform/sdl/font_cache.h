// Fonts by resource name, size and outline width, opened from one in-memory copy of each file.
// A name that is not there falls back to the default font, with one log line. Every size a label
// is drawn at opens one (a resize or a pulsing label makes many): those used longest ago are
// closed between frames.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;
class ResourceStore;
class Log;

inline constexpr const char* kDefaultFont = "fonts/Quicksand-Bold";

class FontCache {
  public:
    FontCache(const ResourceStore& resources, Log& log) : resources_(resources), log_(log) {}
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null only when neither the font nor the default font can be read.
    TTF_Font* Get(const std::string& name, int pixelSize, int outline = 0);
    // The name actually used for `name` (itself, or the default font).
    std::string Resolve(const std::string& name);
    size_t OpenCount() const { return fonts_.size(); }
    // Closes the fonts used longest ago until at most `keep` are open. Only between frames: a
    // font Get gave out is not to be used after it.
    void Trim(size_t keep);

  private:
    const std::vector<unsigned char>* Bytes(const std::string& name);
    const ResourceStore& resources_;
    Log& log_;
    std::map<std::string, std::unique_ptr<std::vector<unsigned char>>> files_;
    struct Open {
        TTF_Font* font = nullptr;
        uint64_t used = 0;  // the Get that last gave it out
    };
    std::map<std::tuple<std::string, int, int>, Open> fonts_;
    uint64_t gets_ = 0;
    std::set<std::string> reported_;
};
