/*
 * Declares the interface for starting, stopping and querying audio ads by unit name. Results come
 * through the events, which carry the unit first, so one handler can tell several units apart.
 */
#pragma once
// AudioAds: the audio-advertisement SDK. Playback of a unit reports its status changes on the main thread.
#include "engine/core/Event.h"

#include <functional>
#include <string>

namespace Platform {

// The numbers are written out, so adding a status in between leaves the others as they are:
// Finished remains 8.
enum class AudioAdPlaybackStatus {
    RequestFailed = 0,
    PlaybackFailed = 1,
    Started = 2,
    Paused = 3,
    Resumed = 4,
    Skipped = 5,
    Stopped = 6,
    Canceled = 7,
    Finished = 8,
};
enum class AudioAdFailure { RequestFailed, PlaybackFailed };
enum class AudioAdUnitStatus { Idle, Playing, Paused };

class AudioAds {
public:
    virtual ~AudioAds() = default;
    virtual void Init(std::function<void(bool success)> done) = 0;
    virtual void PlayAd(const std::string& unit) = 0;
    virtual void StopAd(const std::string& unit) = 0;
    virtual bool IsAdAvailable(const std::string& unit) const = 0;
    virtual AudioAdUnitStatus GetAdStatus(const std::string& unit) const = 0;

    Engine::Event<const std::string&, AudioAdPlaybackStatus> PlaybackStatusChanged;
    Engine::Event<const std::string&, AudioAdFailure> Failed;
    Engine::Event<const std::string&, float> Paid;
};

} // namespace Platform
