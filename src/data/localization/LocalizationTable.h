#pragma once
// One tab-separated text table: a header of language codes, then a key and its texts per line. A line wrapped in
// double quotes loses them; there is no escaping, so a text holds neither a tab nor a line feed.
// Misuse: using a text as a format string; texts are data from translators and may hold any character.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace VerdiloxTeamQuil {

using LocalizationTable = std::unordered_map<std::string, std::string>;

// The texts of one language column; none for a header of fewer than two cells (logged as an error).
std::optional<LocalizationTable> ParseLocalizationTable(std::string_view text, std::string_view languageCode);

} // namespace VerdiloxTeamQuil
