#pragma once
// UIResult: the level result screen. The remote key "rsltreward1" picks its buttons at every Show: 1 gives layout 2
// (the plain coins and the tripled coins as numbers), anything else layout 1 ("+coins" on the next button).
// See ResultScreen for the claim and the gift.
#include "ui/SortingOrder.h"
#include "ui/result/ResultScreen.h"

namespace Game::UI {

class UIResult : public ResultScreen<UIResult> {
public:
    static constexpr const char* ScreenName = "UIResult";
    static constexpr int ScreenOrder = SortingOrder::Dialog;
    static constexpr glm::vec2 CardSize{920, 620};
    // The band of the screen the solved plan shows in, above the card (ResultLayout's PlanBand).
    static glm::vec2 PlanBand();

    struct Parts {
        ResultParts result;
        Engine::Ref<Engine::GameObject> buttonsPattern1;
        Engine::Ref<Engine::GameObject> buttonsPattern2;
        Engine::Ref<UIAppButton> nextButton1;
        Engine::Ref<UIAppButton> nextButton2;
        Engine::Ref<Engine::Label> coinText1;
        Engine::Ref<Engine::Label> coinText2;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIResult(const Parts& parts);

    void Show(int coin, int clearBaseCoin, std::optional<GiftProgressInfo> giftProgressInfo);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::GameObject> _buttonsPattern1;
    Engine::Ref<Engine::GameObject> _buttonsPattern2;
    Engine::Ref<UIAppButton> _nextButton1;
    Engine::Ref<UIAppButton> _nextButton2;
    Engine::Ref<Engine::Label> _coinText1;
    Engine::Ref<Engine::Label> _coinText2;
    Engine::Ref<Engine::Label> _rewardCoinText;
};

} // namespace Game::UI
