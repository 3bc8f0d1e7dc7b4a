/*
 * Looks sounds up by name in the settings and plays them through the engine's audio. Effects wait
 * in a queue of row indexes until LateUpdate, while music starts immediately. Without settings,
 * play requests are ignored.
 */
#include "services/sound/SoundEffectManager.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <fmt/format.h>

namespace Game {

std::optional<std::size_t> SoundEffectManager::Row(std::string_view name) const {
    if (!_settings)
        return std::nullopt;
    const auto row = _settings->Find(name);
    if (!row)
        Engine::Log::Warning("Not found sound effect:" + std::string(name));
    return row;
}

void SoundEffectManager::PlayOneShot(std::string_view name) {
    if (!_settings)
        return;
    const auto row = Row(name);
    // A row already waiting is not added again, so three requests for one effect in a frame play
    // it once.
    if (row && std::ranges::find(_oneShotQueue, *row) == _oneShotQueue.end())
        _oneShotQueue.push_back(*row);
}

void SoundEffectManager::PlayBgm(std::string_view name) {
    if (!_settings)
        return;
    if (const auto row = Row(name)) {
        const SoundEffectSetting& setting = _settings->Settings()[*row];
        Engine::Audio::PlayMusic(setting.Clip(), setting.Volume());
    }
}

// Leaves the queue alone: effects requested earlier in this frame still play in LateUpdate.
void SoundEffectManager::Stop() { Engine::Audio::StopEffects(); }

void SoundEffectManager::SetOneShotMute(bool mute) {
    _oneShotMuted = mute;
    ApplyMutes();
}

void SoundEffectManager::SetMusicMute(bool mute) {
    _musicMuted = mute;
    ApplyMutes();
}

void SoundEffectManager::SetMuteForAds(bool mute) {
    _bMutingForAds = mute;
    ApplyMutes();
}

// Derives both mutes afresh from the player's choices and the ad flag. Music muted by the player
// therefore stays muted when an ad ends.
void SoundEffectManager::ApplyMutes() {
    Engine::Audio::SetEffectsMuted(IsOneShotMuted());
    Engine::Audio::SetMusicMuted(IsMusicMuted());
}

void SoundEffectManager::LateUpdate() {
    if (!_settings)
        return;
    // Empties the queue as it takes the rows, so each request plays in one frame only.
    for (std::size_t row : std::exchange(_oneShotQueue, {})) {
        const SoundEffectSetting& setting = _settings->Settings()[row];
        Engine::Log::Info(fmt::format("Audio:{}, volume:{}", setting.Name(), setting.Volume()));
        Engine::Audio::PlayOneShot(setting.Clip(), setting.Volume());
    }
}

} // namespace Game
