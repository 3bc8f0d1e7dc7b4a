#pragma once
// The sound table: named clips with their volumes. A name lookup takes the first row with that name.
#include "engine/audio/Audio.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

class SoundEffectSetting {
public:
    SoundEffectSetting(std::string name, std::shared_ptr<const Engine::Sound> clip, float volume = 1.0f)
        : _name(std::move(name)), _clip(std::move(clip)), _volume(volume) {}
    const std::string& Name() const { return _name; }
    const std::shared_ptr<const Engine::Sound>& Clip() const { return _clip; }
    float Volume() const { return _volume; }

private:
    std::string _name;
    std::shared_ptr<const Engine::Sound> _clip;
    float _volume;
};

class SoundEffectSettings {
public:
    explicit SoundEffectSettings(std::vector<SoundEffectSetting> settings) : _settings(std::move(settings)) {}
    // The settings asset "SoundEffectSettings": [{"Name", "Clip" (an asset address), "Volume"}]; none when missing.
    static std::optional<SoundEffectSettings> Load();

    const std::vector<SoundEffectSetting>& Settings() const { return _settings; }
    // The index of the first row with the name.
    std::optional<std::size_t> Find(std::string_view name) const;

private:
    std::vector<SoundEffectSetting> _settings;
};

} // namespace Game
