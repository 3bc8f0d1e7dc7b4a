#pragma once
// UIRewardItem: the icon of one kind of reward in the reward animation: the amount ("1500" for coins and gems,
// "x3" for the rest, nothing for one) or, for unlimited lives, the time ("1h30m"). PlayAppear pops it out to a
// point; PlayAbsorptionAsync flies it into its counter and ends, with the icon hidden, once it has arrived.
#include "engine/async/Task.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "services/economy/RewardItem.h"

#include <glm/glm.hpp>
#include <optional>
#include <string>

namespace Game::UI {

class UIRewardItem : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::GameObject> count;
        Engine::Ref<Engine::GameObject> doubled;
        Engine::Ref<Engine::GameObject> unlimited;
        Engine::Ref<Engine::Label> countText;
        Engine::Ref<Engine::Label> doubleText;
        Engine::Ref<Engine::Label> unlimitedText;
    };
    explicit UIRewardItem(Parts parts) : _parts(std::move(parts)) {}

    void Setup(const Game::RewardItem& rewardItem);
    void PlayAppear(glm::vec3 pos, float duration);
    Engine::Task<> PlayAbsorptionAsync(glm::vec3 pos, float duration, float delay);
    Engine::Task<> PlayAbsorptionDefaultAsync(glm::vec3 pos, float duration, float delay) {
        return PlayAbsorptionAsync(pos, duration, delay);
    }

    // Minutes as "45m", "1h" or "1h30m".
    static std::string FormatTime(int minutes);

    std::optional<Game::RewardType> RewardType() const;
    Engine::RectTransform& RectTransform();
    bool Active() const;
    void SetActive(bool active);

private:
    Parts _parts;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    std::optional<Game::RewardItem> _rewardItem;
};

} // namespace Game::UI
