#pragma once
// ResultScreen<T>: what the two level result screens share. A claim flies the coins into the coin counter and only
// when the last one has landed sets Result and AcquiredCoin, so the flow saves coins the player has seen arrive.
// One claim per Show: every button is dead from the first claim on. When the gauge fills, the buttons go, the gift
// dialog opens once the gauge rests on its gift, and the gift's answer becomes the result (the level's coins plus
// 60, or twice that after an ad). The screen never writes save data. Hide clears Result.
// Misuse: reading AcquiredCoin before Result leaves None (it still holds the previous claim).
#include "data/singleton/SingletonComponent.h"
#include "engine/async/Task.h"
#include "engine/canvas/Label.h"
#include "engine/core/Ref.h"
#include "services/economy/DailyRules.h"
#include "ui/result/ResultProgression.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UISimpleDialog.h"

#include <glm/glm.hpp>
#include <optional>

namespace Game::UI {

// The parts both result screens have, built by ResultLayout.
struct ResultParts {
    Engine::Ref<UISimpleDialog> dialog;
    Engine::Ref<Engine::GameObject> buttonsRoot;
    Engine::Ref<UIAppButton> rewardButton;
    Engine::Ref<Engine::Label> rewardCoinText;
    Engine::Ref<ResultProgression> resultProgression;
};

template <typename T>
class ResultScreen : public SingletonComponent<T> {
public:
    enum class ResultType { None = 0, Close = 1, RewardWithoutGift = 2, Gift = 3, GiftReward = 4 };

    explicit ResultScreen(ResultParts parts) : _parts(std::move(parts)) {}

    void Hide();
    void Reset() { _result = ResultType::None; }
    ResultType Result() const { return _result; }
    void SetResult(ResultType result) { _result = result; }
    int AcquiredCoin() const { return _acquiredCoin; }
    void SetAcquiredCoin(int coin) { _acquiredCoin = coin; }

    void PlayCoinAnimation(ResultType resultType, glm::vec3 startPos);
    Engine::Task<> ShowGiftAsync(int clearBaseCoin);

protected:
    void Awake() override;
    // Steps shared by both Shows after the button texts: the latch, the gauge and the gift, the counter, the card.
    void ShowCommon(int coin, int clearBaseCoin, const std::optional<GiftProgressInfo>& giftProgressInfo);
    void BindClose(UIAppButton& button);
    int ClearBaseCoin() const { return _clearBaseCoin; }

private:
    static Engine::Task<> GiftFlow(Engine::Ref<T> self, int clearBaseCoin, Engine::CancellationToken token);
    void OnRewardClicked();

    ResultParts _parts;
    bool _bCoinAnimation = false;
    int _clearBaseCoin = 0;
    ResultType _result = ResultType::None;
    int _acquiredCoin = 0;
};

} // namespace Game::UI
