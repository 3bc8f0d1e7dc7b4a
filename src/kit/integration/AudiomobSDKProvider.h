#pragma once
// AudiomobSDKProvider: the audio-ad provider. Turns the SDK's playback statuses into OnAdStarted and OnAdFinished;
// a playback that fails after it started also finishes, so the game never stays muted.
#include "engine/core/Event.h"
#include "platform/AudioAds.h"

#include <string>

namespace VerdiloxTeamQuil::Integration {

class AudiomobSDKProvider {
public:
    static constexpr const char* SkippableLeaderboard = "SkippableLeaderboard";
    static constexpr const char* SkippableRectangle = "SkippableRectangle";

    void Initialize();
    void ShowSkippableBannerAd();
    void HideSkippableBannerAudioAd();
    bool IsSkippableBannerAudioAdAvailable() const;
    bool IsSkippableBannerAudioAdPlaying() const;
    void ShowSkippableRectangleAd();
    void HideSkippableRectangleAd();
    bool IsSkippableRectangleAdAvailable() const;
    bool IsSkippableRectangleAdPlaying() const;

    // Raises the events for one status; the SDK's status callback lands here.
    void OnAdPlaybackStatusChanged(Platform::AudioAdPlaybackStatus status);

    Engine::Event<> OnAdStarted;
    Engine::Event<> OnAdFinished;

private:
    Engine::Subscription _status, _failed, _paid;
    bool _started = false;
};

} // namespace VerdiloxTeamQuil::Integration
