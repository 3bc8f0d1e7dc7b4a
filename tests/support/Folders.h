#pragma once
// The folders tests work in: a fresh one of their own under the temporary folder, and the assets of this checkout.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace Testing {

// A new, empty folder whose name starts with the prefix; throws when none can be made.
inline std::filesystem::path FreshFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder like " + pattern);
    return pattern;
}

inline std::filesystem::path ShippedAssets() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
}

} // namespace Testing
