#include "data/save/DataFolderLock.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/std.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace Game::SaveData {

namespace {

bool TakesNoWrites(int error) { return error == EROFS || error == EACCES || error == EPERM; }

// A lock file the folder already has can be locked through a read-only descriptor as well. When there is none,
// errno tells why it could not be made.
int OpenLockFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0 || !TakesNoWrites(errno))
        return fd;
    const int refused = errno;
    const int readOnly = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (readOnly < 0 && errno == ENOENT)
        errno = refused;
    return readOnly;
}

} // namespace

std::optional<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
    const std::filesystem::path path = folder / "plimvoke.lock";
    const int fd = OpenLockFile(path);
    if (fd < 0 && TakesNoWrites(errno)) {
        // Where nothing can be written, no game can undo another's saves: there is nothing to guard.
        Engine::Log::Warning(fmt::format("The data folder {} takes no writes: {}. The game plays, but keeps nothing.",
                                         folder, std::strerror(errno)));
        return DataFolderLock(-1);
    }
    if (fd < 0) {
        error = fmt::format("Cannot open {}: {}", path, std::strerror(errno));
        return std::nullopt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        error = fmt::format("Plimvoke is already running with the data folder {}. Close it first, or start this one "
                            "with --data-dir pointing at another folder.",
                            folder);
        return std::nullopt;
    }
    return DataFolderLock(fd);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0)
        ::close(_fd);
}

} // namespace Game::SaveData
