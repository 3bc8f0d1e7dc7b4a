#include "app/DataFolder.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Game::DataFolder {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> FromVariable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value || !fs::path(value).is_absolute())
        return std::nullopt;
    return fs::path(value);
}

// A file only the owner reads and writes, created empty if missing.
void CreatePrivateFile(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        throw fs::filesystem_error("cannot create the log", path, std::error_code(errno, std::generic_category()));
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    ::close(fd);
}

} // namespace

std::optional<fs::path> DefaultPath() {
    if (const std::optional<fs::path> data = FromVariable("XDG_DATA_HOME"))
        return *data / "plimvoke";
    if (const std::optional<fs::path> home = FromVariable("HOME"))
        return *home / ".local" / "share" / "plimvoke";
    return std::nullopt;
}

void Prepare(const fs::path& folder) {
    // Only a folder made here is narrowed to its owner; one the player named and already had is left as it is.
    if (fs::create_directories(folder))
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
    const fs::path log = folder / "plimvoke.log";
    std::error_code ignored;
    if (fs::exists(log, ignored))
        fs::rename(log, folder / "plimvoke.previous.log", ignored);
    CreatePrivateFile(log);
    Engine::Log::SetFile(log.string());
}

} // namespace Game::DataFolder
