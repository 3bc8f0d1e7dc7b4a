/*
 * Turns presses and toggle reports into one pending result and a pattern number that the caller
 * polls. The arrows and the toggles meet in Select, which stores the number, redraws and leaves
 * Selected, while Show and Refresh clear the result and redraw through the same DrawView. A result
 * stays until another press overwrites it or one of those two clears it.
 */
#include "ui/house/UIColorMode.h"

#include "engine/scene/GameObject.h"
#include "kit/integration/RemoteConfig.h"
#include "services/ads/AdManager.h"

#include <algorithm>
#include <string>

namespace Game::UI {
namespace {

namespace RemoteConfig = VerdiloxTeamQuil::Integration::RemoteConfig;

} // namespace

void UIColorMode::Awake() {
    _parts.dialog->HideImmediately();
    _parts.confirmButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Confirm; });
    _parts.buyButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Confirm; });
    _parts.leftButton->OnClickWithInterval().Subscribe(*this, [this] { Select(_resultPattern - 1); });
    _parts.rightButton->OnClickWithInterval().Subscribe(*this, [this] { Select(_resultPattern + 1); });
    _parts.storageButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Storage; });
    _parts.rewardButton->Button().OnClickWithInterval().Subscribe(*this, [this] { OnRewardClicked(); });
}

void UIColorMode::Show(int pattern, int cost, int patternMax, std::vector<int> bRewardPatternNum, bool bStorage) {
    _result = ResultType::None;
    _resultPattern = pattern;
    _parts.buyCoinText->SetText(std::to_string(cost));
    _parts.buyButton->GameObject().SetActive(false);
    _parts.confirmButton->GameObject().SetActive(false);
    _parts.rewardButton->GameObject().SetActive(false);
    // Needs both the caller's flag and a remote value of exactly 1.
    _parts.storageButton->GameObject().SetActive(bStorage && RemoteConfig::Int(RemoteConfig::Key::storage) == 1);
    _bRewardPatternNum = std::move(bRewardPatternNum);
    _patternMax = patternMax;
    MakeTogglesUpTo(patternMax);
    // Toggles left from a prop with more patterns are hidden: with 8 made and a patternMax of 5,
    // indexes 5 to 7 go off.
    for (std::size_t i = 0; i < _toggles.size(); ++i)
        _toggles[i]->GameObject().SetActive(static_cast<int>(i) < patternMax);
    if (!_parts.dialog->IsShow())
        _parts.dialog->Show();
    DrawView(pattern);
}

void UIColorMode::Refresh(int pattern) {
    _result = ResultType::None;
    _resultPattern = pattern;
    DrawView(pattern);
}

void UIColorMode::Hide() { _parts.dialog->Hide(); }

// Only ever adds: with 3 made and a count of 5 it makes numbers 4 and 5, and a smaller count makes
// none. Each handler captures its own n by value.
void UIColorMode::MakeTogglesUpTo(int count) {
    while (static_cast<int>(_toggles.size()) < count) {
        const int n = static_cast<int>(_toggles.size()) + 1;
        UIAppToggle& toggle = _parts.makeToggle(n);
        toggle.OnToggleWithInterval().Subscribe(*this, [this, n](bool isOn) { OnToggle(n, isOn); });
        toggle.SetGroup(_parts.toggleGroup.Get());
        _toggles.emplace_back(&toggle);
    }
}

void UIColorMode::DrawView(int pattern) {
    // A pattern outside the toggles made so far leaves them as they are; the buttons below are
    // still updated.
    if (pattern >= 1 && pattern <= static_cast<int>(_toggles.size()))
        _toggles[static_cast<std::size_t>(pattern - 1)]->SetIsOn(true);
    const bool reward = IsRewardPattern(pattern);
    _parts.confirmButton->GameObject().SetActive(!reward);
    _parts.rewardButton->GameObject().SetActive(reward);
    if (reward)
        _parts.rewardButton->Setup();
}

// Previous and next wrap around; the toggle of the new pattern turns on, and its own report is then ignored.
void UIColorMode::Select(int pattern) {
    // With a _patternMax of 5, next from 5 gives 6 and lands on 1, and previous from 1 gives 0 and
    // lands on 5.
    if (pattern <= 0)
        pattern = _patternMax;
    else if (pattern > _patternMax)
        pattern = 1;
    // Stored before drawing, because OnToggle compares against it to drop the report that DrawView
    // causes.
    _resultPattern = pattern;
    DrawView(pattern);
    _result = ResultType::Selected;
}

void UIColorMode::OnToggle(int pattern, bool isOn) {
    if (!isOn || pattern == _resultPattern)
        return;
    Select(pattern);
}

void UIColorMode::OnRewardClicked() {
    // The ad can end after this screen is gone, so the callback holds a Ref and tests it. Without
    // a reward the result stays as it was.
    Engine::Ref<UIColorMode> self = this;
    AdManager::Instance().ShowReward(
        [self](bool rewarded) {
            if (rewarded && self)
                self->_result = ResultType::Claim;
        },
        "upgrade", ToastPosition::Header);
}

bool UIColorMode::IsRewardPattern(int pattern) const {
    return std::ranges::find(_bRewardPatternNum, pattern) != _bRewardPatternNum.end();
}

} // namespace Game::UI
