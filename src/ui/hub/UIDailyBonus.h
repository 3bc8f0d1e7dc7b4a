#pragma once
// UIDailyBonus: the chest of the daily bonus. Show draws a bonus of 25 to 35 coins; the player opens the chest, then
// takes the bonus or, after a rewarded ad, three times it. The coins fly into the counter first; Result and
// RewardCoin are set only once they have landed, and from the start of that claim every button is dead until the
// next Show. There is no close: the dialog ends with a claim. The chest's animator states alone show the open,
// claim and reward buttons. It writes no save data; the flow pays RewardCoin.
// Misuse: reading RewardCoin before Result leaves None (it still holds the last show's claim).
#include "data/singleton/SingletonComponent.h"
#include "engine/async/Task.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/animation/Animator.h"
#include "engine/core/Ref.h"
#include "ui/CardFit.h"
#include "ui/SortingOrder.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UIRewardButton.h"
#include "ui/widgets/UISimpleDialog.h"

#include <glm/glm.hpp>

namespace Game::UI {

class UIDailyBonus : public SingletonComponent<UIDailyBonus> {
public:
    static constexpr const char* ScreenName = "UIDailyBonus";
    static constexpr int ScreenOrder = SortingOrder::Dialog;

    enum class ResultType { None = 0, Reward = 1, Claim = 2 };

    struct Parts {
        Engine::Ref<UISimpleDialog> dialog;
        Engine::Ref<UIAppButton> openButton;
        Engine::Ref<UIAppButton> claimButton;
        Engine::Ref<UIRewardButton> rewardButton;
        Engine::Ref<Engine::Animator> chestAnimator;
        Engine::Ref<Engine::Label> chestCoinText;
        Engine::Ref<Engine::Label> claimCoinText;
        Engine::Ref<Engine::Label> rewardCoinText;
        // The card is as tall as its step: the chest and the open button, then the offer over the claim.
        CardFit card;
        float closedFloor = 0;
        float openFloor = 0;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIDailyBonus(Parts parts) : _parts(std::move(parts)) {}

    // coin: the balance the counter shows meanwhile.
    void Show(int coin);
    // Closes the card and clears Result.
    void Hide();
    Engine::Task<> OpenChest();
    void PlayCoinAnimation(ResultType resultType, glm::vec3 startPos);

    ResultType Result() const { return _result; }
    void SetResult(ResultType result) { _result = result; }
    int RewardCoin() const { return _rewardCoin; }
    void SetRewardCoin(int coin) { _rewardCoin = coin; }
    bool IsShow() const { return _parts.dialog->IsShow(); }

protected:
    void Awake() override;

private:
    void OnRewardClicked();

    Parts _parts;
    int _baseBonusRewardCoin = 0;
    int _rewardbonusRewardCoin = 0;
    bool _bClickRewardFirstInSession = false;
    bool _bCoinAnimation = false;
    ResultType _result = ResultType::None;
    int _rewardCoin = 0;
};

} // namespace Game::UI
