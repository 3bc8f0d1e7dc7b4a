#include "KitFixture.h"
#include "engine/core/Clock.h"
#include "kit/PlayerPrefsWrapper.h"

#include <string>
#include <vector>

namespace {

using Platform::Desktop::Answer;
using Desktop = Platform::Desktop::StandIns;

class BootTests : public Testing::KitFixture {
protected:
    // Starts the boot and runs frames until it ends; the frames it took, or -1.
    int Boot(Engine::CancellationToken token = {}) {
        task.emplace(Sdk().Initialize(false, token));
        // 600 frames of 0.1 s make one minute, so a boot that hangs gives -1 instead of blocking
        // the run.
        return FramesUntil([this] { return task->IsCompleted(); }, 600);
    }
    std::optional<Engine::Task<>> task;
};

TEST_F(BootTests, WithPromptServicesBootTakesAboutTenFramesAndFiresTheHooksInOrder) {
    std::vector<std::string> fired;
    Sdk().OnStartAmazonInitializing = [&] { fired.push_back("aps"); };
    Sdk().OnStartMaxInitializing = [&] { fired.push_back("max"); };
    Sdk().OnStartAdjustInitializing = [&] { fired.push_back("adjust"); };
    Sdk().OnStartFacebookInitializing = [&] { fired.push_back("facebook"); };
    Sdk().OnStartByteBrewInitializing = [&] { fired.push_back("bytebrew"); };

    int frames = Boot();
    ASSERT_GE(frames, 0);
    EXPECT_LE(frames, 12);
    EXPECT_TRUE(Sdk().IsInitialized());
    EXPECT_EQ(fired, (std::vector<std::string>{"aps", "max", "adjust", "facebook", "bytebrew"}));
    EXPECT_EQ(Desk().Attribution.QueryCount, 1) << "an attribution at once ends the poll";
    EXPECT_EQ(Desk().Analytics.Attributes().at("ab_pattern"), "");
    EXPECT_TRUE(errors.empty());

    fired.clear();
    // After a finished boot a second call must return an already completed task and fire no hook;
    // no frame runs in between.
    Engine::Task<> again = Sdk().Initialize(false, {});
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_TRUE(fired.empty());
}

TEST_F(BootTests, EveryServiceThatFailsOrStaysSilentIsGivenUpAndBootCompletes) {
    struct Fault {
        const char* service;
        std::function<void(Desktop&, Answer)> apply;
    };
    const std::vector<Fault> faults = {
        {"ad mediation", [](Desktop& s, Answer a) { s.Ads.StartAnswer = a; }},
        {"ad loads", [](Desktop& s, Answer a) { s.Ads.LoadAnswer = a; }},
        {"header bidding", [](Desktop& s, Answer a) { s.Bidding.BidAnswer = a; }},
        {"audio ads", [](Desktop& s, Answer a) { s.Audio.StartAnswer = a; }},
        {"attribution", [](Desktop& s, Answer a) { s.Attribution.AttributionAnswer = a; }},
        {"social", [](Desktop& s, Answer a) { s.Social.StartAnswer = a; }},
        {"analytics", [](Desktop& s, Answer a) { s.Analytics.StartAnswer = a; }},
        {"remote configuration", [](Desktop& s, Answer a) { s.Analytics.ConfigAnswer = a; }},
        {"crash reporting", [](Desktop& s, Answer a) { s.Crash.CheckAnswer = a; }},
    };
    for (const auto& fault : faults) {
        for (Answer answer : {Answer::Fails, Answer::Silent}) {
            SCOPED_TRACE(std::string(fault.service) + (answer == Answer::Fails ? " fails" : " is silent"));
            Restart();
            fault.apply(Desk(), answer);
            int frames = Boot();
            ASSERT_GE(frames, 0) << "boot hung";
            // Ten attribution polls of 0.5 s, or one bound of 5 s, then the rest: well under a minute.
            EXPECT_LE(frames, 200);
            EXPECT_TRUE(Sdk().IsInitialized());
            EXPECT_TRUE(task->IsCompletedSuccessfully());
            task.reset();
        }
    }
}

TEST_F(BootTests, AnEmptyAttributionIsAskedForTenTimesAtAnyFrameRateAndASilentOneOnce) {
    struct Case {
        Answer answer;
        double frame;
        int queries;
    };
    // A wait of 0.5 s is 15 frames at 30 fps and 5 at 10 fps, yet both rates must give ten
    // queries, so the poll has to measure time and not frames. A silent query stays open until the
    // boot gives it up, which leaves the count at 1.
    for (const Case c :
         {Case{Answer::Fails, 1.0 / 30, 10}, Case{Answer::Fails, 1.0 / 10, 10}, Case{Answer::Silent, 1.0 / 30, 1}}) {
        SCOPED_TRACE(testing::Message() << (c.answer == Answer::Fails ? "empty" : "silent") << " at " << 1 / c.frame
                                        << " fps");
        Restart();
        Desk().Attribution.AttributionAnswer = c.answer;
        task.emplace(Sdk().Initialize(false, {}));
        ASSERT_GE(FramesUntil([this] { return task->IsCompleted(); }, 2000, c.frame), 0);
        EXPECT_EQ(Desk().Attribution.QueryCount, c.queries);
        task.reset();
    }
}

// The analytics wait runs on game time, which stands still while the social SDK covers the game; the real-time
// bound still ends it.
TEST_F(BootTests, WhileTheSocialSdkCoversTheGameTheAnalyticsWaitStandsStillUntilItsBound) {
    for (bool covered : {false, true}) {
        SCOPED_TRACE(covered ? "covered" : "shown");
        Restart();
        Desk().Analytics.ConfigAnswer = Answer::Silent;
        // The ByteBrew hook fires last of the five, so the services before it start on running
        // game time and the wait for the configuration meets a time scale of 0.
        if (covered)
            Sdk().OnStartByteBrewInitializing = [] { Desk().Social.Cover(false); };
        const int frames = Boot();
        ASSERT_GE(frames, 0);
        if (covered) {
            EXPECT_GE(frames, 100) << "ten seconds of real time";
            EXPECT_LT(frames, 130);
            // The boot ends while the game is still covered and must leave the time scale at 0;
            // uncovering brings it back to 1.
            EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
            Desk().Social.Cover(true);
            EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
        } else {
            EXPECT_GE(frames, 50) << "five seconds of game time";
            EXPECT_LT(frames, 70);
        }
        task.reset();
    }
}

TEST_F(BootTests, CancellingTheBootEndsItCancelledAndUninitialized) {
    Engine::CancellationSource source;
    task.emplace(Sdk().Initialize(false, source.Token()));
    // A prompt boot takes about ten frames, so after two the cancellation meets a task that is
    // still running.
    Frames(2);
    source.Cancel();
    Frames(3);
    EXPECT_TRUE(task->IsCanceled());
    EXPECT_FALSE(Sdk().IsInitialized());
}

TEST_F(BootTests, TheInstallIsRecordedOnceAndEveryStartCounted) {
    // 2026-01-01 00:00 UTC on the virtual clock; two hours ahead locally, as if east of UTC.
    Engine::Clock::Install(std::make_unique<Engine::VirtualClock>(
        Engine::UnixEpochTicks + 1'767'225'600LL * Engine::TicksPerSecond + 23 * Engine::TicksPerHour,
        2 * Engine::TicksPerHour));
    Boot();
    using Game::PlayerPrefsWrapper;
    EXPECT_EQ(PlayerPrefsWrapper::GetStartCount(), 1);
    // The clock starts 23 hours after midnight, so UTC reads 23:00 on 1 January, written as year,
    // month, day and hour. Two hours more make it 01:00 on 2 January locally, while the install
    // date keeps the UTC day.
    EXPECT_EQ(PlayerPrefsWrapper::GetInstallTime(), "2026010123");
    EXPECT_EQ(PlayerPrefsWrapper::GetInstallLocalTime(), "2026010201");
    EXPECT_EQ(PlayerPrefsWrapper::GetInstallDate(), "20260101");
    EXPECT_FALSE(PlayerPrefsWrapper::GetInstallVersion().empty());

    // With just the time deleted, the next start has to supply it again while the count goes on
    // from the stored 1 to 2.
    Platform::Preferences::DeleteKey("install_time");
    Restart();
    Boot();
    EXPECT_EQ(PlayerPrefsWrapper::GetStartCount(), 2) << "the count came back from the preference file";
    EXPECT_EQ(PlayerPrefsWrapper::GetInstallDate(), "20260101");
    EXPECT_FALSE(PlayerPrefsWrapper::GetInstallTime().empty());
    // The installed clock is global and must not reach later tests. The checks above are EXPECTs,
    // so a failed one still gets here.
    Engine::Clock::Install(nullptr);
}

TEST_F(BootTests, TheGdprGeographyStartsCrashReportingWithAnalyticsOff) {
    // The ad service reports the geography when it starts, so it has to be set before the boot.
    Desk().Ads.StartConfiguration.ConsentFlowUserGeography = Platform::ConsentFlowUserGeography::Gdpr;
    Boot();
    EXPECT_EQ(Desk().Crash.Collecting(), false);
    EXPECT_TRUE(Sdk().Firebase().IsAnalyticsDisabled());
}

} // namespace
