#pragma once
// DebugOptions: the cheats and resets of the development build, as properties and parameterless actions. It keeps
// nothing: every property reads or writes another object at each access. Property edits change the records the
// savers hold in memory and reach the disk only when something saves them (the Save action, or the game itself).
// The five actions that wait (the two dialogs and the three unlocks that load the upgrade master) start a task of
// their own and return at once; nothing tracks them, so pressing one twice runs it twice.
// The home actions that look up rows (DeleteExpandHouse, AllPropToStorage) need the house masters, which the home
// load sets up; before that they log a warning and do nothing. A stored id without a master row is logged and kept.
// Misuse: calling any of it before the save store is set up (the first scene does that).
#include "data/localization/LocalizationManager.h"
#include "engine/async/Task.h"
#include "kit/integration/RemoteConfig.h"

#include <string>

namespace Game::Dev {

class DebugOptions {
public:
    // Restart loads this scene: the first one the game builds.
    explicit DebugOptions(std::string firstScene) : _firstScene(std::move(firstScene)) {}

    // Game: fields of the records, not saved.
    static int Level();
    static void SetLevel(int value);
    static int RetryCountInLevels();
    static void SetRetryCountInLevels(int value);
    static int GiftProgress();
    static void SetGiftProgress(int value);
    static int GiftProgressCompleteCount();
    static void SetGiftProgressCompleteCount(int value);
    static int Coin();
    static void SetCoin(int value);
    static int Gem();
    static void SetGem(int value);
    static int Hint();
    static void SetHint(int value);
    static int TimeBooster();
    static void SetTimeBooster(int value);
    static int Paint();
    static void SetPaint(int value);

    // General: the texts' language.
    static VerdiloxTeamQuil::SystemLanguage Language();
    static void SetLanguage(VerdiloxTeamQuil::SystemLanguage value);

    // AB: the remote key "abkey" read as the name or number of a key (abkey itself when it is neither), and the
    // level pattern, whose debug override shows once no switched-on preset lists it.
    static VerdiloxTeamQuil::Integration::RemoteConfig::Key AbKey();
    static std::string Lvptn();
    static void SetLvptn(std::string value);

    // General
    static void Reload();
    void Restart() const;
    static void Reset();
    static void Save();
    static void CrashReport();

    // Home
    static void ResetRoom();
    static void ShowDailyBonus();
    static void ShowReview();
    static void UnlockRooms();
    static void UnlockUpgrades();
    static void UnlockUpgradesInPlaced();
    static void UnlockProperty();
    static void UnlockHouse();
    static void DeleteExpandHouse();
    static void AllPropToStorage();

    // DailyChallenge
    static void Clear1Day();
    static void ResetDailyChallenge();

    // StepReward: not saved.
    static void ResetStepRewardFreeTime();
    static void ResetStepRewardStep();

    // Lives
    static void RecoveryLife();
    static void RemoveAllLives();
    static void AddLifeUnlimited10Min();
    static void ResetLifeUnlimited();

    // AD
    static void ShowReward();
    static void Max();
    static void NoAds();
    static void ResetNoAds();

    // The text the test crash report carries.
    static constexpr const char* CrashReportMessage = "Debug crash report: a test exception, nothing crashed";

private:
    static Engine::Task<> ShowReviewAsync();
    static Engine::Task<> UnlockRoomsAsync();
    static Engine::Task<> UnlockUpgradesAsync();
    static Engine::Task<> UnlockUpgradesInPlacedAsync();

    std::string _firstScene;
};

} // namespace Game::Dev
