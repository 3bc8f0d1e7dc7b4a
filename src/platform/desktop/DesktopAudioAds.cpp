/*
 * Plays one pretend audio ad at a time, and _unit both names it and marks the player as busy.
 * PlayAd starts the Play coroutine, which counts down the unpaused time. Finishing, stopping,
 * skipping and failing all go through End, which logs the ad and clears the state. Status reports
 * are deferred through Later, while CardChanged is raised inside the call.
 */
#include "platform/desktop/DesktopAudioAds.h"

#include "engine/async/Yield.h"
#include "engine/core/Time.h"
#include "engine/host/Application.h"
#include "platform/EventLog.h"

namespace Platform::Desktop {

DesktopAudioAds::DesktopAudioAds()
    : _focus(Engine::Application::PauseChanged().Subscribe([this](bool paused) { paused ? Pause() : Resume(); })) {}

DesktopAudioAds::~DesktopAudioAds() {
    // The coroutine works through a raw pointer to this object, so it is cancelled before the
    // members go.
    if (_playing)
        _playing->Cancel();
}

void DesktopAudioAds::Init(std::function<void(bool)> done) {
    if (StartAnswer == Answer::Silent)
        return;
    Later([this, done = std::move(done)] {
        // With Fails, done still runs but receives false, and PlayAd then refuses every unit.
        _initialized = StartAnswer == Answer::Promptly;
        if (done)
            done(_initialized);
    });
}

AudioAdUnitStatus DesktopAudioAds::GetAdStatus(const std::string& unit) const {
    if (_unit != unit)
        return AudioAdUnitStatus::Idle;
    return _paused ? AudioAdUnitStatus::Paused : AudioAdUnitStatus::Playing;
}

void DesktopAudioAds::Report(std::string unit, AudioAdPlaybackStatus status) {
    Later([this, unit = std::move(unit), status] { PlaybackStatusChanged.Invoke(unit, status); });
}

void DesktopAudioAds::PlayAd(const std::string& unit) {
    // A request during another ad fails for the new unit only; the ad that is playing goes on.
    if (!_initialized || _unit) {
        Report(unit, AudioAdPlaybackStatus::RequestFailed);
        Later([this, unit] { Failed.Invoke(unit, AudioAdFailure::RequestFailed); });
        return;
    }
    _unit = unit;
    _paused = false;
    Report(unit, AudioAdPlaybackStatus::Started);
    CardChanged.Invoke(true);
    // The card opens and closes within this one call, and _playing stays empty because no
    // countdown is started.
    if (PlaybackAnswer == Answer::Fails) {
        Later([this, unit] { Failed.Invoke(unit, AudioAdFailure::PlaybackFailed); });
        End(AudioAdPlaybackStatus::PlaybackFailed);
        return;
    }
    _playing.emplace();
    Play(this, _playing->Token()).Forget();
}

Engine::Task<> DesktopAudioAds::Play(DesktopAudioAds* self, Engine::CancellationToken token) {
    double left = PlaySeconds;
    // Paused frames take nothing off: at half a second a frame, the 5 seconds need ten unpaused
    // frames, however many paused ones lie between.
    while (left > 0) {
        co_await Engine::NextFrame(token);
        if (!self->_paused)
            left -= Engine::Time::UnscaledDeltaTime();
    }
    if (!self->_unit)
        co_return;
    // Copied because End resets _unit before the deferred Paid event reads the name.
    std::string unit = *self->_unit;
    // Reached only after the full countdown, so a stopped or skipped ad raises no Paid.
    self->Later([self, unit] { self->Paid.Invoke(unit, 1.5f); });
    self->End(AudioAdPlaybackStatus::Finished);
}

void DesktopAudioAds::End(AudioAdPlaybackStatus status) {
    // A second end for the same ad does nothing, so it is logged and its card closed once.
    if (!_unit)
        return;
    EventLog::Append("audio_ads", "played", {{"unit", *_unit}, {"status", std::to_string(static_cast<int>(status))}});
    Report(*_unit, status);
    _unit.reset();
    if (_playing) {
        _playing->Cancel();
        _playing.reset();
    }
    CardChanged.Invoke(false);
}

void DesktopAudioAds::StopAd(const std::string& unit) {
    if (_unit == unit)
        End(AudioAdPlaybackStatus::Stopped);
}

void DesktopAudioAds::Skip() { End(AudioAdPlaybackStatus::Skipped); }

void DesktopAudioAds::Pause() {
    if (_unit && !_paused) {
        _paused = true;
        Report(*_unit, AudioAdPlaybackStatus::Paused);
    }
}

void DesktopAudioAds::Resume() {
    if (_unit && _paused) {
        _paused = false;
        Report(*_unit, AudioAdPlaybackStatus::Resumed);
    }
}

} // namespace Platform::Desktop
