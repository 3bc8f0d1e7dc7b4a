#pragma once
// One reward line: what kind and how much. The unit follows the kind: coins, gems, boosters, minutes of unlimited
// lives, 1 for no-ads, lives for Life (shown only; RewardUtils refuses it).
#include <string_view>

namespace Game {

enum class RewardType : int {
    Coin = 0,
    Gem = 1,
    Hint = 2,
    TimerBooster = 3,
    UnlimitedLife = 4,
    NoAds = 5,
    Life = 6,
    Paint = 7
};

std::string_view Name(RewardType type);

class RewardItem {
public:
    RewardItem(Game::RewardType rewardType, int amount) : Amount(amount), _rewardType(rewardType) {}
    int Amount;
    Game::RewardType RewardType() const { return _rewardType; }

private:
    Game::RewardType _rewardType;
};

} // namespace Game
