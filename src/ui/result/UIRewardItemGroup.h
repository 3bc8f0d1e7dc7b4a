#pragma once
// UIRewardItemGroup: the reward animation's icons, one per kind of reward. A kind without an icon is warned about
// and yields none, so the other rewards still show.
#include "engine/canvas/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "services/economy/RewardItem.h"
#include "ui/result/UIRewardItem.h"

#include <vector>

namespace Game::UI {

class UIRewardItemGroup : public Engine::Component {
public:
    class Info {
    public:
        Info(Game::RewardType rewardType, UIRewardItem& item) : _rewardType(rewardType), _uiRewardItem(&item) {}
        Game::RewardType RewardType() const { return _rewardType; }
        UIRewardItem* RewardItem() const { return _uiRewardItem.Get(); }

    private:
        Game::RewardType _rewardType;
        Engine::Ref<UIRewardItem> _uiRewardItem;
    };

    explicit UIRewardItemGroup(std::vector<Info> itemList) : _itemList(std::move(itemList)) {}

    UIRewardItem* GetUIRewardAnimationItem(Game::RewardType rewardType) const;
    std::vector<UIRewardItem*> GetAllRewardItemList() const;

    Engine::RectTransform& RectTransform() const;
    bool Active() const;
    void SetActive(bool active);

private:
    std::vector<Info> _itemList;
};

} // namespace Game::UI
