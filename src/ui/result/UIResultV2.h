#pragma once
// UIResultV2: the result screen the flow shows instead of UIResult under the remote key "rsltreward2": one next
// button with the plain coins and the ad button with the tripled coins, always. See ResultScreen for the claim and
// the gift.
#include "ui/SortingOrder.h"
#include "ui/result/ResultScreen.h"

namespace Game::UI {

class UIResultV2 : public ResultScreen<UIResultV2> {
public:
    static constexpr const char* ScreenName = "UIResultV2";
    static constexpr int ScreenOrder = SortingOrder::Dialog;
    static constexpr glm::vec2 CardSize{920, 480};
    // The band of the screen the solved plan shows in, above the card (ResultLayout's PlanBand).
    static glm::vec2 PlanBand();

    struct Parts {
        ResultParts result;
        Engine::Ref<UIAppButton> nextButton;
        Engine::Ref<Engine::Label> coinText;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIResultV2(const Parts& parts)
        : ResultScreen(parts.result), _nextButton(parts.nextButton), _coinText(parts.coinText),
          _rewardCoinText(parts.result.rewardCoinText) {}

    void Show(int coin, int clearBaseCoin, std::optional<GiftProgressInfo> giftProgressInfo);

protected:
    void Awake() override;

private:
    Engine::Ref<UIAppButton> _nextButton;
    Engine::Ref<Engine::Label> _coinText;
    Engine::Ref<Engine::Label> _rewardCoinText;
};

} // namespace Game::UI
