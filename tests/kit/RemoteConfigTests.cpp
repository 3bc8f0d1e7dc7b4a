#include "KitFixture.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

using VerdiloxTeamQuil::Integration::ByteBrewSDKProvider;
using Key = ByteBrewSDKProvider::RemoteConfigKey;

class RemoteConfigTests : public Testing::KitFixture {
protected:
    static ByteBrewSDKProvider& Config() { return Sdk().ByteBrew(); }
    static void Deliver(const char* name, const char* value) { Desk().Analytics.Deliver(name, value); }
};

TEST_F(RemoteConfigTests, DefaultsPresetsAndOverridesResolveInTheirOrder) {
    EXPECT_EQ(Config().GetRemoteValue(Key::lvptn), "12");
    EXPECT_EQ(Config().GetRemoteValueInt(Key::iTimer), 45);
    EXPECT_EQ(Config().GetRemoteValueInt(Key::abkey), 0);
    EXPECT_EQ(Config().GetRemoteValue(Key::audioad), "0") << "overrides are for development builds only";

    Deliver("preset1", "1");
    EXPECT_EQ(Config().GetRemoteValue(Key::lvptn), "16");
    EXPECT_EQ(Config().GetRemoteValue(Key::iTimer), "90");
    EXPECT_EQ(Config().GetRemoteValue(Key::iStartLevel), "3");
    // Both presets are on now. The pattern keeps 16 from the first, but the start level moves from
    // 3 to 15, because the first preset does not list it and the second does.
    Deliver("preset2", "1");
    EXPECT_EQ(Config().GetRemoteValue(Key::lvptn), "16") << "the first preset that lists a key wins";
    EXPECT_EQ(Config().GetRemoteValue(Key::iStartLevel), "15");
    // A preset is on for the exact text 1 and nothing close to it. With the second preset off as
    // well, the pattern falls back to its default of 12.
    for (const char* notOn : {"true", "01", " 1", "1 "}) {
        Deliver("preset1", notOn);
        Deliver("preset2", "0");
        EXPECT_EQ(Config().GetRemoteValue(Key::lvptn), "12") << notOn;
    }

    // The same key read 0 above; the development flag alone lets the override of 1 through.
    VerdiloxTeamQuil::BuildFlags::SetDevelopment(true);
    EXPECT_EQ(Config().GetRemoteValue(Key::audioad), "1");
    Config().SetRemoteDebugValue(Key::lvptn, "19");
    EXPECT_EQ(Config().GetRemoteValue(Key::lvptn), "19");
    // No preset was on when the debug value 19 was read; switching on the third replaces it with
    // 18.
    Deliver("preset3", "1");
    EXPECT_EQ(Config().GetRemoteValue(Key::lvptn), "18") << "a preset beats an override";
}

TEST_F(RemoteConfigTests, IntegerReadsTakeBlanksAndOneSignAndGiveZeroForAnythingElse) {
    // Blanks are accepted around the number but not inside it. 2147483647 is the largest int, and
    // one more gives 0 instead of wrapping or being cut to the limit.
    const std::vector<std::pair<const char*, int>> table = {
        {"45", 45},  {" 45 ", 45},      {"+45", 45}, {"-3", -3}, {"2147483647", 2147483647},
        {"45.5", 0}, {"2147483648", 0}, {"", 0},     {"+", 0},   {"+-1", 0},
        {"abc", 0},  {"4 5", 0},        {"0x10", 0}, {"--1", 0},
    };
    for (const auto& [text, value] : table) {
        // The default of this key is 45, so the rows that expect 0 also show that a delivered
        // text, even an empty one, replaces the default.
        Deliver("iTimer", text);
        EXPECT_EQ(Config().GetRemoteValueInt(Key::iTimer), value) << '"' << text << '"';
    }
}

TEST_F(RemoteConfigTests, TheFileInTheDataFolderArrivesWithTheUpdateAndADamagedOneIsNamed) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // boot reads it. The timer is a JSON number and not a text, so it is ignored.
    std::ofstream(folder / "remote-config.json") << R"({"lvptn": "17", "iTimer": 60})";
    Engine::Task<> boot = Sdk().Initialize(false, {});
    FramesUntil([&] { return boot.IsCompleted(); });
    EXPECT_EQ(Config().GetRemoteValue(Key::lvptn), "17");
    EXPECT_EQ(Config().GetRemoteValue(Key::iTimer), "45") << "only texts count";

    Restart();
    std::ofstream(folder / "remote-config.json") << "{broken";
    Engine::Task<> again = Sdk().Initialize(false, {});
    FramesUntil([&] { return again.IsCompleted(); });
    // The damaged file must not stop the boot or leave values behind: the default is back, and the
    // log names the file.
    EXPECT_EQ(Config().GetRemoteValue(Key::lvptn), "12");
    bool named = false;
    for (const auto& line : lines)
        named = named || line.find("remote-config.json") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(RemoteConfigTests, EventsWaitForTheServiceAndGoOutCustomFirstThenAdsEachInOrder) {
    Config().LogEvent("a");
    // Logged between the two custom events on purpose: the held events go out as a, b and then the
    // ad, not in the order of the calls.
    Config().TrackAdEvent(VerdiloxTeamQuil::Integration::ByteBrewAdTypes::Reward, "Max", "unit", "place", 0.5);
    Config().LogEvent("b", Platform::EventParameters{{"k", "v"}});
    EXPECT_FALSE(std::filesystem::exists(folder / "events.jsonl"));
    Engine::Task<> boot = Sdk().Initialize(false, {});
    FramesUntil([&] { return boot.IsCompleted(); });
    std::ifstream file(folder / "events.jsonl");
    std::vector<std::string> names;
    for (std::string line; std::getline(file, line);) {
        auto json = nlohmann::json::parse(line);
        // The file has lines from other services too, and the boot writes user attributes of its
        // own; both are left out of the comparison.
        if (json["service"] == "analytics" && json["event"] != "user_attribute")
            names.push_back(json["event"]);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "ad"}));
}

// Lines the providers write themselves go to the log as they are, without the kit's filter.
TEST_F(RemoteConfigTests, TheProvidersOwnLinesCarryNoFilterAndAFailedCheckNamesItsStatus) {
    VerdiloxTeamQuil::BuildFlags::SetEditor(true);
    Config().LogEvent("a");
    Config().TrackAdEvent(VerdiloxTeamQuil::Integration::ByteBrewAdTypes::Banner, "Max", "unit", "place", 0.5);
    // Editor mode is needed just for the two event lines, so it ends before the crash service
    // starts.
    VerdiloxTeamQuil::BuildFlags::SetEditor(false);
    Desk().Crash.CheckAnswer = Platform::Desktop::Answer::Fails;
    Engine::Task<> start = Sdk().Firebase().Initialize(true, {});
    FramesUntil([&] { return start.IsCompleted(); });
    const std::vector<std::string> expected = {
        "[ByteBrew] LogEvent 'a' (params: 0)",
        "[ByteBrew] TrackAdEvent 'Banner' (provider: Max, unit: unit, location: place, revenue: 0.5)",
        "Initializing FirebaseSDKProvider (analyticsEnabled: true)"};
    // Compares the first three lines. The minimum keeps the range inside a shorter list, so
    // missing lines show up as a failed comparison.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + std::min<std::size_t>(lines.size(), 3)),
              expected);
    EXPECT_EQ(errors, std::vector<std::string>{"Could not resolve all Firebase dependencies: UnavailableOther"});
}

} // namespace

namespace {

TEST_F(RemoteConfigTests, TheCrashServicesOwnConfigurationAnswersDefaultsUntilFetchedAndThenItsValues) {
    using Firebase = VerdiloxTeamQuil::Integration::FirebaseSDKProvider;
    auto& firebase = Sdk().Firebase();
    EXPECT_EQ(firebase.GetRemoteValue(Firebase::RemoteConfigKey::abkey), "");
    int fetched = 0;
    auto subscription = firebase.OnRemoteConfigFetched.Subscribe([&] { ++fetched; });
    Engine::Task<> fetch = firebase.InitializeRemoteConfig();
    // No frame has run, so the fetch has to complete within the call and raise its event once.
    EXPECT_TRUE(fetch.IsCompleted());
    EXPECT_TRUE(firebase.IsRemoteConfigReady());
    EXPECT_EQ(fetched, 1);
    EXPECT_EQ(Desk().Crash.Properties().at("abkey"), "");
    VerdiloxTeamQuil::BuildFlags::SetDevelopment(true);
    // The leading blank shows that this provider's integer read skips it too, giving 7.
    firebase.SetDebugValue(Firebase::RemoteConfigKey::abkey, " 7");
    EXPECT_EQ(firebase.GetRemoteValueInt(Firebase::RemoteConfigKey::abkey), 7);
}

} // namespace
