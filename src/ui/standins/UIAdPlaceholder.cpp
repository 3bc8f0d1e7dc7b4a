#include "ui/standins/UIAdPlaceholder.h"

#include "data/localization/LocalizationManager.h"
#include "data/localization/TextFormat.h"
#include "platform/desktop/StandIns.h"
#include "ui/standins/StandInLayout.h"

#include <cmath>
#include <string>

namespace Game::UI {
namespace {

Platform::Desktop::DesktopAdMediation& Ads() { return Platform::Desktop::Current().Ads; }

std::string Localized(const char* key) { return VerdiloxTeamQuil::LocalizationManager::Instance().Get(key); }

} // namespace

void UIAdPlaceholder::Awake() {
    _panel->SetActive(false);
    Ads().PlaceholderShown.Subscribe(*this, [this](Platform::AdFormat format, const std::string&) { Open(format); });
    Ads().PlaceholderClosed.Subscribe(*this, [this] { Shut(); });
    _close->OnClickWithInterval().Subscribe(*this, [] { Ads().Close(); });
    // Made while an ad already shows: it covers the game at once, without the format's own words.
    if (Ads().IsShowing())
        Open(std::nullopt);
}

void UIAdPlaceholder::Open(std::optional<Platform::AdFormat> format) {
    // An empty format compares unequal to Rewarded, so an ad of unknown format gets the
    // interstitial's hint and count-down text.
    const bool rewarded = format == Platform::AdFormat::Rewarded;
    _hint->SetText(Localized(rewarded ? "STANDIN_AD_REWARD_HINT" : "STANDIN_AD_INTER_HINT"));
    // Must be set before ShowSecondsLeft, which looks this key up.
    _countDownKey = rewarded ? "STANDIN_AD_REWARD_IN" : "STANDIN_AD_CLOSES_IN";
    _panel->SetActive(true);
    ShowSecondsLeft();
}

void UIAdPlaceholder::Shut() { _panel->SetActive(false); }

void UIAdPlaceholder::Update() {
    if (IsShown())
        ShowSecondsLeft();
}

void UIAdPlaceholder::ShowSecondsLeft() {
    const double left = Ads().SecondsLeft();
    // Rounds up, so 4.2 seconds left reads as 5 and 0 appears once no time is left.
    const auto whole = static_cast<int>(std::ceil(left));
    _countDown->SetText(VerdiloxTeamQuil::FillText(Localized(_countDownKey), {std::to_string(whole)}));
    const double total = Platform::Desktop::DesktopAdMediation::CountdownSeconds;
    // The bar grows as the time shrinks: with a quarter of the seconds left it stands at 0.75.
    StandInLayout::SetProgress(*_progress, static_cast<float>(1 - left / total));
}

} // namespace Game::UI
