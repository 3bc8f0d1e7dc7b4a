/*
 * Keeps one process-wide folder path and builds file paths and reads from it; with no folder set,
 * File and Read give nothing.
 */
#include "platform/DataFolder.h"

#include "platform/AtomicFile.h"

namespace Platform::DataFolder {
namespace {
std::optional<std::filesystem::path> s_folder;
} // namespace

void Set(std::optional<std::filesystem::path> folder) { s_folder = std::move(folder); }
const std::optional<std::filesystem::path>& Get() { return s_folder; }
std::optional<std::filesystem::path> File(const char* name) {
    if (!s_folder)
        return std::nullopt;
    return *s_folder / name;
}

// An empty file still gives a FileText with empty text; only a missing folder or a file that
// cannot be opened gives none.
std::optional<FileText> Read(const char* name) {
    auto path = File(name);
    if (!path)
        return std::nullopt;
    auto text = AtomicFile::Read(*path);
    if (!text)
        return std::nullopt;
    return FileText{std::move(*path), std::move(*text)};
}

} // namespace Platform::DataFolder
