#pragma once
// TextCheck: the texts on screen that a player could not read whole, as of the last drawn frame: one that does not
// fit its box, one shrunk below its style's smallest size, one with a glyph no installed face has. Each is named by
// its object's path and its text. Misuse: calling it before a frame was drawn (nothing is laid out yet).
#include <string>
#include <vector>

namespace Playtest::TextCheck {

std::vector<std::string> Unreadable();

} // namespace Playtest::TextCheck
