/*
 * Turns the JSON text of the settings asset into rows in file order and looks rows up by scanning
 * them from the front. Load either returns a complete table or none, so callers never see a partly
 * filled one.
 */
#include "services/sound/SoundEffectSettings.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace Game {

std::optional<SoundEffectSettings> SoundEffectSettings::Load() {
    const auto text = Engine::Assets::LoadText(Engine::Assets::SettingsAddress("SoundEffectSettings"));
    // A missing asset gives none without a log entry from here; unreadable JSON is logged below.
    if (!text)
        return std::nullopt;
    try {
        std::vector<SoundEffectSetting> rows;
        // Kept in a variable: a range over a member of a temporary would outlive the temporary.
        const nlohmann::json table = nlohmann::json::parse(*text);
        // "Settings", "Name" and "Clip" must be present, while a row without "Volume" plays at 1.
        // The try block surrounds the whole loop, so one bad row discards the rows already read.
        for (const auto& row : table.at("Settings")) {
            rows.emplace_back(row.at("Name").get<std::string>(), Engine::Audio::Load(row.at("Clip").get<std::string>()),
                              row.value("Volume", 1.0f));
        }
        return SoundEffectSettings(std::move(rows));
    } catch (const nlohmann::json::exception& error) {
        Engine::Log::Error(std::string("The sound table cannot be read: ") + error.what());
        return std::nullopt;
    }
}

std::optional<std::size_t> SoundEffectSettings::Find(std::string_view name) const {
    for (std::size_t i = 0; i < _settings.size(); ++i)
        if (_settings[i].Name() == name)
            return i;
    return std::nullopt;
}

} // namespace Game
