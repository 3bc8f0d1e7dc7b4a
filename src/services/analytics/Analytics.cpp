/*
 * Turns gameplay, economy and ad happenings into named events and sends them through the installed
 * AnalyticsChannels, by the plain log, the typed log or the tracker; some happenings go to
 * several. Without channels the sends do nothing and stored values read as zero. A process-wide
 * context remembers the mode, level, stage and play time, so LevelStart and StageStart must run
 * before events that report them. Play time is added frame by frame by a detached loop and written
 * to storage at intervals.
 */
#include "services/analytics/Analytics.h"

#include "engine/async/Task.h"
#include "engine/async/Yield.h"
#include "engine/core/Time.h"
#include "kit/PlayerPrefsWrapper.h"

#include <cmath>
#include <fmt/format.h>

namespace Game {

namespace {

using Prefs = PlayerPrefsWrapper;

// Values that outlast a single call and are added to later events. The level is written by
// LevelStart alone, the stage by StageStart alone, and the mode by both. playTime is the running
// total in seconds, and sinceStored is the part gathered since the last write.
struct Context {
    std::string mode;
    int level = 0;
    int stage = 0;
    float playTime = 0;
    float sinceStored = 0;
    bool playTimeStarted = false;
};

// A new start of the engine ends the loops of earlier ones.
int& Generation() {
    static int generation = 0;
    return generation;
}

Context& State() {
    static Context context;
    return context;
}

std::shared_ptr<AnalyticsChannels>& Channels() {
    static std::shared_ptr<AnalyticsChannels> channels;
    return channels;
}

std::string Text(int value) { return std::to_string(value); }
// Gives the shortest text that reads back as the same float, so 0.1f becomes "0.1", where
// std::to_string would give "0.100000".
std::string Text(float value) { return fmt::format("{}", value); }

// Channels are checked on every send, so callers need no guard of their own and events raised
// before SetChannels are dropped, not queued.
void Send(std::string_view name, const EventParameters& parameters = {}) {
    if (Channels())
        Channels()->LogEvent(name, parameters);
}
void SendTyped(std::string_view name, const TypedParameters& parameters) {
    if (Channels())
        Channels()->LogTypedEvent(name, parameters);
}
void Track(std::string_view name, const EventParameters& parameters = {}) {
    if (Channels())
        Channels()->TrackEvent(name, parameters);
}
// Zero stands both for a value never stored and for missing channels, so a first increment gives
// 1.
int StoredInt(std::string_view key) { return Channels() ? Channels()->GetInt(key, 0) : 0; }

// Mode, level and play time come from the context, not from the caller, so the event describes the
// level last started. The play count is read from storage at the moment of sending.
void LevelStatus(std::string_view status, int levelTime) {
    const Context& c = State();
    Send("Level", {{"mode", c.mode},
                   {"level", Text(c.level)},
                   {"playtime", Text(c.playTime)},
                   {"levelTime", Text(levelTime)},
                   {"status", std::string(status)},
                   {"total_play_count", Text(StoredInt(Prefs::TotalPlayCountKey))}});
}

void StageStatus(std::string_view status, int levelTime, int stageTime) {
    const Context& c = State();
    Send("Stage", {{"mode", c.mode},
                   {"playtime", Text(c.playTime)},
                   {"level", Text(c.level)},
                   {"stage", Text(c.stage)},
                   {"levelTime", Text(levelTime)},
                   {"stageTime", Text(stageTime)},
                   {"status", std::string(status)}});
}

// Without a use type the key is left out altogether, whereas an empty use type is still sent as an
// empty text.
EventParameters PlayContext(std::optional<std::string_view> useType) {
    const Context& c = State();
    EventParameters parameters{{"mode", c.mode}, {"level", Text(c.level)}, {"stage", Text(c.stage)}};
    if (useType)
        parameters.emplace_back("useType", std::string(*useType));
    return parameters;
}

TypedParameters LevelAndMode(GameMode mode, int level) {
    return {{"level", std::int64_t{level}}, {"mode", std::string(Name(mode))}};
}

// Read anew for each impression, so an event carries the value in force when it is sent; without
// channels it is empty.
std::string AbKey() { return Channels() ? Channels()->RemoteValue("abkey") : std::string(); }

// Both branches send the same eight keys, so a failure without details has the same shape as one
// with them, with the text "null" in place of each missing value. An empty waterfall name is also
// sent as "null".
EventParameters AdErrorParameters(std::string_view adUnit, const std::optional<AdErrorInfo>& error) {
    const auto clean = Analytics::FormatMessageToCustomEvent;
    if (!error)
        return {{"adUnit", std::string(adUnit)},
                {"code", "null"},
                {"message", "null"},
                {"mediatedCode", "null"},
                {"mediatedMessage", "null"},
                {"loadFailureInfo", "null"},
                {"waterfallName", "null"},
                {"latencyMillis", "null"}};
    return {{"adUnit", std::string(adUnit)},
            {"code", Platform::Name(error->Code)},
            {"message", clean(error->Message)},
            {"mediatedCode", Text(error->MediatedNetworkErrorCode)},
            {"mediatedMessage", clean(error->MediatedNetworkErrorMessage)},
            {"loadFailureInfo", clean(error->AdLoadFailureInfo)},
            {"waterfallName", error->WaterfallName.empty() ? "null" : clean(error->WaterfallName)},
            {"latencyMillis", std::to_string(error->LatencyMillis)}};
}

void AdImpression(const AdInfo& ad) {
    SendTyped("ad_impression", {{"ad_platform", std::string("AppLovin")},
                                {"ad_source", ad.NetworkName},
                                {"ad_unit_name", ad.AdUnitIdentifier},
                                {"ad_format", ad.AdFormat},
                                {"value", ad.Revenue},
                                {"currency", std::string("USD")}});
}

// Revenue goes out twice in different forms: to the channels' revenue tracking with its ad type,
// and as a typed ad_impression event whose value stays a number.
void AdRevenue(AdRevenueType type, const AdInfo& ad) {
    if (Channels())
        Channels()->TrackAdRevenue(type, ad);
    AdImpression(ad);
}

// Separate from AdRevenue because it can run when an ad is displayed, before any revenue is
// reported.
void Attribute(AdRevenueType type, const AdInfo& ad) {
    if (Channels())
        Channels()->AttributeAd(type, ad);
}

void Named(std::string_view event, std::string_view logName) { Send(event, {{"name", std::string(logName)}}); }

} // namespace

void Analytics::SetChannels(std::shared_ptr<AnalyticsChannels> channels) { Channels() = std::move(channels); }

// The channels are left in place until SetChannels replaces them. The generation is kept outside
// the context because it must survive this clearing: a loop begun under 1 has to find 2, not a
// restarted count.
void Analytics::SubsystemRegistration() {
    State() = Context{};
    ++Generation();
}

// Under the default rounding mode, halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
// The result must fit an int.
int Analytics::RoundTime(float seconds) { return static_cast<int>(std::nearbyint(static_cast<double>(seconds))); }

// Replaces characters one for one, so the length stays the same: "No fill. Retry: 5" becomes
// "No_fill__Retry__5". Other characters, including commas and line breaks, pass unchanged.
std::string Analytics::FormatMessageToCustomEvent(std::string_view message) {
    std::string text(message);
    for (char& c : text)
        if (c == ' ' || c == '.' || c == ':' || c == ';')
            c = '_';
    return text;
}

void Analytics::StageStart(GameMode mode, int level, int stageIndex, float levelTime) {
    State().mode = Name(mode);
    // Combines level and one-based stage into one number: level 3 with index 2 gives 3 * 10 + 2 +
    // 1 = 33. Numbers stay distinct between levels for indexes 0 to 9; level 3 with index 9 gives
    // 40, and level 4 starts at 41. The typed event below sends the plain index instead.
    State().stage = level * 10 + stageIndex + 1;
    StageStatus("start", RoundTime(levelTime), 0);
    SendTyped("stage_start",
              {{"level", std::int64_t{level}}, {"stage", std::int64_t{stageIndex}}, {"mode", std::string(Name(mode))}});
}

// The plain event takes its stage number from the context set by StageStart, while the typed event
// uses the arguments, so both agree only when this follows the start of the same stage.
void Analytics::StageComplete(GameMode mode, int level, int stageIndex, float levelTime, float stageTime) {
    StageStatus("complete", RoundTime(levelTime), RoundTime(stageTime));
    SendTyped("stage_complete", {{"level", std::int64_t{level}},
                                 {"stage", std::int64_t{stageIndex}},
                                 {"mode", std::string(Name(mode))},
                                 {"time", std::int64_t{RoundTime(stageTime)}}});
}

// The context is set and the counters raised before anything is sent, because LevelStatus reads
// both; the first level ever started thus reports a total_play_count of 1.
void Analytics::LevelStart(GameMode mode, int level) {
    State().mode = Name(mode);
    State().level = level;
    if (Channels()) {
        Channels()->SetInt(Prefs::TotalPlayCountKey, StoredInt(Prefs::TotalPlayCountKey) + 1);
        // The total counts every mode, this second counter only GameMode::Level. The tracker
        // events for starting and completing a level keep to the same mode.
        if (mode == GameMode::Level)
            Channels()->SetInt(Prefs::TotalLevelPlayCountKey, StoredInt(Prefs::TotalLevelPlayCountKey) + 1);
    }
    LevelStatus("start", 0);
    SendTyped("level_start", LevelAndMode(mode, level));
    if (mode == GameMode::Level)
        Track("level_start", {{"value", Text(level)}});
}

void Analytics::LevelComplete(GameMode mode, int level, float levelTime) {
    LevelStatus("complete", RoundTime(levelTime));
    TypedParameters parameters = LevelAndMode(mode, level);
    // Only the typed completion event gets the whole-second time as a number; the plain one
    // carries it as text.
    parameters.emplace_back("time", std::int64_t{RoundTime(levelTime)});
    SendTyped("level_complete", parameters);
    if (mode == GameMode::Level)
        Track("level_complete", {{"value", Text(level)}});
}

// A retry is reported for both the level and the stage, but the play counters do not change here;
// they rise only in LevelStart.
void Analytics::LevelRetry(GameMode mode, int level, float levelTime, float stageTime) {
    LevelStatus("retry", RoundTime(levelTime));
    StageStatus("retry", RoundTime(levelTime), RoundTime(stageTime));
    SendTyped("level_restart", LevelAndMode(mode, level));
}

// The mode and level arguments are unnamed because they are not used: both events take them from
// the context. The same holds for timeouts and bombs.
void Analytics::LevelContinue(GameMode, int, float levelTime, float stageTime) {
    LevelStatus("continue", RoundTime(levelTime));
    StageStatus("continue", RoundTime(levelTime), RoundTime(stageTime));
}

void Analytics::LevelTimeout(GameMode, int, float levelTime, float stageTime) {
    LevelStatus("timeout", RoundTime(levelTime));
    StageStatus("timeout", RoundTime(levelTime), RoundTime(stageTime));
}

void Analytics::LevelBombExploded(GameMode, int, float levelTime) {
    LevelStatus("bomb", RoundTime(levelTime));
    // This call receives no stage time, so the stage event reports 0.
    StageStatus("bomb", RoundTime(levelTime), 0);
}

// The amount is passed as a positive number. The log event keeps it so, while the tracker gets the
// negated value to mark spending: 50 coins are sent as "50" and "-50".
void Analytics::UseCoin(int num, std::string_view reason) {
    Send("use_coin", {{"num", Text(num)}, {"reason", std::string(reason)}});
    Track("virtual_resource_transaction", {{"value", Text(-num)}, {"resource_type", "COINS"}});
}

void Analytics::GiveCoin(int num, std::string_view reason) {
    Send("give_coin", {{"num", Text(num)}, {"reason", std::string(reason)}});
}

// Spending and receiving gems share one event name and are told apart by the status value, unlike
// coins, which have an event for each direction.
void Analytics::UseGem(int num, std::string_view reason) {
    Send("gem_status", {{"status", "use"}, {"num", Text(num)}, {"reason", std::string(reason)}});
}

void Analytics::GiveGem(int num, std::string_view reason) {
    Send("gem_status", {{"status", "give"}, {"num", Text(num)}, {"reason", std::string(reason)}});
}

void Analytics::GiveReward(std::string_view rewardType, int amount, std::string_view reason) {
    Send("give_reward",
         {{"rewardType", std::string(rewardType)}, {"amount", Text(amount)}, {"reason", std::string(reason)}});
}

void Analytics::Purchase(std::string_view product, int playerLevel) {
    Send("purchase", {{"product", std::string(product)}, {"playerLevel", Text(playerLevel)}});
}

void Analytics::LostLife(std::string_view reason, int remainCount) {
    Send("lost_life", {{"reason", std::string(reason)}, {"remainCount", Text(remainCount)}});
}

void Analytics::FillLife(int playerLevel) { Send("fill_life", {{"playerLevel", Text(playerLevel)}}); }

void Analytics::AddRoom(int blockId) { Send("add_room", {{"blockId", Text(blockId)}}); }
void Analytics::AddRoomCount(int count) { Send("add_room_count", {{"count", Text(count)}}); }
void Analytics::ExpandProperty(int propertyId) { Send("expand_property", {{"propertyId", Text(propertyId)}}); }
void Analytics::ExpandPropertyCount(int count) { Send("expand_property_count", {{"count", Text(count)}}); }
void Analytics::Upgrade(int upgradeId) { Send("upgrade", {{"upgradeId", Text(upgradeId)}}); }
void Analytics::UpgradeCount(int count) { Send("upgrade_count", {{"count", Text(count)}}); }
void Analytics::UnlockHouse(int houseNum) { Send("unlock_house", {{"houseNum", Text(houseNum)}}); }

// Mode, level and stage come from the context, so hints, boosters and paint are credited to the
// stage last started. Of these, only the hint also reaches the tracker.
void Analytics::UseHint(std::optional<std::string_view> useType) {
    Send("use_hint", PlayContext(useType));
    Track("use_prop");
}
void Analytics::UseTimeBooster(std::optional<std::string_view> useType) {
    Send("use_time_booster", PlayContext(useType));
}
void Analytics::UsePaint(std::optional<std::string_view> useType) { Send("use_paint", PlayContext(useType)); }
void Analytics::BuyHint() { Send("buy_hint", PlayContext(std::nullopt)); }
void Analytics::BuyTimeBooster() { Send("buy_time_booster", PlayContext(std::nullopt)); }
void Analytics::BuyPaint() { Send("buy_paint", PlayContext(std::nullopt)); }
void Analytics::DailyBonusRewardFirstInSession() { Send("db_reward_first"); }

// These six events trace one rewarded show through AdManager::ShowReward. A rewarded close sends
// the flag event when the reward is granted, then the close event, then the receive event; an
// unrewarded close sends only the close event.
void Analytics::AdClickReward(std::string_view logName) { Named("ad_click_reward", logName); }
void Analytics::AdRequestReward(std::string_view logName) { Named("ad_request_reward", logName); }
void Analytics::AdReceiveRewardFlagSet(std::string_view logName) { Named("ad_receive_reward_flag", logName); }
void Analytics::AdCloseReward(std::string_view logName) { Named("ad_close_reward", logName); }
void Analytics::AdReceiveReward(std::string_view logName) { Named("ad_receive_reward", logName); }
void Analytics::AdTimeoutReward(std::string_view logName) { Named("ad_timeout_reward", logName); }

// Covers the display alone; revenue arrives separately through AdTrackingInterstitial, so neither
// call may stand in for the other.
void Analytics::AdInterDisplay(const AdInfo& ad) {
    Send("ad_impression_inter", {{"abkey", AbKey()}});
    Attribute(AdRevenueType::Interstitial, ad);
    SendTyped("ad_score", {{"value", std::int64_t{1}}});
}

void Analytics::AdRewardDisplay(const AdInfo& ad) {
    Send("ad_impression_reward", {{"Placement", ad.Placement}, {"abkey", AbKey()}});
    Attribute(AdRevenueType::Reward, ad);
    // Shares the ad_score name with interstitials but counts 1.5 to their 1, and is sent as a
    // floating-point value where theirs is an integer.
    SendTyped("ad_score", {{"value", 1.5}});
    Track("rewarded_ad_opportunity");
}

void Analytics::AdRewardLoadFailed(std::string_view adUnit, const std::optional<AdErrorInfo>& error) {
    Send("ad_load_failed_reward", AdErrorParameters(adUnit, error));
}

void Analytics::AdRewardDisplayFailed(std::string_view adUnit, const std::optional<AdErrorInfo>& error) {
    Send("ad_impression_failed_reward", AdErrorParameters(adUnit, error));
}

void Analytics::AdTrackingReward(const AdInfo& ad) { AdRevenue(AdRevenueType::Reward, ad); }
void Analytics::AdTrackingInterstitial(const AdInfo& ad) { AdRevenue(AdRevenueType::Interstitial, ad); }
// Interstitial and rewarded ads are attributed when displayed. AdManager receives no displayed
// event for banners, so their attribution goes out together with the revenue.
void Analytics::AdTrackingBanner(const AdInfo& ad) {
    Attribute(AdRevenueType::Banner, ad);
    AdRevenue(AdRevenueType::Banner, ad);
}

void Analytics::AppOpen() { Track("app_open"); }
void Analytics::ProductReview() { Track("product_review"); }
void Analytics::TutorialComplete() { Track("tutorial_complete"); }

namespace {

// Lives as long as the process: it counts scaled time, so a paused game adds nothing.
Engine::Task<> PlayTimeLoop(int generation) {
    for (;;) {
        co_await Engine::NextFrame();
        // Checked after the wait and before time is added, so a loop resumed after a restart ends
        // without touching the new context. Otherwise two loops would each add the same frame and
        // play time would run at double speed.
        if (generation != Generation())
            co_return;
        Analytics::AddPlayTime(Engine::Time::DeltaTime());
    }
}

} // namespace

// The flag keeps a second call from starting a second loop. StartPlayTime sets the same flag, so
// if it was called first, no loop starts here and the caller must feed AddPlayTime itself.
void Analytics::InitializePlayTime() {
    if (State().playTimeStarted)
        return;
    // The stored total has to be loaded before the loop adds its first frame, and AddPlayTime
    // ignores time until this has set the flag.
    StartPlayTime();
    PlayTimeLoop(Generation()).Forget();
}

void Analytics::StartPlayTime() {
    if (State().playTimeStarted)
        return;
    State().playTimeStarted = true;
    // Channels must be installed by now: without them the count begins at 0, and a later write
    // would replace the stored total with that shorter count.
    State().playTime = Channels() ? Channels()->GetFloat(Prefs::PlayTimeKey, 0) : 0;
}

void Analytics::AddPlayTime(float deltaTime) {
    Context& c = State();
    if (!c.playTimeStarted)
        return;
    c.playTime += deltaTime;
    c.sinceStored += deltaTime;
    // Storage is written about every five seconds instead of every frame. With 2-second steps the
    // counter goes 2, 4, 6, writes at 6 and restarts from 0, dropping the extra second from the
    // interval only; playTime keeps it all. Up to five seconds of play may be unsaved when the
    // process ends.
    if (c.sinceStored >= 5.0f) {
        c.sinceStored = 0;
        if (Channels())
            Channels()->SetFloat(Prefs::PlayTimeKey, c.playTime);
    }
}

} // namespace Game
