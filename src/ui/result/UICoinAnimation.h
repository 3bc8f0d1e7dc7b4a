#pragma once
// UICoinAnimation: flies a handful of coins from a point into a coin text and counts the text up as each lands.
// A claim of n coins flies min(effectNum, 30, n) coins whose values add up to the claim exactly; the text ends at
// the start count plus the claim, and onComplete runs once, after the last landing. A landing in the coin
// counter's own label moves the counter's balance along with it, so a second fly counts on from there.
// A claim of 0 or less does nothing at all, not even the callback. Several flies may run at once.
// Misuse: passing a curCoin other than what the text shows (the count jumps at the first landing).
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/lists/ObjectPool.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"
#include "ui/result/UICoinOneAnimation.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace Game::UI {

class UICoinAnimation : public SingletonComponent<UICoinAnimation> {
public:
    static constexpr const char* ScreenName = "UICoinAnimation";
    static constexpr int ScreenOrder = SortingOrder::Reward;
    // The most coins one claim puts in the air.
    static constexpr int MaxCoins = 30;

    struct Parts {
        Engine::Ref<Engine::GameObject> canvas;
    };
    static Parts Build(Engine::GameObject& screen);
    // One coin under the canvas, built inactive (UICoinAnimation.layout.cpp).
    static UICoinOneAnimation& BuildCoin(Engine::GameObject& canvas);

    explicit UICoinAnimation(const Parts& parts) : _canvas(parts.canvas) {}

    void PlayAnimation(int curCoin, int claimCoin, glm::vec3 startPoint, Engine::Label& endText,
                       std::function<void()> onComplete);
    void PlayAnimation(int curCoin, int claimCoin, int effectNum, glm::vec3 startPoint, glm::vec3 endPoint,
                       float startScale, float spreadDistanceMin, float spreadDistanceMax, Engine::Label& coinText,
                       std::function<void(int)> onSucked, std::function<void()> onComplete);
    void ForceCompleteClaimAnimation();

    // Flies a claim from the start point into the coin counter, counting on from what the counter shows. onComplete
    // runs after the last landing, or at once when there is nothing to fly (no counter or no fly in the scene, or a
    // claim of 0 or less), so a claim is always answered.
    static void FlyIntoCounter(int claimCoin, glm::vec3 startPoint, std::function<void()> onComplete);

    // Coins in the air, for the player and the tests.
    std::size_t FlyingCount() const { return _playingGemOneAnimationList.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Claim;
    void Land(UICoinOneAnimation& coin, int value, const std::shared_ptr<Claim>& claim);

    Engine::Ref<Engine::GameObject> _canvas;
    std::unique_ptr<Engine::ObjectPool<UICoinOneAnimation>> _effectPool;
    std::vector<Engine::Ref<UICoinOneAnimation>> _playingGemOneAnimationList;
};

} // namespace Game::UI
