#pragma once
// EventLog: the stand-ins of analytics, attribution, crash reporting, social, haptics and the like append what
// they receive to "events.jsonl" in the data folder, one JSON object a line: {"service", "event", "fields"}.
// When the file passes MaxBytes it becomes "events.1.jsonl" (replacing the older one) and a new file begins.
// Without a data folder nothing is written.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::EventLog {

inline constexpr std::size_t MaxBytes = 1 << 20;

using Fields = std::vector<std::pair<std::string, std::string>>;
void Append(std::string_view service, std::string_view event, const Fields& fields = {});

} // namespace Platform::EventLog
