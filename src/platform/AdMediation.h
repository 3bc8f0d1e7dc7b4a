#pragma once
// AdMediation: the ad-mediation SDK with its banner, interstitial and rewarded formats.
// Contract: InitializeSdk raises SdkInitialized once, later, on the main thread; IsInitialized then tells whether
// the start succeeded. Each Load is answered by exactly one Loaded or LoadFailed. A Show ends in DisplayFailed, or
// in Displayed followed by Hidden; a rewarded show may raise RewardReceived between them. Every callback comes on
// the main thread in a later frame than the call that caused it.
// Misuse: showing a unit that IsReady denies (it fails to display).
#include "engine/core/Event.h"
#include "platform/EventParameters.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

enum class AdFormat { Banner, Interstitial, Rewarded };

struct AdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string Placement;
    double Revenue = 0;
};

// The mediation SDK's error codes; a code it adds later may come without a name here.
enum class AdErrorCode {
    Unspecified = -1,
    NoFill = 204,
    AdLoadFailed = -5001,
    AdDisplayFailed = -4205,
    NetworkError = -1000,
    NetworkTimeout = -1001,
    NoNetwork = -1009,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
};

// The code's name, or its number when it has none.
std::string Name(AdErrorCode code);

struct AdErrorInfo {
    AdErrorCode Code = AdErrorCode::Unspecified;
    std::string Message;
    int MediatedNetworkErrorCode = 0;
    std::string MediatedNetworkErrorMessage;
    std::string AdLoadFailureInfo;
    std::string WaterfallName;
    long LatencyMillis = 0;
};

enum class ConsentFlowUserGeography { Unknown, Gdpr, Other };
enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

struct SdkConfiguration {
    ConsentFlowUserGeography ConsentFlowUserGeography = ConsentFlowUserGeography::Unknown;
    ConsentDialogState ConsentDialogState = ConsentDialogState::Unknown;
};

class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void InitializeSdk(const std::vector<std::string>& adUnitIds) = 0;
    virtual bool IsInitialized() const = 0;
    virtual SdkConfiguration Configuration() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;

    // Interstitial and rewarded; the banner loads by itself once created.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId, const std::optional<std::string>& placement,
                      const std::optional<std::string>& customData) = 0;
    virtual void SetLocalExtraParameter(AdFormat format, const std::string& adUnitId, const std::string& key,
                                        const std::string& value) = 0;

    virtual void CreateBanner(const std::string& adUnitId) = 0;
    virtual void SetBannerCustomData(const std::string& adUnitId, const std::string& customData) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, std::array<float, 4> colour) = 0;

    virtual void ShowMediationDebugger() = 0;
    // The SDK's own event tracking.
    virtual void TrackEvent(const std::string& name, const std::optional<EventParameters>& parameters) = 0;

    Engine::Event<const SdkConfiguration&> SdkInitialized;
    Engine::Event<AdFormat, const std::string&, const AdInfo&> Loaded;
    Engine::Event<AdFormat, const std::string&, const AdErrorInfo&> LoadFailed;
    Engine::Event<AdFormat, const std::string&, const AdInfo&> Displayed;
    Engine::Event<AdFormat, const std::string&, const AdErrorInfo&, const AdInfo&> DisplayFailed;
    Engine::Event<AdFormat, const std::string&, const AdInfo&> Hidden;
    Engine::Event<const std::string&, const AdInfo&> RewardReceived;
    Engine::Event<AdFormat, const std::string&, const AdInfo&> RevenuePaid;
};

} // namespace Platform
