// Preference values in memory, and the file store that replaces its JSON file atomically.
#include "preference_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "log.h"

namespace fs = std::filesystem;

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    auto it = ints_.find(key);
    return it == ints_.end() ? fallback : it->second;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = strings_.find(key);
    return it == strings_.end() ? fallback : it->second;
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return ints_.count(key) || strings_.count(key);
}

// A key holds one type at a time, as a reader of the other type would see a default.
void PreferenceStore::SetInt(const std::string& key, int value) {
    strings_.erase(key);
    ints_[key] = value;
    dirty_ = true;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    ints_.erase(key);
    strings_[key] = value;
    dirty_ = true;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    ints_.erase(key);
    strings_.erase(key);
    dirty_ = true;
}

nlohmann::json PreferenceStore::Dump() const {
    nlohmann::json out = nlohmann::json::object();
    for (auto& [k, v] : ints_) out[k] = v;
    for (auto& [k, v] : strings_) out[k] = v;
    return out;
}

// ---- file store -------------------------------------------------------------------------------

fs::path FilePreferenceStore::DefaultDirectory() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return fs::path(xdg) / "quartet";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".config" / "quartet";
    return fs::path(".quartet");
}

FilePreferenceStore::FilePreferenceStore(fs::path directory, Log& log)
    : dir_(std::move(directory)), file_(dir_ / "preferences.json"), log_(log) {
    Load();
}

void FilePreferenceStore::Load() {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    bool good = static_cast<bool>(in) || in.eof();
    nlohmann::json doc = nlohmann::json::parse(buf.str(), nullptr, /*allow_exceptions=*/false);
    if (good && doc.is_object()) {
        for (auto& [key, value] : doc.items()) {
            if (value.is_number_integer())
                ints_[key] = value.get<int>();
            else if (value.is_string())
                strings_[key] = value.get<std::string>();
            else
                good = false;
        }
    } else {
        good = false;
    }
    if (good) return;
    // Keep the damaged file for a look later, and start from the defaults.
    ints_.clear(), strings_.clear();
    fs::path aside = file_;
    aside += ".damaged";
    for (int i = 1; fs::exists(aside, ec); ++i) {
        aside = file_;
        aside += ".damaged-" + std::to_string(i);
    }
    fs::rename(file_, aside, ec);
    log_.Write("Preferences file " + file_.string() + " was damaged; moved to " + aside.string() +
               " and started from the defaults");
}

void FilePreferenceStore::Save() {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    std::string text = Dump().dump(2) + "\n";
    fs::path temp = file_;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    for (size_t done = 0; ok && done < text.size();) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            ok = false;
        else
            done += static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (fd >= 0) ::close(fd);
    if (ok && beforeRename && !beforeRename()) return;
    if (ok) {
        fs::rename(temp, file_, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(temp, ec);
        log_.Write("Could not save preferences to " + file_.string());
        return;
    }
    // Make the rename itself durable.
    int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) ::fsync(dfd), ::close(dfd);
    dirty_ = false;
}
