/*
 * Builds each colour table by laying the settings found in an asset over the built-in defaults. A
 * Load method starts with a default table, Read fetches and parses the asset's text, and Apply
 * writes only the numbers that the JSON really supplies. A failure at any stage therefore leaves
 * defaults in place instead of stopping the caller.
 */
#include "board/Parameters.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

namespace Game::Parameters {
namespace {

using Fields = std::vector<std::pair<const char*, glm::vec4*>>;

// An asset without text gives nullopt silently; text that is there but unusable is logged first.
std::optional<nlohmann::json> Read(std::string_view settingsName) {
    const auto text = Engine::Assets::LoadText(Engine::Assets::SettingsAddress(settingsName));
    if (!text)
        return std::nullopt;
    // The false turns parse exceptions off: broken text becomes a discarded value, which fails
    // is_object() just as a top-level array does.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        Engine::Log::Warning(std::string("Settings ") + std::string(settingsName) + " is not an object");
        return std::nullopt;
    }
    return json;
}

void Apply(const nlohmann::json& json, const Fields& fields) {
    for (const auto& [key, target] : fields) {
        const auto it = json.find(key);
        // An array of any other length is skipped whole, so three numbers without an alpha change
        // nothing.
        if (it == json.end() || !it->is_array() || it->size() != 4)
            continue;
        // Each channel is checked alone: [1, "x", 0, 1] sets red, blue and alpha and keeps the
        // default green.
        for (int k = 0; k < 4; ++k)
            if ((*it)[k].is_number())
                (*target)[k] = (*it)[k].get<float>();
    }
}

} // namespace

Color Color::Load(std::string_view settingsName) {
    // The field list holds pointers into this local, which is sound because Apply finishes with
    // them before the table is returned.
    Color c;
    if (const auto json = Read(settingsName))
        Apply(*json, {{"_selectColor", &c.SelectColor},
                      {"_warningColor", &c.WarningColor},
                      {"_borderColor", &c.BorderColor},
                      {"_blockColor", &c.BlockColor},
                      {"_gridColor", &c.GridColor},
                      {"_glassColor", &c.GlassColor},
                      {"_highlihgtColor", &c.HighlightColor},
                      {"_lockColor", &c.LockColor},
                      {"_paintBlockColorA", &c.PaintBlockColorA},
                      {"_paintBlockColorB", &c.PaintBlockColorB},
                      {"_paintGridColorA", &c.PaintGridColorA},
                      {"_paintGridColorB", &c.PaintGridColorB},
                      {"_doorColor", &c.DoorColor}});
    return c;
}

BlockColor BlockColor::Load(std::string_view settingsName) {
    BlockColor c;
    if (const auto json = Read(settingsName))
        Apply(*json, {{"_defaultColor", &c.DefaultColor},
                      {"_livingColor", &c.LivingColor},
                      {"_diningColor", &c.DiningColor},
                      {"_kitchenColor", &c.KitchenColor},
                      {"_bedroomColor", &c.BedroomColor},
                      {"_bathColor", &c.BathColor},
                      {"_poolColor", &c.PoolColor},
                      {"_gardenColor", &c.GardenColor}});
    return c;
}

} // namespace Game::Parameters
