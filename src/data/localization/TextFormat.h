#pragma once
// Fills the numbered holes of a localized text: "{0}" takes argument 0 as it is, "{1:00}" pads argument 1 with
// zeros to two digits. Anything else in the text, braces included, stays as written; a hole without an argument
// stays too. Translations are data, so they are never handed to a formatter as a format string.
#include <string>
#include <string_view>
#include <vector>

namespace VerdiloxTeamQuil {

std::string FillText(std::string_view text, const std::vector<std::string>& arguments);

} // namespace VerdiloxTeamQuil
