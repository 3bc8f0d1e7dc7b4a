/*
 * Flips the platform's reachability flag and checks two things apart: whether the task returned by
 * the dialog has ended, and whether its card is showing. The base fixture sets the internet
 * reachable before and after each test, so a test that goes offline leaves nothing behind for the
 * next. The virtual clock moves only when a test runs frames, so a state is checked after a known
 * number of them.
 */
#include "engine/async/Cancellation.h"
#include "ui/Layout.h"
#include "ui/ScreenFixture.h"
#include "ui/Screens.h"
#include "ui/shop/UIOffline.h"

namespace UiTest {
namespace {

using namespace Game::UI;

class OfflineTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        offline = &AddScreen<UIOffline>(Scene());
        Frame();
    }
    Engine::GameObject& Card() const {
        return offline->GameObject().Transform().Find("Dialog/Panel/Card")->GameObject();
    }

    UIOffline* offline = nullptr;
};

TEST_F(OfflineTest, IsFoundAsTheScenesOneOfflineDialogAndStartsHidden) {
    EXPECT_EQ(UIOffline::Instance(), offline);
    EXPECT_FALSE(Card().ActiveInHierarchy());
}

TEST_F(OfflineTest, OnlineTheWaitEndsAtOnceWithNothingShown) {
    Engine::Task<> wait = offline->ShowWhileOffline({});
    EXPECT_TRUE(wait.IsCompleted());
    Frames(3);
    EXPECT_FALSE(Card().ActiveInHierarchy());
}

TEST_F(OfflineTest, OfflineItStandsUntilTheConnectionReturnsAndThenGoes) {
    Platform::Reachability::SetInternetReachable(false);
    EXPECT_TRUE(UIOffline::IsOffline());
    Engine::Task<> wait = offline->ShowWhileOffline({});
    // Sixty frames at 1/30 s: standing through all of them shows that the wait does not run out by
    // itself in that time.
    Seconds(2);
    EXPECT_FALSE(wait.IsCompleted());
    EXPECT_TRUE(Card().ActiveInHierarchy());
    Platform::Reachability::SetInternetReachable(true);
    Frame();
    EXPECT_TRUE(wait.IsCompleted());
    // The wait must end within one frame of the connection's return, but the card gets 15 more
    // frames to disappear.
    Seconds(0.5);
    EXPECT_FALSE(Card().ActiveInHierarchy());
}

TEST_F(OfflineTest, ACancelledWaitEndsCancelledAndLeavesTheDialogUp) {
    Platform::Reachability::SetInternetReachable(false);
    Engine::CancellationSource source;
    Engine::Task<> wait = offline->ShowWhileOffline(source.Token());
    Frame();
    source.Cancel();
    Frames(2);
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_TRUE(Card().ActiveInHierarchy());
}

TEST_F(OfflineTest, TheWaitEndsWhenTheDialogGoesWithItsScene) {
    Platform::Reachability::SetInternetReachable(false);
    Engine::Task<> wait = offline->ShowWhileOffline({});
    Frame();
    // The wait was given an empty token, so nothing but the dialog's own destruction can end it
    // here.
    offline->GameObject().Destroy();
    Frames(2);
    EXPECT_TRUE(wait.IsCompleted());
}

} // namespace
} // namespace UiTest
