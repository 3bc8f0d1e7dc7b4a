#pragma once
// The savers of the twelve records, keyed by the records' class names.
#include "data/save/SaverBase.h"

namespace Game::SaveData {

class PlayerDataSaver : public SaverBase<PlayerDataSaver, PlayerData> {
public:
    static constexpr std::string_view Key = "PlayerData";
};

class CoinDataSaver : public SaverBase<CoinDataSaver, CoinData> {
public:
    static constexpr std::string_view Key = "CoinData";
};

class GemDataSaver : public SaverBase<GemDataSaver, GemData> {
public:
    static constexpr std::string_view Key = "GemData";
};

class LivesDataSaver : public SaverBase<LivesDataSaver, LivesData> {
public:
    static constexpr std::string_view Key = "LivesData";
};

class MyHouseDataSaver : public SaverBase<MyHouseDataSaver, MyHouseData> {
public:
    static constexpr std::string_view Key = "MyHouseData";
};

class DailyBonusDataSaver : public SaverBase<DailyBonusDataSaver, DailyBonusData> {
public:
    static constexpr std::string_view Key = "DailyBonusData";
};

class DailyChallengeDataSaver : public SaverBase<DailyChallengeDataSaver, DailyChallengeData> {
public:
    static constexpr std::string_view Key = "DailyChallengeData";
};

class GiftProgressDataSaver : public SaverBase<GiftProgressDataSaver, GiftProgressData> {
public:
    static constexpr std::string_view Key = "GiftProgressData";
};

class StepRewardDataSaver : public SaverBase<StepRewardDataSaver, StepRewardData> {
public:
    static constexpr std::string_view Key = "StepRewardData";
};

class TodoRewardDataSaver : public SaverBase<TodoRewardDataSaver, TodoRewardData> {
public:
    static constexpr std::string_view Key = "TodoRewardData";
};

class SettingDataSaver : public SaverBase<SettingDataSaver, SettingData> {
public:
    static constexpr std::string_view Key = "SettingData";
};

class AnalyticsDataSaver : public SaverBase<AnalyticsDataSaver, AnalyticsData> {
public:
    static constexpr std::string_view Key = "AnalyticsData";
};

// Forgets every saver and the record it holds, so the next read loads from the store as it is now. Whoever points
// the store somewhere else calls this too, or a saver goes on serving the record of the old one.
void ResetSavers();

// Resets every saver and the store at each start of the engine and installs the passphrase once the first
// scene is built, so no record can be read before it.
void RegisterStartHooks();

} // namespace Game::SaveData
