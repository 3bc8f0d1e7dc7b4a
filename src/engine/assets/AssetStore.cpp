/*
 * Turns addresses into files under one root folder and reads them. Locate judges an address first
 * by its text alone, then by the resolved path on disk. Exists and LoadText ask Locate, while
 * LoadBytes and LoadBatch go through LoadText, so one answer decides what counts as missing. The
 * root and its resolved form are shared state without a lock, so SetRoot must not run alongside a
 * lookup.
 */
#include "engine/assets/AssetStore.h"

#include "engine/core/Log.h"

#include <fstream>
#include <iterator>

namespace Engine::Assets {
namespace {

namespace fs = std::filesystem;

struct State {
    fs::path root = "assets";
    fs::path canonicalRoot;
};

State& Get() {
    static State state;
    return state;
}

// The path below the root that an address names, judged by its text alone.
std::optional<fs::path> RelativePath(std::string_view address) {
    if (!address.starts_with(AddressPrefix))
        return std::nullopt;
    const std::string_view rest = address.substr(AddressPrefix.size());
    // A backslash separates folders on Windows but is an ordinary character elsewhere, so it is
    // refused on every platform.
    if (rest.empty() || rest.find('\0') != std::string_view::npos || rest.find('\\') != std::string_view::npos)
        return std::nullopt;
    fs::path relative(rest);
    // Joining an absolute path to the root would replace the root instead of extending it; on
    // Windows "C:x" is not absolute, yet its root name can do the same.
    if (relative.is_absolute() || relative.has_root_name())
        return std::nullopt;
    for (const fs::path& part : relative)
        if (part == "..")
            return std::nullopt;
    return relative;
}

// Compares whole path components, not characters: with root /a/assets, /a/assets2/x differs at the
// second name and is outside. The root itself does not count as inside.
bool IsInside(const fs::path& path, const fs::path& root) {
    const auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end() && pathAt != path.end();
}

const fs::path& CanonicalRoot() {
    State& s = Get();
    // A failed resolve leaves the path empty, so the next lookup tries again and finds a root
    // folder created in between.
    if (s.canonicalRoot.empty()) {
        std::error_code error;
        s.canonicalRoot = fs::canonical(s.root, error);
    }
    return s.canonicalRoot;
}

} // namespace

void SetRoot(const fs::path& root) {
    Get().root = root;
    // Without this, lookups would go on using the previous root's resolved path.
    Get().canonicalRoot.clear();
}

const fs::path& Root() { return Get().root; }

std::string ResourceAddress(std::string_view name) { return std::string(AddressPrefix) + std::string(name) + ".txt"; }

std::string SettingsAddress(std::string_view name) {
    return std::string(AddressPrefix) + "Settings/" + std::string(name) + ".json";
}

std::optional<fs::path> Locate(std::string_view address) {
    const std::optional<fs::path> relative = RelativePath(address);
    if (!relative) {
        // An address without the prefix is simply not a file address, so it is turned down
        // silently.
        if (address.starts_with(AddressPrefix))
            Log::Warning("Asset address is not inside the asset folder: " + std::string(address));
        return std::nullopt;
    }
    const fs::path& root = CanonicalRoot();
    if (root.empty())
        return std::nullopt;
    // Symbolic links are followed, and wherever they lead must still be inside the root.
    std::error_code error;
    fs::path real = fs::canonical(root / *relative, error);
    if (error || !fs::is_regular_file(real, error))
        return std::nullopt;
    if (!IsInside(real, root)) {
        Log::Warning("Asset address is not inside the asset folder: " + std::string(address));
        return std::nullopt;
    }
    return real;
}

bool Exists(std::string_view address) { return Locate(address).has_value(); }

std::optional<std::string> LoadText(std::string_view address) {
    const std::optional<fs::path> path = Locate(address);
    if (!path)
        return std::nullopt;
    // Binary mode keeps line endings untouched, which LoadBytes relies on for exact bytes.
    std::ifstream file(*path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

std::optional<std::vector<std::byte>> LoadBytes(std::string_view address) {
    const std::optional<std::string> text = LoadText(address);
    if (!text)
        return std::nullopt;
    const auto* first = reinterpret_cast<const std::byte*>(text->data());
    return std::vector<std::byte>(first, first + text->size());
}

Batch<const FileAsset> LoadBatch(const std::vector<std::string>& addresses,
                                 const std::function<void(const std::string& address, const FileAsset&)>& onAsset) {
    const auto load = [](const std::string& address) -> std::shared_ptr<const FileAsset> {
        std::optional<std::string> content = LoadText(address);
        if (!content)
            return nullptr;
        return std::make_shared<const FileAsset>(FileAsset{fs::path(address).stem().string(), std::move(*content)});
    };
    return Batch<const FileAsset>::Load(addresses, load, onAsset);
}

} // namespace Engine::Assets
