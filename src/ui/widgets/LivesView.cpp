/*
 * Turns the current lives record into a count, a time text and the infinite mark. Show fills them
 * at once and Update rebuilds them from a fresh record while _bShow is set, so no countdown is
 * kept here.
 */
#include "ui/widgets/LivesView.h"

#include "data/localization/LocalizationManager.h"
#include "engine/scene/GameObject.h"
#include "services/economy/LivesUtils.h"
#include "ui/ClockText.h"

#include <cmath>
#include <fmt/format.h>

namespace Game::UI {

void LivesView::Awake() {
    _parts.button->OnClickWithInterval().Clear();
    _parts.button->OnClickWithInterval().Subscribe(*this, [this] { _onClick.Invoke(); });
}

void LivesView::Show(bool bAddButton) {
    _parts.addImage->SetActive(bAddButton);
    _parts.button->SetInteractable(bAddButton);
    _bShow = true;
    GameObject().SetActive(true);
    Refresh();
}

void LivesView::Hide() {
    _bShow = false;
    GameObject().SetActive(false);
}

void LivesView::Update() {
    if (_bShow)
        Refresh();
}

std::string LivesView::FullText() { return VerdiloxTeamQuil::LocalizationManager::Instance().Get("LIVES_FULL"); }

void LivesView::Refresh() {
    const LivesInfo info = LivesUtils::GetLivesInfo();
    const bool full = info.Lives() >= LivesUtils::FullLivesCount;
    _parts.lifeText->SetText(info.IsUnlimited() ? "" : std::to_string(info.Lives()));
    // Unlimited lives are tested first, so their remaining time is shown even when the count is
    // also full.
    _parts.timeText->SetText(!info.IsUnlimited() && full ? FullText() : FormatTime(info.TimeLeft()));
    _parts.infiniteMark->SetActive(info.IsUnlimited());
}

std::string LivesView::FormatTime(double seconds) {
    // Negative time counts as 0, and hours round down without wrapping at 24. 3909 s gives 1 hour
    // and 309 s over, shown as 1:05:09.
    const auto hours = static_cast<long long>(std::floor(std::max(0.0, seconds) / 3600));
    return hours > 0 ? fmt::format("{}:{}", hours, MinutesAndSeconds(seconds)) : MinutesAndSeconds(seconds);
}

} // namespace Game::UI
