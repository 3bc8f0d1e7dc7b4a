/*
 * Maps the save records to JSON text and back. The public ToJson and FromJson overloads all go
 * through the templates Write and Read, where nlohmann finds the to_json and from_json functions
 * of the record type by argument-dependent lookup. RECORD_JSON generates most of these pairs; vec3
 * and DailyChallengeData have handwritten ones. Nested values are converted by the pair of their
 * own type in the same way.
 */
#include "data/save/RecordJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace glm {

// Floats go through their shortest text so 0.1f is stored as 0.1, not as its double widening.
static double Shortest(float value) { return std::stod(fmt::format("{}", value)); }

// Must stay in namespace glm, where the lookup for a vec3 searches. A braced list made only of
// pairs that start with a string becomes an object, not an array: (1, 2.5, 0.1f) gives
// {"x":1.0,"y":2.5,"z":0.1}.
static void to_json(Json& json, const vec3& v) {
    json = Json{{"x", Shortest(v.x)}, {"y", Shortest(v.y)}, {"z", Shortest(v.z)}};
}

// A missing axis becomes 0, whatever v held before: {"y":2} reads as (0, 2, 0). A value that is
// not an object throws.
static void from_json(const Json& json, vec3& v) {
    v.x = json.value("x", 0.0f);
    v.y = json.value("y", 0.0f);
    v.z = json.value("z", 0.0f);
}

} // namespace glm

// nlohmann's own macro only serves its unordered json; this is the same for ordered members.
#define RECORD_JSON(Type, ...)                                                                                         \
    [[maybe_unused]] static void to_json(Json& nlohmann_json_j, const Type& nlohmann_json_t) {                         \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                                       \
    }                                                                                                                  \
    [[maybe_unused]] static void from_json(const Json& nlohmann_json_j, Type& nlohmann_json_t) {                       \
        const Type nlohmann_json_default_obj{};                                                                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))                        \
    }

namespace Game::SaveData {

// The field names in these lists become the keys in the file. Renaming one cuts it off from
// existing saves: the old key is ignored on load and the field takes its default. A field missing
// from its list is neither written nor read. The order matters only for the written text, since
// reading looks members up by name.
RECORD_JSON(YearMonth, Year, Month)
RECORD_JSON(MyHouseBlockData, BlockId, I, J)
RECORD_JSON(ExpandedBlockData, BlockData)
RECORD_JSON(UpgradeData, Id, SelectedPattern, UnlockRewardPatterns, InStorage)
RECORD_JSON(PositionData, Id, LocalPos, EulerAngles)
RECORD_JSON(PlayerData, Level, RetryCountInLevel, NoAds, HomePuzzleCheckedLevel, LastShopLoginLocalTicks,
            TutorialHomeTournament, HintNum, TimeBoosterNum, PaintNum)
RECORD_JSON(CoinData, Coin)
RECORD_JSON(GemData, Gem)
RECORD_JSON(LivesData, FullRecoveryTimeTicks, UnlimitedLifeEndTimeTicks)
RECORD_JSON(DailyBonusData, LastReceivedTicks)
RECORD_JSON(GiftProgressData, Progress, CompleteCount)
RECORD_JSON(StepRewardData, LastReceivedFreeTicks, LastReceivedStepTicks, LastStep)
RECORD_JSON(TodoRewardData, ReceivedAllowNotification)
RECORD_JSON(SettingData, Haptics, Sound, Music)
RECORD_JSON(AnalyticsData, UpgradeCount, ExpandPropertyCount, AddRoomCount)
RECORD_JSON(MyHouseData, BlockData, UnlockBlockIDs, UpgradeDataList, PositionDataList, UnlockPropertyIDs,
            ExpandedBlockDataList)

// An absent month is written as null, so older and newer builds agree on the member set.
static void to_json(Json& json, const DailyChallengeData& data) {
    json = Json::object();
    // Both arms are wrapped in Json because the conditional operator needs one common type.
    json["ChallengingYearMonth"] = data.ChallengingYearMonth ? Json(*data.ChallengingYearMonth) : Json(nullptr);
    json["CompletedDays"] = data.CompletedDays;
    json["CheckedGaugeProgress"] = data.CheckedGaugeProgress;
}

static void from_json(const Json& json, DailyChallengeData& data) {
    // Checked before find, which answers end() for a non-object instead of throwing.
    if (!json.is_object())
        throw std::invalid_argument("DailyChallengeData is not an object");
    // A missing key and a null are treated alike and leave the month as it was, which is empty in
    // a fresh record. A value of another kind, such as a number, throws in the YearMonth
    // conversion.
    if (auto month = json.find("ChallengingYearMonth"); month != json.end() && !month->is_null())
        data.ChallengingYearMonth = month->get<YearMonth>();
    // The fallback is the field's present value, so the defaults of the record come through when
    // Read builds a new one.
    data.CompletedDays = json.value("CompletedDays", data.CompletedDays);
    data.CheckedGaugeProgress = json.value("CheckedGaugeProgress", data.CheckedGaugeProgress);
}

namespace {

// The conversion to Json picks the to_json of T at compile time; dump without arguments writes
// everything on one line.
template <typename T>
std::string Write(const T& record) {
    return Json(record).dump();
}

// Malformed or empty text throws in parse. The record is converted in full by get before it is
// assigned, so a throw during parsing or conversion leaves the caller's record as it was.
template <typename T>
void Read(std::string_view text, T& record) {
    const Json json = Json::parse(text);
    // Text such as [] or null is valid JSON but no record. The exception makes SaveData::LoadText
    // treat the file as damaged and turn to the backup.
    if (!json.is_object())
        throw std::invalid_argument("A save record is not a JSON object");
    record = json.get<T>();
}

} // namespace

// One pair per record type lets the Load and Save templates of SaveData choose by argument type. A
// new record needs a pair here, its declarations in the header and a JSON mapping above.
std::string ToJson(const PlayerData& record) { return Write(record); }
void FromJson(std::string_view json, PlayerData& record) { Read(json, record); }
std::string ToJson(const CoinData& record) { return Write(record); }
void FromJson(std::string_view json, CoinData& record) { Read(json, record); }
std::string ToJson(const GemData& record) { return Write(record); }
void FromJson(std::string_view json, GemData& record) { Read(json, record); }
std::string ToJson(const LivesData& record) { return Write(record); }
void FromJson(std::string_view json, LivesData& record) { Read(json, record); }
std::string ToJson(const DailyBonusData& record) { return Write(record); }
void FromJson(std::string_view json, DailyBonusData& record) { Read(json, record); }
// Same templates as the others; the overload for this type leads them to the handwritten mapping
// with its nullable month.
std::string ToJson(const DailyChallengeData& record) { return Write(record); }
void FromJson(std::string_view json, DailyChallengeData& record) { Read(json, record); }
std::string ToJson(const GiftProgressData& record) { return Write(record); }
void FromJson(std::string_view json, GiftProgressData& record) { Read(json, record); }
std::string ToJson(const StepRewardData& record) { return Write(record); }
void FromJson(std::string_view json, StepRewardData& record) { Read(json, record); }
std::string ToJson(const TodoRewardData& record) { return Write(record); }
void FromJson(std::string_view json, TodoRewardData& record) { Read(json, record); }
std::string ToJson(const SettingData& record) { return Write(record); }
void FromJson(std::string_view json, SettingData& record) { Read(json, record); }
std::string ToJson(const AnalyticsData& record) { return Write(record); }
void FromJson(std::string_view json, AnalyticsData& record) { Read(json, record); }
std::string ToJson(const MyHouseData& record) { return Write(record); }
void FromJson(std::string_view json, MyHouseData& record) { Read(json, record); }

} // namespace Game::SaveData
