#pragma once
// UIResultGift: the gift dialog the result screens open when the gift gauge fills. The player takes the gift plainly
// or doubled after a rewarded ad; the coins fly into the counter first, and Result is set only once they have
// landed. One claim per Show. Hide closes the card and keeps Result; the next Show clears it.
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/Label.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UIRewardButton.h"
#include "ui/widgets/UISimpleDialog.h"

#include <glm/glm.hpp>

namespace Game::UI {

class UIResultGift : public SingletonComponent<UIResultGift> {
public:
    static constexpr const char* ScreenName = "UIResultGift";
    // Over the result screen that opens it.
    static constexpr int ScreenOrder = SortingOrder::Dialog + 2;

    enum class ResultType { None = 0, Reward = 1, Claim = 2 };

    struct Parts {
        Engine::Ref<UISimpleDialog> dialog;
        Engine::Ref<UIAppButton> claimButton;
        Engine::Ref<UIRewardButton> rewardButton;
        Engine::Ref<Engine::Label> coinText;
        Engine::Ref<Engine::Label> claimCoinText;
        Engine::Ref<Engine::Label> rewardCoinText;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIResultGift(Parts parts) : _parts(std::move(parts)) {}

    void Show(int baseGiftRewardCoin, int rewardGiftRewardCoin);
    void Hide();
    ResultType Result() const { return _result; }

protected:
    void Awake() override;

private:
    void OnRewardClicked();
    void PlayCoinAnimation(ResultType resultType, glm::vec3 startPos);

    Parts _parts;
    int _baseGiftRewardCoin = 0;
    int _rewardGiftRewardCoin = 0;
    bool _bCoinAnimation = false;
    ResultType _result = ResultType::None;
};

} // namespace Game::UI
