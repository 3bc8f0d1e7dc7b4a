#include "KitFixture.h"
#include "engine/host/Application.h"

namespace {

using Platform::Desktop::Answer;

class AudioAdTests : public Testing::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Audio().Initialize();
        Frame();
        started = Audio().OnAdStarted.Subscribe([this] { ++starts; });
        finished = Audio().OnAdFinished.Subscribe([this] { ++finishes; });
    }
    static VerdiloxTeamQuil::Integration::AudiomobSDKProvider& Audio() { return Sdk().Audiomob(); }
    int starts = 0;
    int finishes = 0;
    Engine::Subscription started, finished;
};

TEST_F(AudioAdTests, EveryPlayThatStartedFinishesOnce) {
    struct Case {
        const char* name;
        bool failsAfterStart;
        std::function<void()> act;
    };
    const std::vector<Case> cases = {
        {"played to the end", false, [this] { Frames(60); }},
        {"skipped", false, [] { Desk().Audio.Skip(); }},
        {"stopped by the game", false, [] { Audio().HideSkippableRectangleAd(); }},
        {"failing after the start", true, [] {}},
        {"paused and resumed with the game, then ended", false,
         [this] {
             Engine::Application::NotifyPaused(true);
             Frame();
             // A pause clears the playing state but is not an end: a finish raised here would add
             // to the real one and make the count 2.
             EXPECT_FALSE(Audio().IsSkippableRectangleAdPlaying());
             Engine::Application::NotifyPaused(false);
             Frames(60);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One fixture serves the whole table, so the counters go back to zero for each case.
        starts = finishes = 0;
        Desk().Audio.PlaybackAnswer = c.failsAfterStart ? Answer::Fails : Answer::Promptly;
        ASSERT_TRUE(Audio().IsSkippableRectangleAdAvailable());
        Audio().ShowSkippableRectangleAd();
        Frame();
        EXPECT_EQ(starts, 1);
        c.act();
        Frames(2);
        EXPECT_EQ(finishes, 1);
        EXPECT_FALSE(Audio().IsSkippableRectangleAdPlaying());
    }
}

TEST_F(AudioAdTests, AFailedRequestRaisesNeither) {
    Audio().ShowSkippableRectangleAd();
    Audio().ShowSkippableRectangleAd(); // one at a time: the second request fails
    Frame();
    EXPECT_EQ(starts, 1);
    // The first ad is still playing after one frame of 0.1 s, so a finish here could come only
    // from the refused request.
    EXPECT_EQ(finishes, 0);
}

} // namespace
