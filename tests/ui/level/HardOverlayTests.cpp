/*
 * Plays the hard-level banner and checks that it comes into view, lets pointers through and is
 * gone again within 1.6 seconds. Play starts it without waiting, and the test moves time on by
 * itself. A second Play must bring it back.
 */
#include "ui/Screens.h"
#include "ui/level/LevelFixture.h"
#include "ui/level/UIHardOverlay.h"

namespace UiTest {
namespace {

using namespace Game::UI;

class HardOverlayTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        overlay = &AddScreen<UIHardOverlay>(Scene());
        Frame();
    }
    Engine::GameObject& Banner() const { return overlay->Transform().Find("Overlay/Banner")->GameObject(); }

    UIHardOverlay* overlay = nullptr;
};

TEST_F(HardOverlayTest, PlaysWithinTheFlowsWaitTakesNoPointerAndEndsUnseen) {
    EXPECT_FALSE(Banner().ActiveInHierarchy());
    overlay->Play();
    Seconds(0.5);
    EXPECT_TRUE(overlay->IsPlaying());
    EXPECT_TRUE(Banner().ActiveInHierarchy());
    EXPECT_FALSE(Hittable(Banner())) << "a drag under the announcement goes on";
    // With the half second before, 1.6 s have passed since Play, so the banner's whole run must
    // fit within that time.
    Seconds(1.1);
    EXPECT_FALSE(overlay->IsPlaying());
    EXPECT_FALSE(Banner().ActiveInHierarchy());
    overlay->Play();
    Frame();
    EXPECT_TRUE(Banner().ActiveInHierarchy()) << "it plays again on the next hard level";
}

} // namespace
} // namespace UiTest
