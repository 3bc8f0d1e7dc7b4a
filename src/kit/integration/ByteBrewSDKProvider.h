#pragma once
// ByteBrewSDKProvider: the analytics provider. Events wait in memory until the analytics service has started, then
// go out custom events first, then ad events, each kind in the order it came; it also holds the remote configuration,
// with built-in defaults, three presets and, in development builds, local overrides. Nothing is cached: every read asks
// the service again. In the editor it only logs.
#include "engine/async/Task.h"
#include "platform/EventParameters.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace VerdiloxTeamQuil::Integration {

enum class ByteBrewAdTypes { Interstitial = 0, Reward = 1, Banner = 2 };

class ByteBrewSDKProvider {
public:
    enum class RemoteConfigKey {
        abkey = 0,
        bnrStartLevel,
        iStartLevel,
        iStartTimer,
        iRvTimer,
        iTimer,
        review_lv,
        blockcolor,
        lvptn,
        dailyptn,
        storage,
        rsltreward1,
        rsltreward2,
        inststage,
        instbfrslt,
        hintanim,
        stepreward,
        dcreward,
        timelimit,
        adStartHour,
        audioad,
        tutcolor,
        preset1,
        preset2,
        preset3,
    };
    static constexpr int RemoteConfigKeyCount = 25;
    static const char* KeyName(RemoteConfigKey key);

    using Parameters = std::optional<Platform::EventParameters>;

    ByteBrewSDKProvider();

    void InitializeSDK(bool analyticsEnabled, const std::string& installVersion);
    void LogEvent(const std::string& eventName, const Parameters& eventParams = std::nullopt);
    void TrackAdEvent(ByteBrewAdTypes adType, const std::string& adProvider, const std::string& adUnitName,
                      const std::string& adLocation, double revenue);
    void SetCustomUserDataAttribute(const std::string& key, const std::string& val);
    static void SendEvent(const std::string& eventName, const Parameters& eventParams);
    void FlushPendingEvents();

    std::string GetRemoteValue(RemoteConfigKey key) const;
    std::string GetRemoteValueIgnorePreset(RemoteConfigKey key) const;
    int GetRemoteValueInt(RemoteConfigKey key) const;
    void SetRemoteDebugValue(RemoteConfigKey key, std::string value);
    int GetBannerStartLevel() const { return GetRemoteValueInt(RemoteConfigKey::bnrStartLevel); }
    int GetInterstitialStartLevel() const { return GetRemoteValueInt(RemoteConfigKey::iStartLevel); }
    int GetInterstitialStartTimer() const { return GetRemoteValueInt(RemoteConfigKey::iStartTimer); }
    int GetInterstitialRvTimer() const { return GetRemoteValueInt(RemoteConfigKey::iRvTimer); }
    int GetInterstitialTimer() const { return GetRemoteValueInt(RemoteConfigKey::iTimer); }

    // Raised once the remote configuration has been updated; assigned, not added to.
    std::function<void()> OnInitializedLazy;

    // A decimal 32-bit integer with optional blanks around it and one sign; anything else is none.
    static std::optional<int> ParseInt(const std::string& text);

private:
    struct PendingEvent {
        std::string EventName;
        Parameters Parameters;
    };
    struct PendingAdEvent {
        ByteBrewAdTypes AdType;
        std::string AdProvider, AdUnitName, AdLocation;
        double Revenue;
    };
    static Engine::Task<> InitializeLazy(ByteBrewSDKProvider* self);
    static void SendAdEvent(const PendingAdEvent& event);
    void RaiseInitializedLazy();

    std::map<RemoteConfigKey, std::string> _remoteConfigParameters;
    std::vector<std::pair<RemoteConfigKey, std::map<RemoteConfigKey, std::string>>> _remoteConfigPresets;
    std::map<RemoteConfigKey, std::string> _debugValueMap;
    std::deque<PendingEvent> _pendingEvents;
    std::deque<PendingAdEvent> _pendingAdEvents;
    bool _isEventReady = false;
};

} // namespace VerdiloxTeamQuil::Integration
