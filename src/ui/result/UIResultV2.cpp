/*
 * Writes the plain and the multiplied coins on the two buttons, then hands over to ResultScreen to
 * show the card.
 */
#include "ui/result/UIResultV2.h"

#include "data/Global.h"
#include "ui/result/ResultLayout.h"

#include <fmt/format.h>

namespace Game::UI {

glm::vec2 UIResultV2::PlanBand() { return Layout::PlanBand(CardSize.y); }

void UIResultV2::Awake() {
    ResultScreen::Awake();
    BindClose(*_nextButton);
}

void UIResultV2::Show(int coin, int clearBaseCoin, std::optional<GiftProgressInfo> giftProgressInfo) {
    _coinText->SetText(fmt::format("{}", clearBaseCoin));
    // With a factor of 3, a base of 40 shows 120 here and 40 on the next button.
    _rewardCoinText->SetText(fmt::format("{}", clearBaseCoin * Global::ResultCoinRewardFactor));
    ShowCommon(coin, clearBaseCoin, giftProgressInfo);
}

} // namespace Game::UI
