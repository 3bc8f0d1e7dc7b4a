#pragma once
// Writes a whole file or nothing: the text goes to a temporary beside it, which then replaces the file in one
// rename, readable by the owner alone. A crash leaves the old file or the new one, never half of either.
// Misuse: pointing two writers at one path at once (the last rename wins).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::AtomicFile {

// False, with a warning naming the file, when it could not be written.
bool Write(const std::filesystem::path& path, std::string_view text);
std::optional<std::string> Read(const std::filesystem::path& path);
// Moves a damaged file out of the way ("name.damaged"), so that nothing overwrites it.
void SetAside(const std::filesystem::path& path);

} // namespace Platform::AtomicFile
