/*
 * Puts the developer's edits and resets straight into the live game state. The record properties
 * go through the reference a saver's Data() hands out, so a setter and the next getter meet in the
 * same object with no copy kept here. The resets take one of two ways: some delete a whole record
 * through its saver, others change single fields in place. Lives, the daily challenge and ads
 * mostly go through the game's own helpers instead. Of the field edits, only ResetLifeUnlimited
 * saves its record itself; the record properties and the step reward resets leave that to a later
 * save.
 */
#include "debug/panel/DebugOptions.h"

#include "data/save/Savers.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "kit/integration/SDKProvider.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "services/ads/AdManager.h"
#include "services/economy/DailyRules.h"
#include "services/economy/LivesUtils.h"

#include <stdexcept>

namespace Game::Dev {
namespace {

using namespace SaveData;
using VerdiloxTeamQuil::LocalizationManager;
using VerdiloxTeamQuil::SystemLanguage;
using VerdiloxTeamQuil::Integration::ByteBrewSDKProvider;
using VerdiloxTeamQuil::Integration::SDKProvider;
using Key = VerdiloxTeamQuil::Integration::RemoteConfig::Key;

// These three must return references: the setters below assign through them, and with a copy the
// edit would be lost at the end of the statement.
PlayerData& Player() { return PlayerDataSaver::Instance().Data(); }
GiftProgressData& Gift() { return GiftProgressDataSaver::Instance().Data(); }
StepRewardData& StepReward() { return StepRewardDataSaver::Instance().Data(); }

// A key named by its enumerator's name or its number; none for anything else.
std::optional<Key> ParseKey(const std::string& text) {
    // Names are tried before numbers, so a text equal to an enumerator's name wins. The casts rely
    // on the keys being numbered from 0 without gaps up to RemoteConfigKeyCount.
    for (int index = 0; index < ByteBrewSDKProvider::RemoteConfigKeyCount; ++index)
        if (text == ByteBrewSDKProvider::KeyName(static_cast<Key>(index)))
            return static_cast<Key>(index);
    // The range is checked before the cast, so a number outside it never becomes a Key: "0" gives
    // the first key, while "-1" and the count itself give none.
    const std::optional<int> number = ByteBrewSDKProvider::ParseInt(text);
    if (number && *number >= 0 && *number < ByteBrewSDKProvider::RemoteConfigKeyCount)
        return static_cast<Key>(*number);
    return std::nullopt;
}

} // namespace

// The setters from here to SetPaint store the number as it comes, with no clamping, so a negative
// or huge value reaches the record unchanged.
int DebugOptions::Level() { return Player().Level; }
void DebugOptions::SetLevel(int value) { Player().Level = value; }
int DebugOptions::RetryCountInLevels() { return Player().RetryCountInLevel; }
void DebugOptions::SetRetryCountInLevels(int value) { Player().RetryCountInLevel = value; }
int DebugOptions::GiftProgress() { return Gift().Progress; }
void DebugOptions::SetGiftProgress(int value) { Gift().Progress = value; }
int DebugOptions::GiftProgressCompleteCount() { return Gift().CompleteCount; }
void DebugOptions::SetGiftProgressCompleteCount(int value) { Gift().CompleteCount = value; }
// Coins and gems each have a record and saver of their own, while hints, time boosters and paint
// are fields of the player record and are written together with the level.
int DebugOptions::Coin() { return CoinDataSaver::Instance().Data().Coin; }
void DebugOptions::SetCoin(int value) { CoinDataSaver::Instance().Data().Coin = value; }
int DebugOptions::Gem() { return GemDataSaver::Instance().Data().Gem; }
void DebugOptions::SetGem(int value) { GemDataSaver::Instance().Data().Gem = value; }
int DebugOptions::Hint() { return Player().HintNum; }
void DebugOptions::SetHint(int value) { Player().HintNum = value; }
int DebugOptions::TimeBooster() { return Player().TimeBoosterNum; }
void DebugOptions::SetTimeBooster(int value) { Player().TimeBoosterNum = value; }
int DebugOptions::Paint() { return Player().PaintNum; }
void DebugOptions::SetPaint(int value) { Player().PaintNum = value; }

SystemLanguage DebugOptions::Language() { return LocalizationManager::Instance().GetDebugLanguage(); }
void DebugOptions::SetLanguage(SystemLanguage value) { LocalizationManager::Instance().SetDebugLanguage(value); }

// A remote value of "lvptn" gives Key::lvptn; a text that names no key, or a number out of range,
// falls back to Key::abkey.
Key DebugOptions::AbKey() {
    return ParseKey(SDKProvider::Instance().ByteBrew().GetRemoteValue(Key::abkey)).value_or(Key::abkey);
}
std::string DebugOptions::Lvptn() { return SDKProvider::Instance().ByteBrew().GetRemoteValue(Key::lvptn); }
void DebugOptions::SetLvptn(std::string value) {
    SDKProvider::Instance().ByteBrew().SetRemoteDebugValue(Key::lvptn, std::move(value));
}

void DebugOptions::Reload() { Engine::SceneManager::Load(Engine::SceneManager::Active().Name()); }

// Not static, unlike the other actions, because the scene to load is held by the object.
void DebugOptions::Restart() const { Engine::SceneManager::Load(_firstScene); }

// Everything the player has: the preferences, every record, and whatever else lies in the save folder. The running
// scene keeps what it shows until Reload or Restart.
void DebugOptions::Reset() {
    Platform::Preferences::DeleteAll();
    Platform::Preferences::Save();
    PlayerDataSaver::Instance().Delete();
    SettingDataSaver::Instance().Delete();
    MyHouseDataSaver::Instance().Delete();
    CoinDataSaver::Instance().Delete();
    GemDataSaver::Instance().Delete();
    GiftProgressDataSaver::Instance().Delete();
    DailyBonusDataSaver::Instance().Delete();
    TodoRewardDataSaver::Instance().Delete();
    DailyChallengeDataSaver::Instance().Delete();
    StepRewardDataSaver::Instance().Delete();
    LivesDataSaver::Instance().Delete();
    // Written out from Game on, since the using-directive above brings in a second SaveData: the
    // bare name could mean the namespace or the SaveData inside it.
    Game::SaveData::SaveData::DeleteAll();
}

// The records the properties edit, but the gift gauge, lives and the daily records, which their own rules save.
void DebugOptions::Save() {
    PlayerDataSaver::Instance().Save();
    CoinDataSaver::Instance().Save();
    GemDataSaver::Instance().Save();
    SettingDataSaver::Instance().Save();
    MyHouseDataSaver::Instance().Save();
    StepRewardDataSaver::Instance().Save();
}

// One report for the crash service, through the same log an uncaught error goes to; nothing is thrown.
void DebugOptions::CrashReport() {
    // The exception object only carries the text: the log and the crash event both take it from
    // here. The type name in the event is a literal, so it has to be changed by hand along with
    // the class.
    const std::runtime_error error(CrashReportMessage);
    Engine::Log::Exception(error);
    Platform::Services::Crash().LogEvent("exception", {{.Name = "type", .Value = std::string("std::runtime_error")},
                                                       {.Name = "message", .Value = std::string(error.what())}});
}

// Rooms, upgrades, prop positions and extensions share this one record, so all of them go, not the
// rooms alone.
void DebugOptions::ResetRoom() { MyHouseDataSaver::Instance().Delete(); }

// Completes the day after the number already done: with 4 completed days it completes day 5. This
// counts on the days being completed in order from 1.
void DebugOptions::Clear1Day() {
    DailyChallengeUtils::CompleteDay(static_cast<int>(DailyChallengeUtils::GetCompletedDays().size()) + 1);
}

void DebugOptions::ResetDailyChallenge() { DailyChallengeDataSaver::Instance().Delete(); }

void DebugOptions::ResetStepRewardFreeTime() { StepReward().LastReceivedFreeTicks = 0; }

void DebugOptions::ResetStepRewardStep() {
    StepReward().LastReceivedStepTicks = 0;
    StepReward().LastStep = 1;
}

void DebugOptions::RecoveryLife() { LivesUtils::Fill(); }

void DebugOptions::RemoveAllLives() {
    // Read once before the loop, because the count shrinks as lives are taken. With 5 lives, a
    // bound read afresh at each pass would end the loop after 3.
    const int lives = LivesUtils::GetLivesInfo().Lives();
    for (int k = 0; k < lives; ++k)
        LivesUtils::Decrement();
}

void DebugOptions::AddLifeUnlimited10Min() { LivesUtils::AddUnlimitedTime(10); }

// Ends the unlimited time by moving its end to now. The record is saved here because the Save
// action leaves lives out.
void DebugOptions::ResetLifeUnlimited() {
    LivesDataSaver::Instance().Data().UnlimitedLifeEndTimeTicks = Engine::Clock::Current().UtcNow();
    LivesDataSaver::Instance().Save();
}

// Straight through the ad provider, past the game's ad rules; nothing is granted.
void DebugOptions::ShowReward() { SDKProvider::Instance().Max().ShowReward("debug", nullptr, nullptr, nullptr); }

void DebugOptions::Max() { SDKProvider::Instance().Max().ShowMediationDebugger(); }

// Goes through the ad manager, whereas ResetNoAds touches only the flag in the player record.
void DebugOptions::NoAds() { AdManager::Instance().NoAds(); }

// The ad facade and provider keep their own switches until the next start.
void DebugOptions::ResetNoAds() { Player().NoAds = false; }

} // namespace Game::Dev
