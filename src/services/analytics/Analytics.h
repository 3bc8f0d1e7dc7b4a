#pragma once
// Analytics: one call per business fact, turned into the events of every channel with the play context (mode,
// level, stage) that the custom events repeat. Parameters keep their order; numbers are decimal text, times are
// whole seconds with halves to even.
// Misuse: reporting from anywhere but the main thread.
#include "data/GameMode.h"
#include "services/analytics/AnalyticsChannels.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Game {

class Analytics {
public:
    // nullptr drops every event.
    static void SetChannels(std::shared_ptr<AnalyticsChannels> channels);
    // Start hook: the context starts empty.
    static void SubsystemRegistration();

    static void StageStart(GameMode mode, int level, int stageIndex, float levelTime);
    static void StageComplete(GameMode mode, int level, int stageIndex, float levelTime, float stageTime);
    static void LevelStart(GameMode mode, int level);
    static void LevelComplete(GameMode mode, int level, float levelTime);
    static void LevelRetry(GameMode mode, int level, float levelTime, float stageTime);
    static void LevelContinue(GameMode mode, int level, float levelTime, float stageTime);
    static void LevelTimeout(GameMode mode, int level, float levelTime, float stageTime);
    static void LevelBombExploded(GameMode mode, int level, float levelTime);

    static void UseCoin(int num, std::string_view reason);
    static void GiveCoin(int num, std::string_view reason);
    static void UseGem(int num, std::string_view reason);
    static void GiveGem(int num, std::string_view reason);
    static void GiveReward(std::string_view rewardType, int amount, std::string_view reason);
    static void Purchase(std::string_view product, int playerLevel);
    static void LostLife(std::string_view reason, int remainCount);
    static void FillLife(int playerLevel);
    static void AddRoom(int blockId);
    static void AddRoomCount(int count);
    static void ExpandProperty(int propertyId);
    static void ExpandPropertyCount(int count);
    static void Upgrade(int upgradeId);
    static void UpgradeCount(int count);
    static void UnlockHouse(int houseNum);

    static void UseHint(std::optional<std::string_view> useType);
    static void UseTimeBooster(std::optional<std::string_view> useType);
    static void UsePaint(std::optional<std::string_view> useType);
    static void BuyHint();
    static void BuyTimeBooster();
    static void BuyPaint();
    static void DailyBonusRewardFirstInSession();

    static void AdClickReward(std::string_view logName);
    static void AdRequestReward(std::string_view logName);
    static void AdReceiveRewardFlagSet(std::string_view logName);
    static void AdCloseReward(std::string_view logName);
    static void AdReceiveReward(std::string_view logName);
    static void AdTimeoutReward(std::string_view logName);
    static void AdInterDisplay(const AdInfo& ad);
    static void AdRewardDisplay(const AdInfo& ad);
    static void AdRewardLoadFailed(std::string_view adUnit, const std::optional<AdErrorInfo>& error);
    static void AdRewardDisplayFailed(std::string_view adUnit, const std::optional<AdErrorInfo>& error);
    static void AdTrackingReward(const AdInfo& ad);
    static void AdTrackingInterstitial(const AdInfo& ad);
    static void AdTrackingBanner(const AdInfo& ad);

    static void AppOpen();
    static void ProductReview();
    static void TutorialComplete();

    // Blanks, dots, colons and semicolons become underscores.
    static std::string FormatMessageToCustomEvent(std::string_view message);
    // Seconds to whole seconds, halves to even.
    static int RoundTime(float seconds);
    // After the first scene: loads the stored play time and counts every frame from then on.
    static void InitializePlayTime();
    // Loads the stored play time without the frame loop; from then on AddPlayTime counts.
    static void StartPlayTime();
    // Adds a frame's scaled time and stores the total every 5 s; called once per frame.
    static void AddPlayTime(float deltaTime);
};

} // namespace Game
