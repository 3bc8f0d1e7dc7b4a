#pragma once
// UIDailyChallengeChest: the month gauge's chest over the calendar. Show offers the coins of a chest mark, in the
// chest to open or, without one, ready to take. The coins fly into the counter first; Result is Claim and RewardCoin
// is set once they have landed, once per Show. There is no close: the dialog ends with its claim. The chest's
// animator states alone show the open and claim buttons. It writes no save data; the flow pays RewardCoin.
// Misuse: showing it under the coin counter's order (the coins would land behind the card).
#include "data/singleton/SingletonComponent.h"
#include "engine/async/Task.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/animation/Animator.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UISimpleDialog.h"

#include <glm/glm.hpp>

namespace Game::UI {

class UIDailyChallengeChest : public SingletonComponent<UIDailyChallengeChest> {
public:
    static constexpr const char* ScreenName = "UIDailyChallengeChest";
    // Over the calendar that opens it.
    static constexpr int ScreenOrder = SortingOrder::Dialog + 2;

    enum class ResultType { None = 0, Claim = 1 };

    struct Parts {
        Engine::Ref<UISimpleDialog> dialog;
        Engine::Ref<UIAppButton> openButton;
        Engine::Ref<UIAppButton> claimButton;
        Engine::Ref<Engine::Animator> chestAnimator;
        Engine::Ref<Engine::Label> chestCoinText;
        Engine::Ref<Engine::Label> claimCoinText;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIDailyChallengeChest(Parts parts) : _parts(std::move(parts)) {}

    // withChest false: the coins come without a chest to open.
    void Show(int oldCoin, int getCoin, bool withChest);
    // Closes the card and clears Result.
    void Hide();
    Engine::Task<> OpenChest();
    void PlayCoinAnimation(glm::vec3 startPos);

    ResultType Result() const { return _result; }
    int RewardCoin() const { return _rewardCoin; }
    bool IsShow() const { return _parts.dialog->IsShow(); }

protected:
    void Awake() override;

private:
    Engine::Task<> OfferWithoutChest();

    Parts _parts;
    bool _bCoinAnimation = false;
    int _getCoin = 0;
    ResultType _result = ResultType::None;
    int _rewardCoin = 0;
};

} // namespace Game::UI
