/*
 * Holds the list of kind and icon pairs given at construction and searches it linearly; showing or
 * hiding the group acts on its own object, not on the single icons.
 */
#include "ui/result/UIRewardItemGroup.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace Game::UI {

// The first match wins, so a second entry of the same kind would not be found here. Callers must
// check for null.
UIRewardItem* UIRewardItemGroup::GetUIRewardAnimationItem(Game::RewardType rewardType) const {
    for (const Info& info : _itemList)
        if (info.RewardType() == rewardType)
            return info.RewardItem();
    Engine::Log::Warning(fmt::format("UIRewardItem is not found. RewardType={}", Game::Name(rewardType)));
    return nullptr;
}

// Builds a new vector on each call, in list order; the pointers do not own the icons.
std::vector<UIRewardItem*> UIRewardItemGroup::GetAllRewardItemList() const {
    std::vector<UIRewardItem*> items;
    items.reserve(_itemList.size());
    for (const Info& info : _itemList)
        items.push_back(info.RewardItem());
    return items;
}

Engine::RectTransform& UIRewardItemGroup::RectTransform() const {
    return *GameObject().GetComponent<Engine::RectTransform>();
}

bool UIRewardItemGroup::Active() const { return GameObject().ActiveSelf(); }

void UIRewardItemGroup::SetActive(bool active) { GameObject().SetActive(active); }

} // namespace Game::UI
