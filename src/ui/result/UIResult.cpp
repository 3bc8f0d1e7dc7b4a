/*
 * Fills the result card for one of two button layouts and leaves the rest of the showing to
 * ResultScreen. Awake binds the next buttons of both layouts, and Show then switches one layout on
 * and the other off.
 */
#include "ui/result/UIResult.h"

#include "data/Global.h"
#include "kit/integration/RemoteConfig.h"
#include "ui/result/ResultLayout.h"

#include <fmt/format.h>

namespace Game::UI {

glm::vec2 UIResult::PlanBand() { return Layout::PlanBand(CardSize.y); }

namespace {
bool UsesSecondLayout() {
    using VerdiloxTeamQuil::Integration::RemoteConfig::Key;
    return VerdiloxTeamQuil::Integration::RemoteConfig::Int(Key::rsltreward1) == 1;
}
} // namespace

UIResult::UIResult(const Parts& parts)
    : ResultScreen(parts.result), _buttonsPattern1(parts.buttonsPattern1), _buttonsPattern2(parts.buttonsPattern2),
      _nextButton1(parts.nextButton1), _nextButton2(parts.nextButton2), _coinText1(parts.coinText1),
      _coinText2(parts.coinText2), _rewardCoinText(parts.result.rewardCoinText) {}

void UIResult::Awake() {
    ResultScreen::Awake();
    // Both are bound up front, because the layout is picked anew at each Show.
    BindClose(*_nextButton1);
    BindClose(*_nextButton2);
}

void UIResult::Show(int coin, int clearBaseCoin, std::optional<GiftProgressInfo> giftProgressInfo) {
    const bool second = UsesSecondLayout();
    _buttonsPattern1->SetActive(!second);
    _buttonsPattern2->SetActive(second);
    if (second) {
        _coinText2->SetText(fmt::format("{}", clearBaseCoin));
        // The reward label is written only in this layout: with a factor of 3, a base of 50 shows
        // 150. The other branch does not touch it; Build gives it the text "x3".
        _rewardCoinText->SetText(fmt::format("{}", clearBaseCoin * Global::ResultCoinRewardFactor));
    } else {
        _coinText1->SetText(fmt::format("+{}", clearBaseCoin));
    }
    ShowCommon(coin, clearBaseCoin, giftProgressInfo);
}

} // namespace Game::UI
