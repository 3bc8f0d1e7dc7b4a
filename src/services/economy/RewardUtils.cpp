/*
 * Turns a reward line into a change of the player's saved data. GiveReward checks the amount,
 * reports the reward and then branches on its type: currencies go to their own savers, boosters
 * and the no-ads flag to the player record, and unlimited lives to LivesUtils. The list version
 * applies the same steps line by line.
 */
#include "services/economy/RewardUtils.h"

#include "data/save/Savers.h"
#include "services/ads/AdManager.h"
#include "services/analytics/Analytics.h"
#include "services/economy/LivesUtils.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Game {

using namespace SaveData;

std::string_view Name(RewardType type) {
    switch (type) {
    case RewardType::Coin:
        return "Coin";
    case RewardType::Gem:
        return "Gem";
    case RewardType::Hint:
        return "Hint";
    case RewardType::TimerBooster:
        return "TimerBooster";
    case RewardType::UnlimitedLife:
        return "UnlimitedLife";
    case RewardType::NoAds:
        return "NoAds";
    case RewardType::Life:
        return "Life";
    case RewardType::Paint:
        return "Paint";
    }
    // Reached only by a value outside the enumeration; TypeName relies on the empty result to
    // print the number instead.
    return {};
}

namespace {

std::string TypeName(RewardType type) {
    const std::string_view name = Name(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

// The member pointer selects which counter of the player record grows, so the three booster types
// share one add-and-save step.
void AddBooster(int PlayerData::* booster, int amount) {
    PlayerDataSaver::Instance().Data().*booster += amount;
    PlayerDataSaver::Instance().Save();
}

} // namespace

void RewardUtils::GiveReward(const RewardItem& item, std::string_view reason) {
    // Checked before the report, so a refused amount leaves neither an analytics event nor a
    // changed record.
    if (item.Amount <= 0)
        throw std::invalid_argument(fmt::format("Reward amount is 0 or less. type={}", TypeName(item.RewardType())));
    Analytics::GiveReward(TypeName(item.RewardType()), item.Amount, reason);
    switch (item.RewardType()) {
    case RewardType::Coin:
        CoinDataSaver::Instance().Data().Coin += item.Amount;
        CoinDataSaver::Instance().Save();
        return;
    case RewardType::Gem:
        GemDataSaver::Instance().Data().Gem += item.Amount;
        GemDataSaver::Instance().Save();
        return;
    case RewardType::Hint:
        return AddBooster(&PlayerData::HintNum, item.Amount);
    case RewardType::TimerBooster:
        return AddBooster(&PlayerData::TimeBoosterNum, item.Amount);
    case RewardType::Paint:
        return AddBooster(&PlayerData::PaintNum, item.Amount);
    case RewardType::UnlimitedLife:
        // The amount is in minutes: 60 adds one hour.
        return LivesUtils::AddUnlimitedTime(item.Amount);
    case RewardType::NoAds:
        // The amount plays no part here. The saved flag is what IAPManager later reads to decide
        // on restores and ownership.
        AdManager::Instance().NoAds();
        PlayerDataSaver::Instance().Data().NoAds = true;
        PlayerDataSaver::Instance().Save();
        return;
    case RewardType::Life:
        break;
    }
    throw std::out_of_range(
        fmt::format("rewardItem.RewardType {} is not a reward that can be given", TypeName(item.RewardType())));
}

// Lines are applied in list order; an empty list does nothing.
void RewardUtils::GiveAndSaveRewards(const std::vector<RewardItem>& items, std::string_view reason) {
    for (const RewardItem& item : items)
        GiveReward(item, reason);
}

} // namespace Game
