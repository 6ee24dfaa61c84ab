// Persistent key-value preferences: integers and texts by key, read with defaults 0 and empty,
// written in memory, saved to disk only when asked.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

class Log;

class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    bool HasKey(const std::string& key) const;
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    // Writes the values to the backing storage; a failure is logged, never thrown.
    virtual void Save() {}
    // Every stored pair, for the driver.
    nlohmann::json Dump() const;
    bool dirty() const { return dirty_; }

  protected:
    std::map<std::string, int> ints_;
    std::map<std::string, std::string> strings_;
    bool dirty_ = false;
};

// Keeps everything in memory: the headless backend's store.
class MemoryPreferenceStore : public PreferenceStore {
  public:
    void Save() override { ++saves_, dirty_ = false; }
    int saves() const { return saves_; }

  private:
    int saves_ = 0;
};

// One JSON file under the configuration directory, replaced atomically on each save.
class FilePreferenceStore : public PreferenceStore {
  public:
    FilePreferenceStore(std::filesystem::path directory, Log& log);
    void Save() override;
    const std::filesystem::path& file() const { return file_; }
    // Test seam: runs after the new file is written and synced, before it replaces the old one.
    // Returning false abandons the save there, as a crash at that moment would.
    std::function<bool()> beforeRename;

    // No preferences file we write comes near this; a larger one is not read.
    static constexpr size_t kMaxFileBytes = size_t{1} << 20;
    // Default directory: $XDG_CONFIG_HOME/quartet, else ~/.config/quartet.
    static std::filesystem::path DefaultDirectory();

  private:
    void Load();
    std::filesystem::path dir_;
    std::filesystem::path file_;
    Log& log_;
};
