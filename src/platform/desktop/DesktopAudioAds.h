#pragma once
// DesktopAudioAds: a small skippable card that plays for PlaySeconds of real time. Skip is the card's button.
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "platform/AudioAds.h"
#include "platform/desktop/StandIn.h"

#include <map>
#include <optional>

namespace Platform::Desktop {

class DesktopAudioAds final : public AudioAds, private StandIn {
public:
    static constexpr double PlaySeconds = 5;
    // The card pauses while the game is in the background.
    DesktopAudioAds();
    ~DesktopAudioAds() override;

    void Init(std::function<void(bool)> done) override;
    void PlayAd(const std::string& unit) override;
    void StopAd(const std::string& unit) override;
    bool IsAdAvailable(const std::string&) const override { return _initialized; }
    AudioAdUnitStatus GetAdStatus(const std::string& unit) const override;

    // The card's skip button; pausing and resuming follow the game's focus.
    void Skip();
    void Pause();
    void Resume();
    std::optional<std::string> PlayingUnit() const { return _unit; }

    Answer StartAnswer = Answer::Promptly;
    // Fails: playback starts, then fails.
    Answer PlaybackAnswer = Answer::Promptly;

    Engine::Event<bool> CardChanged; // visible

private:
    static Engine::Task<> Play(DesktopAudioAds* self, Engine::CancellationToken token);
    void End(AudioAdPlaybackStatus status);
    void Report(std::string unit, AudioAdPlaybackStatus status);

    bool _initialized = false;
    std::optional<std::string> _unit;
    bool _paused = false;
    std::optional<Engine::CancellationSource> _playing;
    Engine::Subscription _focus;
};

} // namespace Platform::Desktop
