#pragma once
// UIRewardAnimation: shows rewards that are being granted: the icons pop out of a point into up to nine slots, wait
// a second, and fly one after another into their counters; Play ends once the last has arrived and the overlay is
// hidden (about 1 s + 0.2 s per kind beyond the first + 0.5 s). Rewards of one kind show as one icon with their
// sum; the caller's items are left as they were, so granting them after the show pays each once. Kinds without an
// icon are warned about and left out. It grants nothing itself.
// Misuse: a second Play while one runs (both share the merged list).
#include "data/singleton/SingletonComponent.h"
#include "engine/async/Task.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Ref.h"
#include "services/economy/RewardItem.h"
#include "ui/SortingOrder.h"
#include "ui/result/UIRewardItemGroup.h"

#include <array>
#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace Game::UI {

class UIRewardAnimation : public SingletonComponent<UIRewardAnimation> {
public:
    static constexpr const char* ScreenName = "UIRewardAnimation";
    static constexpr int ScreenOrder = SortingOrder::Reward;
    static constexpr int SlotCount = 9;

    struct Parts {
        Engine::Ref<Engine::GameObject> canvas;
        Engine::Ref<UIRewardItemGroup> rewardItemGroup;
        Engine::Ref<Engine::RectTransform> appearPosition;
        std::array<Engine::Ref<Engine::RectTransform>, SlotCount> appearPositions;
        Engine::Ref<Engine::RectTransform> defaultAbsorbentPosition;
        Engine::Ref<Engine::RectTransform> coinAbsorbentPosition;
        Engine::Ref<Engine::RectTransform> gemAbsorbentPosition;
        Engine::Ref<Engine::RectTransform> hintAbsorbentPosition;
        Engine::Ref<Engine::RectTransform> timerAbsorbentPosition;
        Engine::Ref<Engine::RectTransform> livesAbsorbentPosition;
        Engine::Ref<Engine::RectTransform> paintAbsorbentPosition;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIRewardAnimation(Parts parts) : _parts(std::move(parts)) {}

    Engine::Task<> Play(const std::vector<Game::RewardItem>& rewardItems, glm::vec3 center);
    void Hide();

    // The slots n kinds of reward take, in order; none for 0 or more than nine.
    static std::span<const int> Slots(std::size_t n);

protected:
    void Awake() override;

private:
    static Engine::Task<> PlayAsync(Engine::Ref<UIRewardAnimation> self, glm::vec3 center,
                                    Engine::CancellationToken token);
    void Merge(const std::vector<Game::RewardItem>& rewardItems);
    void Appear(glm::vec3 center);
    Engine::Task<> Absorb();
    Engine::RectTransform& Target(Game::RewardType type) const;

    Parts _parts;
    std::vector<Game::RewardItem> _rewardItems;
};

} // namespace Game::UI
