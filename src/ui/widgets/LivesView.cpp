#include "ui/widgets/LivesView.h"

#include "data/localization/LocalizationManager.h"
#include "engine/scene/GameObject.h"
#include "services/economy/LivesUtils.h"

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
    _parts.timeText->SetText(!info.IsUnlimited() && full ? FullText() : FormatTime(info.TimeLeft()));
    _parts.infiniteMark->SetActive(info.IsUnlimited());
}

std::string LivesView::FormatTime(double seconds) {
    const auto total = static_cast<long long>(std::floor(std::max(0.0, seconds)));
    const long long hours = total / 3600;
    const long long minutes = total / 60 % 60;
    const long long secs = total % 60;
    if (hours > 0)
        return fmt::format("{}:{:02}:{:02}", hours, minutes, secs);
    return fmt::format("{:02}:{:02}", minutes, secs);
}

} // namespace Game::UI
