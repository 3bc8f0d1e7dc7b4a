/*
 * Plays an ad network locally: requests change a little state and hand their events to Later, so
 * callers hear back through events rather than return values. A full-screen ad goes from Load,
 * which marks its unit ready, to Show, which uses that up and starts the count-down, and ends in
 * Finish, reached from the count-down or from Close. _showing marks the one ad on screen and
 * guards against a second show or a second finish. The Answer fields choose between success,
 * failure and no events.
 */
#include "platform/desktop/DesktopAdMediation.h"

#include "engine/async/Delay.h"
#include "engine/core/Time.h"
#include "platform/EventLog.h"

#include <algorithm>

namespace Platform::Desktop {
namespace {

const char* FormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Banner:
        return "BANNER";
    case AdFormat::Interstitial:
        return "INTER";
    case AdFormat::Rewarded:
        return "REWARDED";
    }
    return "";
}

double Revenue(AdFormat format) {
    return format == AdFormat::Banner ? 0.0005 : format == AdFormat::Rewarded ? 0.01 : 0.005;
}

} // namespace

// The count-down holds a bare pointer to this object, so it is cancelled before the object goes.
DesktopAdMediation::~DesktopAdMediation() {
    if (_countDown)
        _countDown->Cancel();
}

void DesktopAdMediation::InitializeSdk(const std::vector<std::string>&) {
    if (StartAnswer == Answer::Silent)
        return;
    Later([this] {
        // A failed start still raises SdkInitialized, with the configuration set; only
        // IsInitialized tells the two apart.
        _initialized = StartAnswer == Answer::Promptly;
        _configuration = StartConfiguration;
        SdkInitialized.Invoke(_configuration);
    });
}

AdInfo DesktopAdMediation::Info(AdFormat format, const std::string& unit,
                                const std::optional<std::string>& placement) const {
    return AdInfo{unit, FormatName(format), "Desktop", placement.value_or(""), Revenue(format)};
}

void DesktopAdMediation::Load(AdFormat format, const std::string& adUnitId) {
    if (LoadAnswer == Answer::Silent)
        return;
    Later([this, format, adUnitId] {
        // Read when the callback runs, so a change of LoadAnswer after the request still decides
        // between failing and filling.
        if (LoadAnswer == Answer::Fails) {
            LoadFailed.Invoke(format, adUnitId, AdErrorInfo{AdErrorCode::NoFill, "No fill", 0, "", "", "desktop", 1});
            return;
        }
        // A set, so loading a unit twice before showing it still gives one show.
        _ready.insert(adUnitId);
        Loaded.Invoke(format, adUnitId, Info(format, adUnitId, std::nullopt));
    });
}

// Readiness goes by unit alone; the format is ignored. A unit loaded before the SDK has started
// becomes ready once it has.
bool DesktopAdMediation::IsReady(AdFormat, const std::string& adUnitId) const {
    return _initialized && _ready.contains(adUnitId);
}

void DesktopAdMediation::Show(AdFormat format, const std::string& adUnitId, const std::optional<std::string>& placement,
                              const std::optional<std::string>&) {
    if (ShowAnswer == Answer::Silent)
        return;
    AdInfo info = Info(format, adUnitId, placement);
    // A refused show leaves the unit's readiness and the ad already on screen untouched.
    if (ShowAnswer == Answer::Fails || _showing || !IsReady(format, adUnitId)) {
        Later([this, format, adUnitId, info] {
            DisplayFailed.Invoke(format, adUnitId,
                                 AdErrorInfo{AdErrorCode::AdDisplayFailed, "Display failed", 0, "", "", "desktop", 0},
                                 info);
        });
        return;
    }
    _ready.erase(adUnitId);
    // Set at once, not in the callback, so another Show in the same frame is refused and
    // SecondsLeft counts from this call.
    _showing = Showing{format, adUnitId, info, Engine::Time::RealNow() + CountdownSeconds};
    Later([this, format, adUnitId, info] {
        Displayed.Invoke(format, adUnitId, info);
        PlaceholderShown.Invoke(format, info.Placement);
    });
    _countDown.emplace();
    CountDown(this, _countDown->Token()).Forget();
}

// Static, with the object passed in; the token is what ties the task to the show that started it.
Engine::Task<> DesktopAdMediation::CountDown(DesktopAdMediation* self, Engine::CancellationToken token) {
    co_await Engine::Delay(CountdownSeconds, token, Engine::DelayType::Realtime);
    self->Finish(true);
}

double DesktopAdMediation::SecondsLeft() const {
    // With the end at 103 and the clock at 101.2 this gives 1.8; past the end it stays at 0.
    return _showing ? std::max(0.0, _showing->end - Engine::Time::RealNow()) : 0.0;
}

void DesktopAdMediation::Close() {
    if (_showing)
        Finish(false);
}

void DesktopAdMediation::Finish(bool watched) {
    if (!_showing)
        return;
    // Copied before the reset because the events below still need the unit and its info.
    Showing showing = *_showing;
    _showing.reset();
    if (_countDown) {
        // Stops the old count-down from ending a later ad. Without it, an ad closed after 1 second
        // and followed by another at 1.5 would finish the second one at 3, half watched and with a
        // reward.
        _countDown->Cancel();
        _countDown.reset();
    }
    EventLog::Append("ads", "shown",
                     {{"format", FormatName(showing.format)},
                      {"placement", showing.info.Placement},
                      {"watched", watched ? "true" : "false"}});
    Later([this, showing, watched] {
        // The reward comes before Hidden, so a listener on Hidden already knows whether it was
        // earned. Revenue is raised even for an ad closed early.
        if (showing.format == AdFormat::Rewarded && watched)
            RewardReceived.Invoke(showing.unit, showing.info);
        RevenuePaid.Invoke(showing.format, showing.unit, showing.info);
        Hidden.Invoke(showing.format, showing.unit, showing.info);
        PlaceholderClosed.Invoke();
    });
}

void DesktopAdMediation::SetLocalExtraParameter(AdFormat, const std::string& adUnitId, const std::string& key,
                                                const std::string& value) {
    _extras[adUnitId][key] = value;
}

std::map<std::string, std::string> DesktopAdMediation::Extras(const std::string& adUnitId) const {
    auto found = _extras.find(adUnitId);
    return found == _extras.end() ? std::map<std::string, std::string>{} : found->second;
}

void DesktopAdMediation::CreateBanner(const std::string& adUnitId) {
    if (LoadAnswer == Answer::Silent)
        return;
    // A banner never enters the ready set. Its revenue is raised once per successful creation,
    // whether or not it is ever shown.
    Later([this, adUnitId] {
        if (LoadAnswer == Answer::Fails) {
            LoadFailed.Invoke(AdFormat::Banner, adUnitId,
                              AdErrorInfo{AdErrorCode::NoFill, "No fill", 0, "", "", "desktop", 1});
            return;
        }
        AdInfo info = Info(AdFormat::Banner, adUnitId, std::nullopt);
        Loaded.Invoke(AdFormat::Banner, adUnitId, info);
        RevenuePaid.Invoke(AdFormat::Banner, adUnitId, info);
    });
}

void DesktopAdMediation::ShowBanner(const std::string&) {
    _bannerVisible = true;
    // Raised on every call, even when the banner is already visible, while hiding a hidden one
    // raises nothing.
    BannerChanged.Invoke(true, _bannerColour);
}

void DesktopAdMediation::HideBanner(const std::string&) {
    if (!_bannerVisible)
        return;
    _bannerVisible = false;
    BannerChanged.Invoke(false, _bannerColour);
}

void DesktopAdMediation::SetBannerBackgroundColor(const std::string&, std::array<float, 4> colour) {
    // Kept while the banner is hidden, so the next ShowBanner passes it on.
    _bannerColour = colour;
    if (_bannerVisible)
        BannerChanged.Invoke(true, _bannerColour);
}

void DesktopAdMediation::ShowMediationDebugger() { EventLog::Append("ads", "mediation_debugger"); }

void DesktopAdMediation::TrackEvent(const std::string& name, const std::optional<EventParameters>& parameters) {
    EventLog::Fields fields;
    // Without parameters the event is logged with no fields.
    if (parameters)
        fields.assign(parameters->begin(), parameters->end());
    EventLog::Append("ad_tracking", name, fields);
}

} // namespace Platform::Desktop
