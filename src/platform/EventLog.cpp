#include "platform/EventLog.h"

#include "platform/DataFolder.h"

#include <fcntl.h>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace Platform::EventLog {

void Append(std::string_view service, std::string_view event, const Fields& fields) {
    auto path = DataFolder::File("events.jsonl");
    if (!path)
        return;
    nlohmann::ordered_json line = {
        {"service", service}, {"event", event}, {"fields", nlohmann::ordered_json::object()}};
    for (const auto& [name, value] : fields)
        line["fields"][name] = value;
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::error_code error;
    if (std::filesystem::file_size(*path, error) + text.size() > MaxBytes && !error)
        std::filesystem::rename(*path, *DataFolder::File("events.1.jsonl"), error);
    int fd = ::open(path->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    // One write per line, so lines never interleave.
    [[maybe_unused]] ssize_t written = ::write(fd, text.data(), text.size());
    ::close(fd);
}

} // namespace Platform::EventLog
