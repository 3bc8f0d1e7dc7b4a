#pragma once
// SoundEffectManager: effects and music by name. Requests are gathered and played once per frame, so an effect asked
// for many times in one frame sounds once, in the order of first requests. A source is muted while the player's
// choice or an audio ad says so; the end of an ad gives back the player's choice.
// Misuse: expecting a request made after this frame's play step (late updates, drawing) to sound this frame.
#include "data/singleton/SingletonComponent.h"
#include "services/sound/SoundEffectSettings.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Game {

class SoundEffectManager : public SingletonComponent<SoundEffectManager> {
public:
    void SetSettings(std::optional<SoundEffectSettings> settings) {
        _settings = std::move(settings);
        _oneShotQueue.clear();
    }

    void PlayOneShot(std::string_view name);
    void PlayBgm(std::string_view name);
    void Stop();
    void SetOneShotMute(bool mute);
    void SetMusicMute(bool mute);
    void SetMuteForAds(bool mute);
    bool IsOneShotMuted() const { return _oneShotMuted || _bMutingForAds; }
    bool IsMusicMuted() const { return _musicMuted || _bMutingForAds; }

    // The play step; runs after the frame's updates.
    void LateUpdate() override;

private:
    std::optional<std::size_t> Row(std::string_view name) const;
    void ApplyMutes();

    std::optional<SoundEffectSettings> _settings;
    std::vector<std::size_t> _oneShotQueue;
    bool _oneShotMuted = false;
    bool _musicMuted = false;
    bool _bMutingForAds = false;
};

} // namespace Game
