/*
 * Builds the debug panel's table, where each entry pairs a category and a name with a number, a
 * choice, a text or an action. Entries hold functions rather than values, so a getter reads the
 * present state whenever it is called. Small helpers build the number and action entries, while
 * choices and texts are written out in place.
 */
#include "debug/panel/DebugMembers.h"

namespace Game::Dev {
namespace {

using VerdiloxTeamQuil::SystemLanguage;
using VerdiloxTeamQuil::Integration::ByteBrewSDKProvider;

// The languages by their value, as the panel names them.
const std::vector<std::string> LanguageNames{"English",
                                             "Japanese",
                                             "Chinese",
                                             "Chinese (simplified)",
                                             "Chinese (traditional)",
                                             "German",
                                             "French",
                                             "Korean",
                                             "Russian",
                                             "Portuguese",
                                             "Italian",
                                             "Spanish",
                                             "Swedish",
                                             "Unknown"};

// Lists the key names so that a name's index equals the key's value, which lets the AbKey entry
// turn the current key into an index with a plain cast. This needs the keys numbered from 0
// without gaps: with three keys, the loop names 0, 1 and 2.
std::vector<std::string> KeyNames() {
    std::vector<std::string> names;
    names.reserve(ByteBrewSDKProvider::RemoteConfigKeyCount);
    for (int key = 0; key < ByteBrewSDKProvider::RemoteConfigKeyCount; ++key)
        names.emplace_back(ByteBrewSDKProvider::KeyName(static_cast<ByteBrewSDKProvider::RemoteConfigKey>(key)));
    return names;
}

// Takes plain function pointers, so only static functions or lambdas without captures fit. Getter
// and setter differ in signature, so swapping them does not compile.
Member Int(const char* category, const char* name, int (*get)(), void (*set)(int)) {
    return {category, name, IntProperty{get, set}};
}

// Takes a std::function, unlike the other helpers, because the Restart entry needs a lambda that
// captures the options.
Member Run(const char* category, const char* name, std::function<void()> run) {
    return {category, name, Action{std::move(run)}};
}

// Sets the second field of Action to true, which Run leaves at its default. An entry that erases
// progress is told apart from an ordinary action by this flag alone, so moving one from Wipe to
// Run drops the mark.
Member Wipe(const char* category, const char* name, void (*run)()) { return {category, name, Action{run, true}}; }

} // namespace

// The Restart entry keeps a reference to the options, so they must outlive the returned list and
// each copy of it. The other entries use static functions and do not depend on that object.
std::vector<Member> DebugMembers(const DebugOptions& options) {
    using O = DebugOptions;
    // The Language choice casts between index and enum value both ways, so the order of
    // LanguageNames must follow SystemLanguage: picking index 1, "Japanese", sets the language
    // whose value is 1. AbKey has a null setter and can only be read through its entry, so code
    // that applies a choice has to test the setter first.
    return {
        Int("Game", "Level", O::Level, O::SetLevel),
        Int("Game", "RetryCountInLevels", O::RetryCountInLevels, O::SetRetryCountInLevels),
        Int("Game", "GiftProgress", O::GiftProgress, O::SetGiftProgress),
        Int("Game", "GiftProgressCompleteCount", O::GiftProgressCompleteCount, O::SetGiftProgressCompleteCount),
        Int("Game", "Coin", O::Coin, O::SetCoin),
        Int("Game", "Gem", O::Gem, O::SetGem),
        Int("Game", "Hint", O::Hint, O::SetHint),
        Int("Game", "TimeBooster", O::TimeBooster, O::SetTimeBooster),
        Int("Game", "Paint", O::Paint, O::SetPaint),
        {"General", "Language",
         ChoiceProperty{LanguageNames, [] { return static_cast<int>(O::Language()); },
                        [](int value) { O::SetLanguage(static_cast<SystemLanguage>(value)); }}},
        {"AB", "AbKey", ChoiceProperty{KeyNames(), [] { return static_cast<int>(O::AbKey()); }, nullptr}},
        {"AB", "Lvptn", TextProperty{O::Lvptn, O::SetLvptn}},
        Wipe("Home", "ResetRoom", O::ResetRoom),
        Run("General", "Reload", O::Reload),
        Run("General", "Restart", [&options] { options.Restart(); }),
        Wipe("General", "Reset", O::Reset),
        Run("General", "Save", O::Save),
        Run("General", "CrashReport", O::CrashReport),
        Run("Home", "ShowDailyBonus", O::ShowDailyBonus),
        Run("Home", "ShowReview", O::ShowReview),
        Run("Home", "UnlockRooms", O::UnlockRooms),
        Run("Home", "UnlockUpgrades", O::UnlockUpgrades),
        Run("Home", "UnlockUpgradesInPlaced", O::UnlockUpgradesInPlaced),
        Run("Home", "UnlockProperty", O::UnlockProperty),
        Run("Home", "UnlockHouse", O::UnlockHouse),
        Wipe("Home", "DeleteExpandHouse", O::DeleteExpandHouse),
        Run("Home", "AllPropToStorage", O::AllPropToStorage),
        Run("DailyChallenge", "Clear1Day", O::Clear1Day),
        Wipe("DailyChallenge", "ResetDailyChallenge", O::ResetDailyChallenge),
        Run("StepReward", "ResetStepRewardFreeTime", O::ResetStepRewardFreeTime),
        Run("StepReward", "ResetStepRewardStep", O::ResetStepRewardStep),
        Run("Lives", "RecoveryLife", O::RecoveryLife),
        Run("Lives", "RemoveAllLives", O::RemoveAllLives),
        Run("Lives", "AddLifeUnlimited10Min", O::AddLifeUnlimited10Min),
        Run("Lives", "ResetLifeUnlimited", O::ResetLifeUnlimited),
        Run("AD", "ShowReward", O::ShowReward),
        Run("AD", "Max", O::Max),
        Run("AD", "NoAds", O::NoAds),
        Run("AD", "ResetNoAds", O::ResetNoAds),
    };
}

} // namespace Game::Dev
