#include "data/save/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/std.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace Game::SaveData {

std::optional<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
    const std::filesystem::path path = folder / "plimvoke.lock";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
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
