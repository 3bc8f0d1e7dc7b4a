/*
 * Appends each event as one JSON line to the log in the data folder. Append builds the line, lets
 * Rotate move a full file away, opens the log, has DropTornLine cut off an unfinished last line,
 * then writes. The length after that cut is also the point to return to when the write falls
 * short.
 */
#include "platform/EventLog.h"

#include "engine/core/Log.h"
#include "platform/DataFolder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform::EventLog {
namespace {

namespace fs = std::filesystem;

// One warning per folder: a full disk would otherwise repeat it with every event.
void WarnOnce(const fs::path& path, int error) {
    static fs::path warned;
    if (warned == path)
        return;
    warned = path;
    Engine::Log::Warning(
        fmt::format("Could not append to {}: {}; events are not kept", path.string(), std::strerror(error)));
}

// A process killed inside a write may leave half a line; it goes, so every line stays one whole object.
off_t DropTornLine(int fd, off_t size) {
    char last = '\n';
    if (size == 0 || ::pread(fd, &last, 1, size - 1) != 1 || last == '\n')
        return size;
    // Searches backwards in blocks for the last newline and cuts just after it. With 10000 bytes
    // the first block starts at 5904; a newline at offset 9000 is buffer[3096], so i is 3097 and
    // the new length 9001.
    char buffer[4096];
    for (off_t end = size; end > 0;) {
        const off_t start = std::max<off_t>(0, end - static_cast<off_t>(sizeof buffer));
        const ssize_t n = ::pread(fd, buffer, static_cast<std::size_t>(end - start), start);
        if (n <= 0)
            return size;
        for (ssize_t i = n; i > 0; --i)
            if (buffer[i - 1] == '\n')
                return ::ftruncate(fd, start + i) == 0 ? start + i : size;
        end = start;
    }
    // No newline anywhere means the whole file is one torn line, so it is emptied.
    return ::ftruncate(fd, 0) == 0 ? 0 : size;
}

void Rotate(const fs::path& path, std::size_t adding) {
    std::error_code error;
    // Counts the coming line too: 1048000 bytes plus 600 pass the limit of 1048576, plus 500 do
    // not. A file that does not exist yet sets error and is left to open.
    if (fs::file_size(path, error) + adding <= MaxBytes || error)
        return;
    if (const std::optional<fs::path> older = DataFolder::File("events.1.jsonl"))
        fs::rename(path, *older, error);
}

} // namespace

void Append(std::string_view service, std::string_view event, const Fields& fields) {
    auto path = DataFolder::File("events.jsonl");
    if (!path)
        return;
    nlohmann::ordered_json line = {
        {"service", service}, {"event", event}, {"fields", nlohmann::ordered_json::object()}};
    for (const auto& [name, value] : fields)
        line["fields"][name] = value;
    // The replace handler puts a substitute character for invalid UTF-8, where the default would
    // throw. Newlines inside values are escaped, so the only real one ends the line.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    // Must come before open: a descriptor opened earlier would follow the renamed file.
    Rotate(*path, text.size());
    const int fd = ::open(path->c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return WarnOnce(*path, errno);
    struct stat info{};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return WarnOnce(*path, errno);
    }
    const off_t size = DropTornLine(fd, info.st_size);
    // One write per line, so lines never interleave; a full disk's short write is taken back whole.
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written != static_cast<ssize_t>(text.size())) {
        // A short write sets no errno, so it is reported as a full disk.
        WarnOnce(*path, written < 0 ? errno : ENOSPC);
        if (written > 0 && ::ftruncate(fd, size) != 0)
            Engine::Log::Warning(fmt::format("{} ends in half a line", path->string()));
    }
    ::close(fd);
}

} // namespace Platform::EventLog
