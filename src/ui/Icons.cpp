#include "ui/Icons.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <map>
#include <string>

namespace Game::UI {

namespace {

std::map<std::string, std::shared_ptr<Engine::Sprite>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Engine::Sprite>, std::less<>> cache;
    return cache;
}

// An empty square of the icon size, so a missing drawing leaves a gap instead of a crash.
std::shared_ptr<Engine::Sprite> Blank(std::string_view file) {
    return std::make_shared<Engine::Sprite>(std::string(file),
                                            R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96"></svg>)");
}

} // namespace

std::string_view IconFile(Icon icon) {
    switch (icon) {
    case Icon::Settings:
        return "Settings.svg";
    case Icon::Hint:
        return "Hint.svg";
    case Icon::Video:
        return "Video.svg";
    case Icon::Coin:
        return "Coin.svg";
    case Icon::Gem:
        return "Gem.svg";
    case Icon::Heart:
        return "Heart.svg";
    case Icon::Infinite:
        return "Infinite.svg";
    case Icon::House:
        return "House.svg";
    case Icon::Sofa:
        return "Sofa.svg";
    case Icon::Calendar:
        return "Calendar.svg";
    case Icon::Gift:
        return "Gift.svg";
    case Icon::Close:
        return "Close.svg";
    case Icon::Play:
        return "Play.svg";
    case Icon::Lock:
        return "Lock.svg";
    case Icon::Clock:
        return "Clock.svg";
    case Icon::Brush:
        return "Brush.svg";
    case Icon::Check:
        return "Check.svg";
    case Icon::Plus:
        return "Plus.svg";
    case Icon::Offline:
        return "Offline.svg";
    }
    throw std::out_of_range("icon");
}

std::shared_ptr<Engine::Sprite> IconSprite(Icon icon) { return ThemeSprite(fmt::format("Icons/{}", IconFile(icon))); }

std::shared_ptr<Engine::Sprite> ThemeSprite(std::string_view file, glm::vec4 border) {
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
    cache.emplace(key, sprite);
    return sprite;
}

void ResetThemeSprites() { Cache().clear(); }

} // namespace Game::UI
