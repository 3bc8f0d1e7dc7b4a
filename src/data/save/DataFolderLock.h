#pragma once
// One game per data folder: two processes writing the same saves would each undo the other's records. The lock is
// an advisory lock on "<folder>/plimvoke.lock", held as long as the object lives and dropped by the system if the
// process dies. A folder that takes no writes (read-only) has nothing to guard: the lock holds nothing there, with a
// warning. Misuse: letting the object go while the store is still in use.
#include <filesystem>
#include <optional>
#include <string>

namespace Game::SaveData {

class DataFolderLock {
public:
    // The lock, or none when another process holds it; `error` then says so in words a player can act on.
    static std::optional<DataFolderLock> Acquire(const std::filesystem::path& folder, std::string& error);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&&) = delete;
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : _fd(fd) {}
    int _fd;
};

} // namespace Game::SaveData
