// Preference values in memory, and the file store that replaces its JSON file atomically.
#include "preference_store.h"

#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "file_io.h"
#include "log.h"

namespace fs = std::filesystem;

namespace {
// A stored whole number as the 32-bit value the store holds, or nothing when it does not fit.
std::optional<int> AsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        auto v = value.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(v);
    }
    auto v = value.get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(v);
}
}  // namespace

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
    std::string text, why;
    switch (ReadSmallFile(file_, kMaxFileBytes, text, why)) {
        case SmallFile::Missing:
            return;
        case SmallFile::Refused:
            // Not moved aside: it may be a device or someone's pipe. A save later puts a file
            // in its place (a rename replaces the name, never writes into what it is).
            log_.Write("Preferences file " + file_.string() + " was not read (" + why +
                       "); started from the defaults");
            return;
        case SmallFile::Read:
            break;
    }
    bool good = true;
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    std::vector<std::string> outOfRange;
    if (good && doc.is_object()) {
        for (auto& [key, value] : doc.items()) {
            if (value.is_number_integer()) {
                // Values are 32-bit; a wider one was not written by us and would wrap.
                if (std::optional<int> v = AsInt(value))
                    ints_[key] = *v;
                else
                    outOfRange.push_back("Preference " + key + " holds " + value.dump() +
                                         ", outside the range of a stored number; its default "
                                         "is used");
            } else if (value.is_string())
                strings_[key] = value.get<std::string>();
            else
                good = false;
        }
    } else {
        good = false;
    }
    if (good) {
        for (const std::string& line : outOfRange) log_.Write(line);
        return;
    }
    // Keep the damaged file for a look later, and start from the defaults.
    std::error_code ec;
    ints_.clear(), strings_.clear();
    fs::path aside = file_;
    aside += ".damaged";
    for (int i = 1; fs::exists(aside, ec); ++i) {
        aside = file_;
        aside += ".damaged-" + std::to_string(i);
    }
    fs::rename(file_, aside, ec);
    if (ec)
        log_.Write("Preferences file " + file_.string() +
                   " was damaged and could not be moved to " + aside.string() + " (" +
                   ec.message() + "); started from the defaults");
    else
        log_.Write("Preferences file " + file_.string() + " was damaged; moved to " +
                   aside.string() + " and started from the defaults");
}

void FilePreferenceStore::Save() {
    std::string why;  // the step that failed and the system's reason
    bool abandoned = false;
    auto seam = [&] { return !beforeRename || beforeRename() || (abandoned = true, false); };
    if (!ReplaceFile(file_, Dump().dump(2) + "\n", why, seam)) {
        if (!abandoned)
            log_.Write("Could not save preferences to " + file_.string() + " (" + why + ")");
        return;
    }
    dirty_ = false;
}
