// Bounded reads of regular files and replacement through exclusive temporary files.
#include "file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

namespace {
std::string Reason(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

// "." + name + "." + six characters + ".tmp": the temporary names ReplaceFile makes.
bool TemporaryOf(const std::string& entry, const std::string& name) {
    const std::string head = "." + name + ".";
    return entry.size() == head.size() + 6 + 4 && entry.starts_with(head) &&
           entry.ends_with(".tmp");
}

void RemoveStaleTemporaries(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e;
        if (!TemporaryOf(it->path().filename().string(), name) || !it->is_regular_file(e) ||
            it->is_symlink(e))
            continue;
        if (auto t = it->last_write_time(e); !e && now - t > std::chrono::hours(1))
            fs::remove(it->path(), e);
    }
}
}  // namespace

SmallFile ReadSmallFile(const fs::path& file, size_t limit, std::string& text, std::string& why) {
    text.clear();
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused below anyway.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return SmallFile::Missing;
        why = Reason("cannot open it");
        return SmallFile::Refused;
    }
    struct stat st {};
    SmallFile result = SmallFile::Read;
    if (::fstat(fd, &st) != 0) {
        why = Reason("cannot tell what it is");
        result = SmallFile::Refused;
    } else if (!S_ISREG(st.st_mode)) {
        why = "it is not a regular file";
        result = SmallFile::Refused;
    } else if (static_cast<uint64_t>(st.st_size) > limit) {
        why = "it is larger than " + std::to_string(limit) + " bytes";
        result = SmallFile::Refused;
    }
    // The size can change while it is read: never more than the bound is taken.
    char buf[4096];
    while (result == SmallFile::Read) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = Reason("cannot read it");
            result = SmallFile::Refused;
        } else if (n == 0) {
            break;
        } else if (text.size() + static_cast<size_t>(n) > limit) {
            why = "it is larger than " + std::to_string(limit) + " bytes";
            result = SmallFile::Refused;
        } else {
            text.append(buf, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    if (result != SmallFile::Read) text.clear();
    return result;
}

bool ReplaceFile(const fs::path& file, const std::string& text, std::string& why,
                 const std::function<bool()>& beforeRename) {
    const fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const std::string name = file.filename().string();
    std::error_code ec;
    fs::create_directories(dir, ec);
    RemoveStaleTemporaries(dir, name);
    // mkostemps creates with O_EXCL: a name already there, a planted link among them, is never
    // opened, and each writer gets a file of its own.
    std::string temp = (dir / ("." + name + ".XXXXXX.tmp")).string();
    int fd = ::mkostemps(temp.data(), 4, O_CLOEXEC);
    if (fd < 0) {
        why = Reason("cannot create the new file");
        return false;
    }
    // mkostemps makes the file private; the usual rights under the umask instead.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    bool ok = ::fchmod(fd, 0666 & ~mask) == 0 || (why = Reason("cannot set its rights"), false);
    for (size_t done = 0; ok && done < text.size();) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            ok = false, why = Reason("cannot write the new file");
        else if (n == 0)
            ok = false, why = "cannot write the new file: nothing was written";
        else
            done += static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false, why = Reason("cannot sync the new file");
    if (::close(fd) != 0 && ok) ok = false, why = Reason("cannot close the new file");
    if (ok && beforeRename && !beforeRename()) {
        why = "abandoned before the rename";
        return false;
    }
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0)
        ok = false, why = Reason("cannot replace the old file");
    if (!ok) {
        ::unlink(temp.c_str());  // only the file this save made goes
        return false;
    }
    // Make the rename itself durable.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) ::fsync(dfd), ::close(dfd);
    return true;
}
