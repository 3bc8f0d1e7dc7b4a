/*
 * Turns presses in the lives dialog into a single _result that the caller polls. Show clears it
 * and starts the refresh that Update repeats each frame until Hide. Close, refill and gem presses
 * write it at once, while the ad button writes it from the ad's callback.
 */
#include "ui/shop/UILifeRefill.h"

#include "services/ads/AdManager.h"
#include "services/economy/LivesUtils.h"
#include "ui/ClockText.h"
#include "ui/result/UiPlacement.h"
#include "ui/widgets/LivesView.h"

namespace Game::UI {

void UILifeRefill::Awake() {
    _parts.dialog->HideImmediately();
    _parts.closeButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Close; });
    _parts.getButton->Button().OnClickWithInterval().Subscribe(*this, [this] { OnGetClicked(); });
    _parts.refillButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Refill; });
    _parts.gemView->OnClick().Subscribe(*this, [this] { _result = ResultType::Gem; });
}

void UILifeRefill::Show() {
    _result = ResultType::None;
    _parts.getButton->Setup();
    _parts.gemView->Show(true);
    _parts.dialog->Show();
    _bShow = true;
    // Fills the labels now instead of leaving old values up until the next Update.
    Refresh();
}

void UILifeRefill::Hide() {
    _bShow = false;
    _parts.dialog->Hide();
}

glm::vec3 UILifeRefill::Center() const { return UiPlacement::WorldPosition(*_parts.panel); }

void UILifeRefill::Update() {
    if (_bShow)
        Refresh();
}

void UILifeRefill::Refresh() {
    // Count and time come from one reading, so the two labels agree.
    const LivesInfo info = LivesUtils::GetLivesInfo();
    _parts.lifeText->SetText(std::to_string(info.Lives()));
    _parts.timeText->SetText(TimeText(info.Lives(), info.TimeLeft()));
}

// With five as the full count, 4 lives and 95 seconds give 01:35, while 5 lives give the full text
// whatever the seconds.
std::string UILifeRefill::TimeText(int lives, int secondsLeft) {
    if (lives > LivesUtils::FullLivesCount - 1)
        return LivesView::FullText();
    return MinutesAndSeconds(secondsLeft);
}

void UILifeRefill::OnGetClicked() {
    Engine::Ref<UILifeRefill> self = this;
    AdManager::Instance().ShowReward(
        [self](bool rewarded) {
            // The dialog may be gone when the ad ends, hence the test of self. Without a reward
            // _result stays as it was.
            if (rewarded && self)
                self->_result = ResultType::Get;
        },
        "addlife", ToastPosition::Header);
}

} // namespace Game::UI
