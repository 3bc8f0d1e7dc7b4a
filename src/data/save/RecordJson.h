#pragma once
// JSON text of the save records: members named and ordered like the fields, vectors as {x, y, z}, floats in their
// shortest form, ticks as 64-bit integers. Reading keeps the default of every member the text lacks; a text that is
// not an object of the right shapes throws.
#include "data/save/records/AnalyticsData.h"
#include "data/save/records/CoinData.h"
#include "data/save/records/DailyBonusData.h"
#include "data/save/records/DailyChallengeData.h"
#include "data/save/records/GemData.h"
#include "data/save/records/GiftProgressData.h"
#include "data/save/records/LivesData.h"
#include "data/save/records/MyHouseData.h"
#include "data/save/records/PlayerData.h"
#include "data/save/records/SettingData.h"
#include "data/save/records/StepRewardData.h"
#include "data/save/records/TodoRewardData.h"

#include <string>
#include <string_view>

namespace Game::SaveData {

std::string ToJson(const PlayerData& record);
void FromJson(std::string_view json, PlayerData& record);
std::string ToJson(const CoinData& record);
void FromJson(std::string_view json, CoinData& record);
std::string ToJson(const GemData& record);
void FromJson(std::string_view json, GemData& record);
std::string ToJson(const LivesData& record);
void FromJson(std::string_view json, LivesData& record);
std::string ToJson(const DailyBonusData& record);
void FromJson(std::string_view json, DailyBonusData& record);
std::string ToJson(const DailyChallengeData& record);
void FromJson(std::string_view json, DailyChallengeData& record);
std::string ToJson(const GiftProgressData& record);
void FromJson(std::string_view json, GiftProgressData& record);
std::string ToJson(const StepRewardData& record);
void FromJson(std::string_view json, StepRewardData& record);
std::string ToJson(const TodoRewardData& record);
void FromJson(std::string_view json, TodoRewardData& record);
std::string ToJson(const SettingData& record);
void FromJson(std::string_view json, SettingData& record);
std::string ToJson(const AnalyticsData& record);
void FromJson(std::string_view json, AnalyticsData& record);
std::string ToJson(const MyHouseData& record);
void FromJson(std::string_view json, MyHouseData& record);

} // namespace Game::SaveData
