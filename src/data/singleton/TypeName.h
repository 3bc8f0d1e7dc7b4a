#pragma once
// Readable names of C++ types for log lines: the full name ("Game::UIHome") and the bare class name ("UIHome").
#include <string>
#include <typeinfo>

namespace Game {

std::string FullTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

} // namespace Game
