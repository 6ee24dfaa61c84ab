// Fonts by resource name, size and outline width, opened from one in-memory copy of each file.
// A name that is not there falls back to the default font, with one log line.
#pragma once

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

  private:
    const std::vector<unsigned char>* Bytes(const std::string& name);
    const ResourceStore& resources_;
    Log& log_;
    std::map<std::string, std::unique_ptr<std::vector<unsigned char>>> files_;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
    std::set<std::string> reported_;
};
