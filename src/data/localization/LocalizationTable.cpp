/*
 * Splits the text into lines and cells that are views into the caller's buffer, so nothing is
 * copied until a key and its text enter the table. The header line settles one column number. Each
 * later line then gives its first cell as the key and the cell of that column as the text.
 */
#include "data/localization/LocalizationTable.h"

#include "engine/core/Log.h"

#include <vector>

namespace VerdiloxTeamQuil {

namespace {

// Keeps empty parts and returns at least one: a line of a, two tabs and b gives three parts, and
// empty text gives one empty part. lines.front() and cells[0] below rely on this.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::string_view Unquote(std::string_view line) {
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"')
        return line.substr(1, line.size() - 2);
    return line;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

std::optional<LocalizationTable> ParseLocalizationTable(std::string_view text, std::string_view languageCode) {
    const std::vector<std::string_view> lines = Split(text, '\n');
    const std::vector<std::string_view> header = Split(Unquote(lines.front()), '\t');
    if (header.size() < 2) {
        Engine::Log::Error("Invalid localization format");
        return std::nullopt;
    }
    std::size_t column = 0;
    for (std::size_t i = 1; i < header.size() && column == 0; ++i)
        if (header[i] == languageCode)
            column = i;
    // Column 0 holds the keys, so 0 can stand for a language that was not found; the first
    // language column is used instead.
    if (column == 0) {
        Engine::Log::Warning("Language not found.language=" + std::string(languageCode));
        column = 1;
    }
    LocalizationTable table;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> cells = Split(Unquote(lines[i]), '\t');
        const std::string_view key = Trim(cells[0]);
        // A line with a blank key is skipped, a repeated key takes the later text, and a line too
        // short for the column stores an empty text.
        if (!key.empty())
            table.insert_or_assign(std::string(key), std::string(column < cells.size() ? Trim(cells[column]) : ""));
    }
    return table;
}

} // namespace VerdiloxTeamQuil
