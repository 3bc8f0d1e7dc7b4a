/*
 * Maps icons to drawing files and loads drawings into shared sprites through one cache. IconSprite
 * goes by way of IconFile to ThemeSprite, which looks in the cache, then reads the asset, and
 * falls back to a blank square, so callers get a sprite even when the drawing is missing or
 * unreadable. ResetThemeSprites empties that cache.
 */
#include "ui/Icons.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"

#include <array>
#include <fmt/format.h>
#include <map>
#include <stdexcept>
#include <string>

namespace Game::UI {

namespace {

// A function-local static is built on first use, so sprites can be requested before this file's
// own globals are initialised.
std::map<std::string, std::shared_ptr<Engine::Sprite>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Engine::Sprite>, std::less<>> cache;
    return cache;
}

// An empty square of the icon size, so a missing drawing leaves a gap instead of a crash.
std::shared_ptr<Engine::Sprite> Blank(std::string_view file) {
    return std::make_shared<Engine::Sprite>(std::string(file),
                                            R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96"></svg>)");
}

// In the order of the enumeration.
constexpr std::array<std::string_view, IconCount> Files = {
    "Settings.svg", "Hint.svg",  "Video.svg",    "Coin.svg",  "Gem.svg",     "Heart.svg",   "Infinite.svg",
    "House.svg",    "Sofa.svg",  "Calendar.svg", "Gift.svg",  "Close.svg",   "Play.svg",    "Lock.svg",
    "Clock.svg",    "Brush.svg", "Check.svg",    "Plus.svg",  "Offline.svg", "Spinner.svg", "Alert.svg",
    "Hard.svg",     "Bomb.svg",  "Retry.svg",    "Music.svg", "Sound.svg",   "Vibrate.svg", "NoAds.svg",
};

} // namespace

std::string_view IconFile(Icon icon) {
    // A negative value turns into a huge index here, so the one comparison below rejects values on
    // both sides of the range.
    const auto index = static_cast<std::size_t>(icon);
    if (index >= Files.size())
        throw std::out_of_range("icon");
    return Files[index];
}

std::shared_ptr<Engine::Sprite> IconSprite(Icon icon) { return ThemeSprite(fmt::format("Icons/{}", IconFile(icon))); }

std::shared_ptr<Engine::Sprite> ThemeSprite(std::string_view file, glm::vec4 border) {
    // The border is part of the key because it is fixed when the sprite is made: the same file
    // with two borders needs two sprites.
    const std::string key = fmt::format("{}|{},{},{},{}", file, border.x, border.y, border.z, border.w);
    auto& cache = Cache();
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    const std::string address = fmt::format("{}UI/{}", Engine::Assets::AddressPrefix, file);
    std::shared_ptr<Engine::Sprite> sprite;
    if (const auto svg = Engine::Assets::LoadText(address)) {
        try {
            sprite = std::make_shared<Engine::Sprite>(std::string(file), *svg, border);
        } catch (const std::runtime_error& error) {
            Engine::Log::Error(fmt::format("UI drawing {} is unreadable: {}", address, error.what()));
        }
    } else {
        Engine::Log::Error(fmt::format("UI drawing {} is missing", address));
    }
    if (!sprite)
        sprite = Blank(file);
    // Blanks are cached as well, so a broken drawing is logged once and not read again until the
    // cache is reset.
    cache.emplace(key, sprite);
    return sprite;
}

// Only the cache lets go of the sprites; holders of a shared pointer keep their old one until they
// ask again.
void ResetThemeSprites() { Cache().clear(); }

} // namespace Game::UI
