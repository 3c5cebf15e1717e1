/*
 * Reads whole files, swaps in new content and moves damaged files out of the way. The swap rests
 * on rename, which changes what a name points to in a single step, so a reader finds either the
 * old bytes or all the new ones.
 */
#include "platform/runtime/AtomicFile.hpp"

#include <SDL2/SDL_log.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform::runtime {

namespace {

// Call it straight after the failure, before another call can change errno.
void warn(const char* what, const std::filesystem::path& path) {
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s %s: %s", what, path.c_str(),
                std::strerror(errno));
}

// write may take fewer bytes than it was given, so the rest goes round again; EINTR only means a
// signal came first.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Makes the rename itself last through a power cut. Failure is not reported, as the new file is
// already in place.
void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::string> AtomicFile::read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    // An empty file sets the fail bit on bytes, not on in, so it gives an empty string and not
    // nullopt.
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

bool AtomicFile::replace(const std::filesystem::path& path, std::string_view bytes, mode_t mode) {
    std::error_code ec;
    std::filesystem::path folder = path.parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    std::filesystem::path temp = path;
    temp += ".tmp";
    ::unlink(temp.c_str());  // a temp left by a crash is stale
    // O_EXCL ensures that this call made the file. It lies beside the target because rename cannot
    // cross file systems.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        warn("cannot create", temp);
        return false;
    }
    // open() applies the umask; the file gets exactly the mode asked for.
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) warn("cannot write", temp);
    // Closed after a failure too, but then the earlier error is the one reported.
    if (::close(fd) != 0 && ok) {
        warn("cannot close", temp);
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        warn("cannot replace", path);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    syncFolder(folder.empty() ? std::filesystem::path(".") : folder);
    return true;
}

std::optional<std::filesystem::path> AtomicFile::moveAside(const std::filesystem::path& path) {
    // Tries numbers 1 to 999 so that files set aside earlier are kept; when all are taken nothing
    // is moved.
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path aside = path;
        aside += ".corrupt-" + std::to_string(n);
        std::error_code ec;
        if (std::filesystem::exists(aside, ec)) continue;
        if (::rename(path.c_str(), aside.c_str()) != 0) {
            warn("cannot move aside", path);
            return std::nullopt;
        }
        return aside;
    }
    return std::nullopt;
}

}  // namespace platform::runtime
