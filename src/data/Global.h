#pragma once
// The economy's constants: costs, rewards, unlock levels and starting values that every rule reads by name.
#include "data/save/records/MyHouseData.h"

#include <array>

namespace Game::Global {

inline constexpr float MaxWidth = 11.0f;
inline constexpr bool NoDoorMode = false;
inline constexpr int ResultCoinRewardFactor = 3;
inline constexpr int ResultGiftCoin = 60;
inline constexpr int ResultGiftRewardFactor = 2;
inline constexpr int PropertyUnlockLevel = 10;
inline constexpr int DailyChallengeUnlockLevel = 11;
inline constexpr int AllowNotificationCoin = 30;
inline constexpr int AllowNotificationUnlockLevel = 11;
inline constexpr int MaxHouse = 5;
inline constexpr int UnlockHouseCoin = 600;
inline constexpr int ContinueCost = 900;
inline constexpr int ContinueAddTime = 60;
inline constexpr int ExtendBombTime = 60;
inline constexpr int InitialGem = 1000;
// Month-gauge chests at 7, 14 and 21 completed days and at every day of the month.
inline constexpr std::array<int, 4> DailyChallengeChestCoin = {30, 50, 50, 100};
inline constexpr std::array<int, 1> InitialUnlockBlockIDs = {1};
inline constexpr std::array<int, 5> InitialUnlockPropertyIds = {1, 101, 201, 301, 401};
inline const std::array<SaveData::MyHouseBlockData, 1> InitialBlockDataList = {
    SaveData::MyHouseBlockData{.BlockId = 1, .I = 4, .J = 0}};

namespace DailyBonus {
// The player level from which a due bonus is shown.
inline constexpr int UnlockLevel = 3;
inline constexpr int DailyBonusCoinMin = 25;
inline constexpr int DailyBonusCoinMax = 35;
inline constexpr int DailyBonusRewardFactor = 3;
// Local hour at which a new bonus day starts.
inline constexpr int DailyBonusCutoffHour = 17;
} // namespace DailyBonus

namespace StepReward {
inline constexpr int UnlockLevel = 3;
inline constexpr int FreeCoin = 5;
inline constexpr int CutoffHour = 0;
inline constexpr int FreeIntervalHour = 1;
inline constexpr int MaxStep = 4;
inline constexpr std::array<int, 4> GetCoin = {15, 25, 50, 100};
} // namespace StepReward

namespace Booster {
inline constexpr int CostHint = 900;
inline constexpr int CostTimeBooster = 900;
inline constexpr int CostPaint = 900;
inline constexpr int AddCountHint = 3;
inline constexpr int AddCountTimeBooster = 3;
inline constexpr int AddCountPaint = 3;
inline constexpr int AddTimeTimeBooster = 20;
inline constexpr int InitialNum = 1;
inline constexpr float HintAnimationStartTime = 30.0f;
} // namespace Booster

namespace Lives {
inline constexpr int FullLivesCount = 5;
inline constexpr int RefillLifeSpan = 1800;
inline constexpr int RefillCost = 900;
// The reason of the gems spent on a refill.
inline constexpr const char* RefillReason = "liferefill";
} // namespace Lives

} // namespace Game::Global
