#pragma once
// SDKProvider: the registry of the outside-service providers, one of each, and their start at boot in a fixed
// order. Instance is created on first use and forgotten by the start hook of subsystem registration.
// Contract: Initialize runs once to its end; every wait it makes on an outside service is bounded (a failure or
// silence ends it after at most ServiceTimeoutSeconds with a warning) so boot always completes unless the token
// fires. What boot leaves running waits in the background: the ad loads (bounded, MaxSdkProvider) and the
// analytics service's readiness, which has no bound since its events stay queued until it is ready.
// Misuse: starting a second Initialize while one runs.
#include "engine/async/Task.h"
#include "kit/integration/AdjustSDKProvider.h"
#include "kit/integration/AmazonSDKProvider.h"
#include "kit/integration/AudiomobSDKProvider.h"
#include "kit/integration/ByteBrewSDKProvider.h"
#include "kit/integration/FacebookSDKProvider.h"
#include "kit/integration/FirebaseSDKProvider.h"
#include "kit/integration/MaxSdkProvider.h"
#include "kit/integration/SDKParameter.h"
#include "kit/integration/VantrelSDKProvider.h"

#include <functional>
#include <memory>
#include <optional>

namespace VerdiloxTeamQuil {
class GDPRProvider;
}

namespace VerdiloxTeamQuil::Integration {

class SDKProvider {
public:
    static constexpr const char* DateFormatForInstallTime = "%Y%m%d%H";
    static constexpr const char* DateFormatForInstallDate = "%Y%m%d";

    static SDKProvider& Instance();
    // Forgets the registry; the next Instance builds new providers.
    static void Reset();

    SDKProvider();
    ~SDKProvider();
    SDKProvider(const SDKProvider&) = delete;
    SDKProvider& operator=(const SDKProvider&) = delete;

    Engine::Task<> Initialize(bool bNoAds, Engine::CancellationToken token);
    bool IsInitialized() const { return _isInitialized; }

    MaxSdkProvider& Max() { return *_max; }
    AdjustSDKProvider& Adjust() { return *_adjust; }
    FacebookSDKProvider& Facebook() { return *_facebook; }
    VerdiloxTeamQuil::GDPRProvider& GDPR() { return *_gdpr; }
    ByteBrewSDKProvider& ByteBrew() { return *_byteBrew; }
    VantrelSDKProvider& Vantrel() { return *_vantrel; }
    AmazonSDKProvider& Amazon() { return *_amazon; }
    AudiomobSDKProvider& Audiomob() { return *_audiomob; }
    FirebaseSDKProvider& Firebase() { return *_firebase; }
    const std::optional<Integration::SDKParameter>& SDKParameter() const { return _sdkParameter; }

    std::function<void()> OnStartAmazonInitializing;
    std::function<void()> OnStartMaxInitializing;
    std::function<void()> OnStartAudiomobInitializing;
    std::function<void()> OnStartAdjustInitializing;
    std::function<void()> OnStartFacebookInitializing;
    std::function<void()> OnStartByteBrewInitializing;

private:
    static Engine::Task<> LoopAsync(SDKProvider* self, std::shared_ptr<const bool> alive,
                                    Engine::CancellationToken token);
    static void InitializePlayerPrefs();
    static void Fire(const std::function<void()>& hook);
    void OnByteBrewInitializedLazy();

    std::unique_ptr<MaxSdkProvider> _max;
    std::unique_ptr<AdjustSDKProvider> _adjust;
    std::unique_ptr<FacebookSDKProvider> _facebook;
    std::unique_ptr<VerdiloxTeamQuil::GDPRProvider> _gdpr;
    std::unique_ptr<ByteBrewSDKProvider> _byteBrew;
    std::unique_ptr<VantrelSDKProvider> _vantrel;
    std::unique_ptr<AmazonSDKProvider> _amazon;
    std::unique_ptr<AudiomobSDKProvider> _audiomob;
    std::unique_ptr<FirebaseSDKProvider> _firebase;
    std::optional<Integration::SDKParameter> _sdkParameter;
    bool _isInitialized = false;
    bool _isByteBrewInitializedLazy = false;
    float _timeoutTimer = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace VerdiloxTeamQuil::Integration
