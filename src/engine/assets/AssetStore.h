#pragma once
// The asset store: files under one root folder, reached by address.
// "Assets/_Game/X" is the file X under the root; the resource "Localization/X" is Localization/X.txt; the settings
// asset "X" is Settings/X.json. Addresses often carry outside text (remote configuration, stage names), so every
// lookup passes one check here: an address that would leave the root (a ".." step, an absolute path, a symbolic
// link pointing out of it) is not found, like a missing file.
// Misuse: building a file path from an address yourself instead of asking Locate.
#include "engine/assets/Batch.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Assets {

void SetRoot(const std::filesystem::path& root);
const std::filesystem::path& Root();

// The prefix of addresses answered by files.
inline constexpr std::string_view AddressPrefix = "Assets/_Game/";

// The address of a resource and of a settings asset.
std::string ResourceAddress(std::string_view name);
std::string SettingsAddress(std::string_view name);

// The file of an address, or none when it is not a file address, does not exist or would leave the root.
std::optional<std::filesystem::path> Locate(std::string_view address);

bool Exists(std::string_view address);
std::optional<std::string> LoadText(std::string_view address);
std::optional<std::vector<std::byte>> LoadBytes(std::string_view address);

// A file loaded as part of a batch; its name is the file's own, without folder and extension.
struct FileAsset {
    std::string name;
    std::string content;
};
Batch<const FileAsset> LoadBatch(const std::vector<std::string>& addresses,
                                 const std::function<void(const std::string& address, const FileAsset&)>& onAsset);

} // namespace Engine::Assets
