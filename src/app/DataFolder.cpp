#include "app/DataFolder.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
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

// A file only the owner reads and writes, created empty if missing; the errno when it cannot be.
int CreatePrivateFile(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return errno;
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    ::close(fd);
    return 0;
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
    // A folder that takes no writes still lets the game play; the log then goes to the terminal alone.
    if (const int error = CreatePrivateFile(log); error != 0) {
        Engine::Log::SetFile("");
        Engine::Log::Warning(fmt::format("Cannot write the log {}: {}", log.string(), std::strerror(error)));
        return;
    }
    Engine::Log::SetFile(log.string());
}

} // namespace Game::DataFolder
