/*
 * Starts the audio-ad service, logs its failures and payments, and reduces its playback statuses
 * to a start event and a finish event. Initialize connects the service's callbacks, and each
 * status then runs through OnAdPlaybackStatusChanged, which keeps in _started whether an ad is
 * under way. The show, hide and query methods pass straight to the service with one of two fixed
 * ad unit names.
 */
#include "kit/integration/AudiomobSDKProvider.h"

#include "engine/core/Log.h"
#include "platform/Services.h"

#include <fmt/format.h>
#include <stdexcept>

namespace VerdiloxTeamQuil::Integration {
namespace {

using Status = Platform::AudioAdPlaybackStatus;

const char* StatusName(Status status) {
    static constexpr const char* names[] = {"RequestFailed", "PlaybackFailed", "Started",  "Paused",  "Resumed",
                                            "Skipped",       "Stopped",        "Canceled", "Finished"};
    // The array is indexed by the status's numeric value, so its order has to follow the enum. A
    // negative value turns into a huge unsigned index and also ends as "Unknown".
    auto index = static_cast<std::size_t>(status);
    return index < std::size(names) ? names[index] : "Unknown";
}

} // namespace

void AudiomobSDKProvider::Initialize() {
    auto& audio = Platform::Services::Audio();
    audio.Init([](bool success) {
        Engine::Log::Info(fmt::format("Audiomob SDK initialized successfully={}", success ? "True" : "False"));
    });
    // The handler keeps a bare this, so the provider has to stay alive and in place while the
    // subscription is active. The unit name is dropped: both ad units share the one _started flag.
    _status = audio.PlaybackStatusChanged.Subscribe(
        [this](const std::string&, Status status) { OnAdPlaybackStatusChanged(status); });
    _failed = audio.Failed.Subscribe([](const std::string& unit, Platform::AudioAdFailure reason) {
        Engine::Log::Info(
            fmt::format("Audiomob ad failed: {}, Error: {}", unit,
                        reason == Platform::AudioAdFailure::RequestFailed ? "RequestFailed" : "PlaybackFailed"));
    });
    _paid = audio.Paid.Subscribe([](const std::string& unit, float ecpm) {
        Engine::Log::Info(fmt::format("Audiomob ad paid: {}, Ecpm: {}", unit, ecpm));
    });
}

void AudiomobSDKProvider::OnAdPlaybackStatusChanged(Status status) {
    Engine::Log::Info(fmt::format("OnAdPlaybackStatusChanged: {}", StatusName(status)));
    switch (status) {
    case Status::RequestFailed:
    case Status::Paused:
    case Status::Resumed:
        return;
    case Status::Started:
        _started = true;
        OnAdStarted.Invoke();
        return;
    // With _started false, a failed playback raises nothing, because no OnAdStarted went before
    // it. The exchange also clears the flag, so a second failure in a row does not finish the ad
    // twice.
    case Status::PlaybackFailed:
        // A failure after the start must still end the ad, or the game stays muted.
        if (std::exchange(_started, false))
            OnAdFinished.Invoke();
        return;
    case Status::Skipped:
    case Status::Stopped:
    case Status::Canceled:
    case Status::Finished:
        _started = false;
        OnAdFinished.Invoke();
        return;
    }
    // A value with no case above gets here, after it has already been logged.
    throw std::out_of_range(fmt::format("status: {}", static_cast<int>(status)));
}

void AudiomobSDKProvider::ShowSkippableBannerAd() { Platform::Services::Audio().PlayAd(SkippableLeaderboard); }
void AudiomobSDKProvider::HideSkippableBannerAudioAd() { Platform::Services::Audio().StopAd(SkippableLeaderboard); }
bool AudiomobSDKProvider::IsSkippableBannerAudioAdAvailable() const {
    return Platform::Services::Audio().IsAdAvailable(SkippableLeaderboard);
}
bool AudiomobSDKProvider::IsSkippableBannerAudioAdPlaying() const {
    return Platform::Services::Audio().GetAdStatus(SkippableLeaderboard) == Platform::AudioAdUnitStatus::Playing;
}
void AudiomobSDKProvider::ShowSkippableRectangleAd() { Platform::Services::Audio().PlayAd(SkippableRectangle); }
void AudiomobSDKProvider::HideSkippableRectangleAd() { Platform::Services::Audio().StopAd(SkippableRectangle); }
bool AudiomobSDKProvider::IsSkippableRectangleAdAvailable() const {
    return Platform::Services::Audio().IsAdAvailable(SkippableRectangle);
}
bool AudiomobSDKProvider::IsSkippableRectangleAdPlaying() const {
    return Platform::Services::Audio().GetAdStatus(SkippableRectangle) == Platform::AudioAdUnitStatus::Playing;
}

} // namespace VerdiloxTeamQuil::Integration
