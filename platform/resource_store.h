// Read-only shipped resources under one root folder, found by name without extension
// ("Sudokus/easy"). Folder loads come sorted by name so every run is the same.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class Log;

struct TextResource {
    std::string name;  // without folder and extension
    std::u16string text;
};

// A picture is known by its resource name; the backend loads its pixels.
struct Sprite {
    std::string name;
    bool operator==(const Sprite&) const = default;
    explicit operator bool() const { return !name.empty(); }
};

class ResourceStore {
  public:
    ResourceStore(std::filesystem::path root, Log& log);
    const std::filesystem::path& root() const { return root_; }

    std::optional<std::u16string> LoadText(const std::string& name) const;
    std::vector<TextResource> LoadTexts(const std::string& folder) const;
    // A picture that exists, or nullopt with one log line.
    std::optional<Sprite> LoadPicture(const std::string& name) const;
    std::vector<Sprite> LoadPictures(const std::string& folder) const;
    bool HasPicture(const std::string& name) const;
    // The file behind a resource name, for the backend (pictures, sounds, fonts).
    std::optional<std::filesystem::path> Locate(const std::string& name,
                                                const std::vector<std::string>& extensions) const;

    static const std::vector<std::string>& TextExtensions();
    static const std::vector<std::string>& PictureExtensions();
    static const std::vector<std::string>& SoundExtensions();
    static const std::vector<std::string>& FontExtensions();

    // The shipped folder: $QUARTET_RESOURCES, else next to the program, else the source tree.
    static std::filesystem::path DefaultRoot(const std::filesystem::path& executable);

    // The regular files of a folder with one of these extensions, by name.
    std::vector<std::filesystem::path> FolderFiles(const std::string& folder,
                                                   const std::vector<std::string>& exts) const;

  private:
    std::filesystem::path root_;
    Log& log_;
};
