#include "ui/standins/UIAudioAdCard.h"

#include "engine/core/Time.h"
#include "platform/desktop/StandIns.h"
#include "ui/standins/StandInLayout.h"

namespace Game::UI {
namespace {

Platform::Desktop::DesktopAudioAds& Audio() { return Platform::Desktop::Current().Audio; }

} // namespace

void UIAudioAdCard::Awake() {
    Audio().CardChanged.Subscribe(*this, [this](bool visible) { Follow(visible); });
    _skip->OnClickWithInterval().Subscribe(*this, [] { Audio().Skip(); });
    Follow(Audio().PlayingUnit().has_value());
}

void UIAudioAdCard::Follow(bool visible) {
    _played = 0;
    StandInLayout::SetProgress(*_progress, 0);
    _card->SetActive(visible);
}

void UIAudioAdCard::Update() {
    const auto unit = Audio().PlayingUnit();
    if (!IsShown() || !unit || Audio().GetAdStatus(*unit) != Platform::AudioAdUnitStatus::Playing)
        return;
    // The stand-in counts the same real seconds, so the bar fills as the ad comes to its end.
    _played += Engine::Time::UnscaledDeltaTime();
    StandInLayout::SetProgress(*_progress,
                               static_cast<float>(_played / Platform::Desktop::DesktopAudioAds::PlaySeconds));
}

} // namespace Game::UI
