#pragma once
// The folder where the outside-service stand-ins keep what outlives the process (preferences, events, store,
// remote configuration). The app sets it at start; without one everything stays in memory.
#include <filesystem>
#include <optional>
#include <string>

namespace Platform::DataFolder {

void Set(std::optional<std::filesystem::path> folder);
const std::optional<std::filesystem::path>& Get();
// The path of a file in the folder; none without a folder.
std::optional<std::filesystem::path> File(const char* name);

struct FileText {
    std::filesystem::path path;
    std::string text;
};
// A file of the folder with its whole text; none without a folder or without the file.
std::optional<FileText> Read(const char* name);

} // namespace Platform::DataFolder
