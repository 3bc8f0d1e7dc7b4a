// The screens that lie over everything else: the toast, which must never stop a pointer, and the loading blocker,
// which must stop every one while it stands.
#include "ui/Layout.h"
#include "ui/ScreenFixture.h"
#include "ui/Screens.h"
#include "ui/SortingOrder.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UIGlobalToast.h"
#include "ui/widgets/UILoading.h"

namespace UiTest {
namespace {

using namespace Game::UI;
using Position = UIGlobalToast::Position;

class OverlayTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The button sits on the lowest ground of these tests, the Hud order. Whether a tap raises
        // the click count tells if the screens above let the pointer through.
        Engine::GameObject& hud = Layout::Screen(Scene(), "Hud", SortingOrder::Hud);
        // A button where the header toast lies.
        below = &Layout::Button(hud, "Below", {.place = Layout::Center({900, 170}, {0, 640})}).button;
        below->OnClickWithInterval().Subscribe(*below, [this] { ++clicks; });
        toast = &AddScreen<UIGlobalToast>(Scene());
        loading = &AddScreen<UILoading>(Scene());
        Frame();
    }
    Engine::GameObject& Body() const { return toast->GameObject().Transform().Find("Toast root/Toast")->GameObject(); }

    UIAppButton* below = nullptr;
    UIGlobalToast* toast = nullptr;
    UILoading* loading = nullptr;
    int clicks = 0;
};

TEST_F(OverlayTest, AToastStaysItsDurationAndEndsInvisible) {
    toast->Show("Hello", Position::Header, 1.5f);
    Frames(2);
    EXPECT_TRUE(Body().ActiveInHierarchy());
    // Two frames and 39 more make about 1.37 s, just short of the 1.5 s asked for. The 18 frames
    // after that reach about 1.97 s, well past it.
    Seconds(1.3);
    EXPECT_TRUE(Body().ActiveInHierarchy());
    Seconds(0.6);
    EXPECT_FALSE(Body().ActiveInHierarchy());
}

TEST_F(OverlayTest, ANewToastReplacesTheOneOnScreenAndGetsItsFullDuration) {
    toast->Show("First", Position::Header, 1.5f);
    Seconds(1.0);
    toast->Show("Second", Position::Header, 1.5f);
    // Now 2.0 s after the first toast, whose own end would have come at 1.5 s. The second runs
    // from 1.0 s to 2.5 s, so it still stands here and is gone at 2.8 s.
    Seconds(1.0);
    EXPECT_EQ(toast->Message(), "Second");
    EXPECT_TRUE(Body().ActiveInHierarchy()) << "the first toast's hide never fires";
    Seconds(0.8);
    EXPECT_FALSE(Body().ActiveInHierarchy());
}

TEST_F(OverlayTest, AToastRunsOnRealTimeAndShowsAtTheFooterWhenAsked) {
    // With the scale at zero, scaled time stands still, so a toast counting in it would never
    // leave.
    Engine::Time::SetTimeScale(0);
    toast->Show("Paused", Position::Footer, 1.0f);
    Frames(8);
    EXPECT_LT(Body().GetComponent<Engine::RectTransform>()->AnchoredPosition().y, 0) << "at the footer";
    Seconds(1.4);
    EXPECT_FALSE(Body().ActiveInHierarchy()) << "a paused game still clears its toast";
    Engine::Time::SetTimeScale(1);
}

TEST_F(OverlayTest, AToastNeverStopsAPointer) {
    toast->Show("Over the board", Position::Header, 2.5f);
    Frames(8);
    EXPECT_TRUE(Body().ActiveInHierarchy());
    // No hit at the toast's middle may belong to the toast's own canvas; the tap that follows must
    // then reach the button beneath.
    for (const auto& hit : Engine::EventSystem::Hits(ScreenPoint(Body())))
        EXPECT_NE(&hit.object->GetComponentInParent<Engine::Canvas>()->GameObject(), &toast->GameObject())
            << hit.object->Name();
    Tap(Body());
    EXPECT_EQ(clicks, 1);
}

TEST_F(OverlayTest, TheBlockerShowsOneBackgroundAndStopsEveryPointerUntilItFades) {
    // The count stays at zero through both backgrounds, since each tap falls while the blocker
    // stands. The fade is still running at 0.3 s and over by 0.6 s.
    for (const bool black : {false, true}) {
        loading->Show(black);
        Frame();
        EXPECT_TRUE(loading->IsShow());
        EXPECT_EQ(loading->GameObject().Transform().Find("White")->GameObject().ActiveSelf(), !black);
        EXPECT_EQ(loading->GameObject().Transform().Find("Veil")->GameObject().ActiveSelf(), black);
        Tap(below->GameObject());
        EXPECT_EQ(clicks, 0);
        loading->Hide();
        Seconds(0.3);
        EXPECT_TRUE(loading->IsShow()) << "still fading";
        Seconds(0.3);
        EXPECT_FALSE(loading->IsShow());
    }
    // The same tap now counts, which proves that the earlier ones were stopped and did not merely
    // miss the button.
    Tap(below->GameObject());
    EXPECT_EQ(clicks, 1);
}

TEST_F(OverlayTest, AShowDuringTheFadeCancelsItAndTheBlockerStays) {
    loading->Show(false);
    loading->Hide();
    // This lands in the middle of the fade. One second more is longer than a whole fade, so one
    // left running would have hidden the blocker by then.
    Seconds(0.3);
    loading->Show(false);
    Seconds(1.0);
    EXPECT_TRUE(loading->IsShow());
    EXPECT_EQ(loading->GameObject().GetComponent<Engine::CanvasGroup>()->Alpha(), 1.0f);
}

} // namespace
} // namespace UiTest
