#pragma once
// Reading UTF-8 text a character at a time, as the labels lay it out.
#include <cstddef>
#include <string_view>

namespace Engine {

// The character that starts at `at`, moving `at` past it; a sequence cut short at the end ends there.
char32_t DecodeAt(std::string_view text, std::size_t& at);

} // namespace Engine
