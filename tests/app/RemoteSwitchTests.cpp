// The remote switches of the in-level road, each set in remote-config.json and played by pointer on the virtual
// clock: an interstitial between stages, the interstitial before or after the result, and the audio ad.
#include "GameRunFixture.h"

namespace Testing {
namespace {

// Interstitials from the first level on, with no pause between them, so that only the switch decides.
constexpr const char* EveryInterstitial = R"("iStartLevel":"0","iStartTimer":"0","iTimer":"0","iRvTimer":"0")";

constexpr const char* Plain = R"({"Stage":"","Stages":["RoomsOfTwo"],"Times":[60],"IsHard":false})";
const std::string FourLevels = R"({"Levels":[)" + std::string(Plain) + "," + Plain + "," + Plain + "," + Plain + "]}";

class RemoteSwitch : public GameRun {
protected:
    static bool AdShown() { return Find("UIAdPlaceholder", "Panel") != nullptr; }
    void StartAt(int level, const std::string& switches) {
        WriteRemoteConfig("{" + std::string(EveryInterstitial) + (switches.empty() ? "" : "," + switches) + "}");
        Start("", State::LoadLevel, [level] { Player().Level = level; });
        ASSERT_TRUE(RunUntilState(State::Game));
    }
    // Frames until the interstitial shows or the state is reached; whether it showed.
    bool AdBefore(State state) {
        EXPECT_TRUE(RunUntil([state] { return AdShown() || Controller()->CurrentState() == state; }));
        return AdShown();
    }
};

TEST_F(RemoteSwitch, InststageShowsAnInterstitialBeforeTheNextStageSlidesIn) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        StartAt(2, on ? R"("inststage":"1")" : "");
        PlayStage();
        ASSERT_TRUE(RunUntilState(State::LoadNextStage));
        EXPECT_EQ(AdBefore(State::Game), on);
        ASSERT_TRUE(RunUntilState(State::Game, 600)) << "the stage follows the ad";
        EXPECT_EQ(Controller()->CurrentStageIndex(), 1);
        EXPECT_TRUE(errors.empty()) << errors.front();
        Stop();
    }
}

TEST_F(RemoteSwitch, InstbfrsltPutsTheInterstitialBeforeTheResultScreenInsteadOfAfterIt) {
    WriteList(FourLevels);
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before);
        // Past the third level, whose clear asks for a rating first.
        StartAt(4, before ? R"("instbfrslt":"1")" : "");
        PlayStage();
        ASSERT_TRUE(RunUntilState(State::Result));
        EXPECT_TRUE(RunUntil([] { return AdShown() || Find("UIResult", "Next") != nullptr; }));
        EXPECT_EQ(AdShown(), before);
        TapWhenShown("UIResult", "Next", 600);
        EXPECT_EQ(AdBefore(State::LoadHome), !before) << "one interstitial, on the side the switch says";
        ASSERT_TRUE(RunUntilState(State::Home, 900));
        EXPECT_TRUE(errors.empty()) << errors.front();
        Stop();
    }
}

TEST_F(RemoteSwitch, AudioadPlaysAnAudioAdAsTheThirdStageOfAnEvenLevelPastTheThirdBegins) {
    WriteList(R"({"Levels":[)" + std::string(Plain) + "," + Plain + "," + Plain + R"(,
        {"Stage":"","Stages":["RoomsOfTwo","RoomsOfTwo","RoomsOfTwo"],"Times":[60,60,60],"IsHard":false}]})");
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        StartAt(4, on ? R"("audioad":"1")" : "");
        for (int stage = 0; stage < 2; ++stage) {
            PlayStage();
            ASSERT_TRUE(RunUntilState(State::LoadNextStage));
            ASSERT_TRUE(RunUntil([] { return Controller()->CurrentState() == State::Game && !AdShown(); }, 900));
        }
        runtime->RunFrames(5);
        EXPECT_EQ(Find("UIAudioAdCard", "Card") != nullptr, on);
        EXPECT_TRUE(errors.empty()) << errors.front();
        Stop();
    }
}

} // namespace
} // namespace Testing
