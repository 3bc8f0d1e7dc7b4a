/*
 * Copies a text in one pass from left to right and swaps its numbered holes for arguments; what is
 * inserted is not scanned again, so an argument that contains "{1}" comes out as written.
 */
#include "data/localization/TextFormat.h"

#include <cctype>

namespace VerdiloxTeamQuil {

namespace {

// The length counts the whole hole with both braces: "{1:00}" gives index 1, width 2 and length 6.
struct Hole {
    std::size_t index;
    std::size_t width;
    std::size_t length;
};

// A hole at the start of `text`: "{digits}" or "{digits:zeros}".
bool ReadHole(std::string_view text, Hole& hole) {
    std::size_t i = 1;
    std::size_t index = 0;
    const std::size_t digitsStart = i;
    // Three digits at most, so "{1000}" fails at its fourth digit and stays as text. The cast
    // matters because isdigit is undefined for negative char values.
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - digitsStart < 3)
        index = index * 10 + static_cast<std::size_t>(text[i++] - '0');
    if (i == digitsStart || i >= text.size())
        return false;
    std::size_t width = 0;
    if (text[i] == ':') {
        ++i;
        while (i < text.size() && text[i] == '0' && width < 9) {
            ++width;
            ++i;
        }
        if (width == 0 || i >= text.size())
            return false;
    }
    if (text[i] != '}')
        return false;
    hole = {index, width, i + 1};
    return true;
}

} // namespace

std::string FillText(std::string_view text, const std::vector<std::string>& arguments) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        Hole hole{};
        if (text[pos] == '{' && ReadHole(text.substr(pos), hole) && hole.index < arguments.size()) {
            const std::string& value = arguments[hole.index];
            // The width is a minimum: "7" becomes "07" at width 2, while "123" stays whole.
            if (value.size() < hole.width)
                out.append(hole.width - value.size(), '0');
            out += value;
            pos += hole.length;
        } else {
            out += text[pos++];
        }
    }
    return out;
}

} // namespace VerdiloxTeamQuil
