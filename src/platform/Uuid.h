#pragma once
// Random UUIDs (version 4) in their 36-character lower-case form, from the operating system's secure source.
#include <string>
#include <string_view>

namespace Platform {

std::string NewUuid();
bool IsUuid(std::string_view text);

} // namespace Platform
