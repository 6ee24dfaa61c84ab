// Resources by name without extension, read from the shipped folder.
#include "resource_store.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "log.h"
#include "unicode.h"

namespace fs = std::filesystem;

const std::vector<std::string>& ResourceStore::TextExtensions() {
    static const std::vector<std::string> e{".txt", ".csv", ".json", ""};
    return e;
}
const std::vector<std::string>& ResourceStore::PictureExtensions() {
    static const std::vector<std::string> e{".png", ".svg"};
    return e;
}
const std::vector<std::string>& ResourceStore::SoundExtensions() {
    static const std::vector<std::string> e{".wav", ".ogg"};
    return e;
}
const std::vector<std::string>& ResourceStore::FontExtensions() {
    static const std::vector<std::string> e{".ttf", ".otf"};
    return e;
}

fs::path ResourceStore::DefaultRoot(const fs::path& executable) {
    if (const char* env = std::getenv("QUARTET_RESOURCES"); env && *env) return env;
    std::error_code ec;
    fs::path exeDir = fs::weakly_canonical(executable, ec).parent_path();
    for (fs::path candidate :
         {exeDir / "resources", exeDir.parent_path() / "share/quartet/resources"})
        if (fs::is_directory(candidate, ec)) return candidate;
#ifdef QUARTET_SOURCE_RESOURCES
    return QUARTET_SOURCE_RESOURCES;
#else
    return exeDir / "resources";
#endif
}

ResourceStore::ResourceStore(fs::path root, Log& log) : root_(std::move(root)), log_(log) {}

namespace {
// Names never leave the resource folder.
bool SafeName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    for (auto& part : fs::path(name))
        if (part == "..") return false;
    return true;
}

std::optional<std::u16string> ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // One read of the whole file: a dictionary streamed through a string stream took a
    // noticeable part of a game's start in the browser.
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), size)) return std::nullopt;
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
    return Unicode::ToNFC(Unicode::FromUtf8(bytes));
}
}  // namespace

std::optional<fs::path> ResourceStore::Locate(const std::string& name,
                                              const std::vector<std::string>& extensions) const {
    if (!SafeName(name)) return std::nullopt;
    std::error_code ec;
    for (auto& ext : extensions) {
        fs::path p = root_ / (name + ext);
        if (fs::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

std::optional<std::u16string> ResourceStore::LoadText(const std::string& name) const {
    auto file = Locate(name, TextExtensions());
    auto text = file ? ReadText(*file) : std::nullopt;
    if (!text) log_.Write("Missing text resource: " + name);
    return text;
}

std::vector<fs::path> ResourceStore::FolderFiles(const std::string& folder,
                                                 const std::vector<std::string>& exts) const {
    std::vector<fs::path> files;
    std::error_code ec;
    fs::path dir = root_ / folder;
    if (!SafeName(folder) || !fs::is_directory(dir, ec)) return files;
    for (auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        std::string ext = entry.path().extension().string();
        if (std::find(exts.begin(), exts.end(), ext) != exts.end()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    return files;
}

std::vector<TextResource> ResourceStore::LoadTexts(const std::string& folder) const {
    std::vector<TextResource> out;
    for (auto& f : FolderFiles(folder, {".txt", ".csv", ".json"}))
        if (auto text = ReadText(f)) out.push_back({f.stem().string(), std::move(*text)});
    if (out.empty()) log_.Write("Missing text resource folder: " + folder);
    return out;
}

bool ResourceStore::HasPicture(const std::string& name) const {
    return Locate(name, PictureExtensions()).has_value();
}

std::optional<Sprite> ResourceStore::LoadPicture(const std::string& name) const {
    if (HasPicture(name)) return Sprite{name};
    log_.Write("Missing picture resource: " + name);
    return std::nullopt;
}

std::vector<Sprite> ResourceStore::LoadPictures(const std::string& folder) const {
    std::vector<Sprite> out;
    std::vector<std::string> seen;
    for (auto& f : FolderFiles(folder, PictureExtensions())) {
        std::string name = folder + "/" + f.stem().string();
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
        seen.push_back(name);
        out.push_back(Sprite{name});
    }
    if (out.empty()) log_.Write("Missing picture resource folder: " + folder);
    return out;
}
