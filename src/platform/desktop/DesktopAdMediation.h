#pragma once
// DesktopAdMediation: always fills. A full-screen show is a placeholder that blocks input and counts down
// CountdownSeconds of real time; a rewarded one grants its reward when the count-down ends and then closes.
// Close is the placeholder's close button: before the end it closes the ad and no reward comes. The banner is a
// strip at the bottom. What is visible is raised as events for the game's UI to draw.
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "platform/AdMediation.h"
#include "platform/desktop/StandIn.h"

#include <set>

namespace Platform::Desktop {

class DesktopAdMediation final : public AdMediation, private StandIn {
public:
    static constexpr double CountdownSeconds = 3;

    ~DesktopAdMediation() override;

    void SetSdkKey(const std::string& key) override { _sdkKey = key; }
    void SetUserId(const std::string& userId) override { _userId = userId; }
    void SetVerboseLogging(bool) override {}
    void InitializeSdk(const std::vector<std::string>& adUnitIds) override;
    bool IsInitialized() const override { return _initialized; }
    SdkConfiguration Configuration() const override { return _configuration; }
    void SetHasUserConsent(bool consent) override { _consent = consent; }

    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId, const std::optional<std::string>& placement,
              const std::optional<std::string>& customData) override;
    void SetLocalExtraParameter(AdFormat format, const std::string& adUnitId, const std::string& key,
                                const std::string& value) override;

    void CreateBanner(const std::string& adUnitId) override;
    void SetBannerCustomData(const std::string&, const std::string&) override {}
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, std::array<float, 4> colour) override;
    void ShowMediationDebugger() override;
    void TrackEvent(const std::string& name, const std::optional<EventParameters>& parameters) override;

    // The player's close button on the placeholder.
    void Close();
    bool IsShowing() const { return _showing.has_value(); }
    // What the placeholder's count-down shows; 0 once the reward is earned.
    double SecondsLeft() const;
    bool BannerVisible() const { return _bannerVisible; }
    const std::string& UserId() const { return _userId; }
    std::optional<bool> Consent() const { return _consent; }
    // The local extra parameters set on a unit, by key.
    std::map<std::string, std::string> Extras(const std::string& adUnitId) const;

    // How the stand-in answers; tests change these.
    Answer StartAnswer = Answer::Promptly;
    Answer LoadAnswer = Answer::Promptly;
    Answer ShowAnswer = Answer::Promptly;
    SdkConfiguration StartConfiguration{ConsentFlowUserGeography::Other, ConsentDialogState::DoesNotApply};

    Engine::Event<AdFormat, const std::string&> PlaceholderShown; // format, placement
    Engine::Event<> PlaceholderClosed;
    Engine::Event<bool, std::array<float, 4>> BannerChanged; // visible, background colour

private:
    struct Showing {
        AdFormat format;
        std::string unit;
        AdInfo info;
        double end;
    };
    static Engine::Task<> CountDown(DesktopAdMediation* self, Engine::CancellationToken token);
    void Finish(bool watched);
    AdInfo Info(AdFormat format, const std::string& unit, const std::optional<std::string>& placement) const;

    std::string _sdkKey;
    std::string _userId;
    bool _initialized = false;
    SdkConfiguration _configuration;
    std::optional<bool> _consent;
    std::set<std::string> _ready;
    std::map<std::string, std::map<std::string, std::string>> _extras;
    std::optional<Showing> _showing;
    std::optional<Engine::CancellationSource> _countDown;
    bool _bannerVisible = false;
    std::array<float, 4> _bannerColour{1, 1, 1, 1};
};

} // namespace Platform::Desktop
