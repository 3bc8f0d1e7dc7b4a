/*
 * Carries out the store's file steps with POSIX and std::filesystem calls and reports a failed
 * step as a SaveIoError that keeps the error code. Durability has two halves: WriteDurably flushes
 * a file's content, Rename flushes the folder that holds its name. Copy chains both through a
 * temporary file, so its target is not seen half written.
 */
#include "data/save/SaveFiles.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/std.h>
#include <unistd.h>

namespace Game::SaveData {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(std::string_view what, const fs::path& path) {
    // Saved first, because formatting the message may itself change errno.
    const int error = errno;
    throw SaveIoError(fmt::format("{} {}: {}", what, path, std::strerror(error)), error);
}

// Closes on every path out; a descriptor is not an owning pointer but wants the same care.
class FileDescriptor {
public:
    FileDescriptor(const fs::path& path, int flags, mode_t mode = 0) : _fd(::open(path.c_str(), flags, mode)) {}
    ~FileDescriptor() {
        if (_fd >= 0)
            ::close(_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return _fd; }
    // Gives the caller the result of close, which the destructor drops. The member is cleared
    // first so the destructor does not close the same number again, which may by then belong to
    // another file.
    bool Close() {
        const int fd = _fd;
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

void SyncFolder(const fs::path& file) {
    // A bare file name has an empty parent path, which open would refuse, so "." stands in for it.
    FileDescriptor folder(file.parent_path().empty() ? fs::path(".") : file.parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.Get() < 0 || ::fsync(folder.Get()) != 0)
        Fail("Cannot flush the folder of", file);
}

} // namespace

// SaveText picks its log level by this answer. Other codes, such as EIO or 0, give false and are
// logged as errors.
bool SaveIoError::FolderRefused() const {
    return _error == ENOSPC || _error == EDQUOT || _error == EROFS || _error == EACCES || _error == EPERM;
}

bool DiskFiles::Exists(const fs::path& path) {
    // The error_code overload does not throw: a missing file, a folder or a failed lookup gives
    // false.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

Bytes DiskFiles::Read(const fs::path& path) {
    FileDescriptor file(path, O_RDONLY | O_CLOEXEC);
    if (file.Get() < 0)
        Fail("Cannot open", path);
    Bytes bytes;
    std::uint8_t buffer[2048];
    // One read may return less than asked, and only 0 means the end. A 5000-byte file typically
    // arrives as 2048, 2048 and 904 bytes; an empty file returns empty bytes.
    for (;;) {
        const ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
        if (n < 0)
            Fail("Cannot read", path);
        if (n == 0)
            return bytes;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
}

void DiskFiles::WriteDurably(const fs::path& path, const Bytes& bytes) {
    FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file.Get() < 0)
        Fail("Cannot create", path);
    std::size_t done = 0;
    // One write may take only part: if 3000 of 5000 bytes go through, the next call starts at
    // offset 3000 with 2000 left. EINTR means nothing was written, so the same range is tried
    // again.
    while (done < bytes.size()) {
        const ssize_t n = ::write(file.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Fail("Cannot write", path);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(file.Get()) != 0)
        Fail("Cannot flush", path);
    // Closed by hand, since some file systems report a failed write only here.
    if (!file.Close())
        Fail("Cannot close", path);
}

void DiskFiles::Link(const fs::path& path, const fs::path& link) {
    if (::link(path.c_str(), link.c_str()) != 0)
        Fail("Cannot link", link);
}

void DiskFiles::Rename(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0)
        Fail("Cannot rename", from);
    // A failure here throws although the new name is already in effect.
    SyncFolder(to);
}

void DiskFiles::Copy(const fs::path& from, const fs::path& to) {
    const Bytes bytes = Read(from);
    const fs::path temporary = fs::path(to).concat(".tmp");
    WriteDurably(temporary, bytes);
    Rename(temporary, to);
}

void DiskFiles::Remove(const fs::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        Fail("Cannot delete", path);
}

void DiskFiles::CreateFolder(const fs::path& path) {
    std::error_code error;
    const bool created = fs::create_directories(path, error);
    if (error)
        throw SaveIoError(fmt::format("Cannot create the folder {}: {}", path, error.message()), error.value());
    // Only a folder made here is narrowed to its owner: one the player made read-only stays so.
    if (created)
        fs::permissions(path, fs::perms::owner_all, error);
}

std::vector<fs::path> DiskFiles::List(const fs::path& folder) {
    std::error_code error;
    std::vector<fs::path> files;
    // A missing folder sets the error at once and skips the loop. The paths are gathered before
    // returning, so a caller can delete the files without disturbing the iteration.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        files.push_back(it->path());
    if (error)
        throw SaveIoError(fmt::format("Cannot list {}: {}", folder, error.message()), error.value());
    return files;
}

} // namespace Game::SaveData
