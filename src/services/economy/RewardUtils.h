#pragma once
// Applies reward lines to the records and saves each at once. Every line is reported as "give_reward" only.
// Misuse: a list is not atomic; an error stops it with the earlier lines applied and saved.
#include "services/economy/RewardItem.h"

#include <string_view>
#include <vector>

namespace Game::RewardUtils {

// Throws std::invalid_argument for an amount of 0 or less and std::out_of_range for Life or an unknown type.
void GiveReward(const RewardItem& rewardItem, std::string_view reason);
void GiveAndSaveRewards(const std::vector<RewardItem>& rewardItems, std::string_view reason);

} // namespace Game::RewardUtils
