// Small files read and replaced safely: only regular files are read, up to a bound, and a file
// is replaced through a temporary file of its own, made exclusively (never through a link), so
// two copies of the program writing the same file never damage each other.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

// What reading a small file found.
enum class SmallFile {
    Missing,  // nothing by that name
    Read,     // `text` holds it
    Refused,  // there is something, but not a regular file within the bound; `why` says what
};

// Reads a regular file of at most `limit` bytes. A FIFO, device or folder is never opened for
// reading (opening does not wait on a FIFO), and reading stops past the bound.
SmallFile ReadSmallFile(const std::filesystem::path& file, size_t limit, std::string& text,
                        std::string& why);

// Puts `text` in place of `file`: written to a new temporary file beside it (a unique name,
// created exclusively), synced, then renamed over the old one. On failure the old file stays
// as it was and `why` gives the step and the system's reason. `beforeRename`, when given, runs
// after the sync; returning false abandons the save there (as a crash at that moment would,
// the temporary file left behind). Temporary files a stopped run left are removed once they
// are an hour old.
bool ReplaceFile(const std::filesystem::path& file, const std::string& text, std::string& why,
                 const std::function<bool()>& beforeRename = {});
