// The ring under a held prop: it stands where the finger is, fills from empty to full over the time it is given,
// and a hide mid-fill takes it away and stops the fill.
#include "ui/ScreenFixture.h"
#include "ui/Screens.h"
#include "ui/house/UIHold.h"

namespace UiTest {
namespace {

using namespace Game::UI;

class HoldRing : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ring = &AddScreen<UIHold>(Engine::SceneManager::Active());
        Frames(2);
    }
    UIHold* ring = nullptr;
};

TEST_F(HoldRing, StartsHiddenAndStandsUnderTheFinger) {
    EXPECT_FALSE(ring->IsShow());
    // The screen is 1080 by 1920 pixels, one pixel per canvas unit; screen y points up.
    ring->Show({740, 1260}, 0.5f);
    EXPECT_TRUE(ring->IsShow());
    EXPECT_NEAR(ring->RingPosition().x, 740 - 540, 0.5f);
    EXPECT_NEAR(ring->RingPosition().y, 1260 - 960, 0.5f);
}

TEST_F(HoldRing, FillsOverItsTimeAndIsFullAtTheEnd) {
    ring->Show({540, 960}, 0.5f);
    EXPECT_FLOAT_EQ(ring->FillAmount(), 0);
    Seconds(0.25);
    EXPECT_GT(ring->FillAmount(), 0.3f);
    EXPECT_LT(ring->FillAmount(), 0.7f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(ring->FillAmount(), 1);
}

TEST_F(HoldRing, AHideMidFillStopsItAndTheNextShowStartsEmpty) {
    ring->Show({540, 960}, 0.5f);
    Seconds(0.2);
    ring->Hide();
    EXPECT_FALSE(ring->IsShow());
    const float stopped = ring->FillAmount();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(ring->FillAmount(), stopped);
    ring->Show({540, 960}, 0.5f);
    EXPECT_FLOAT_EQ(ring->FillAmount(), 0);
}

} // namespace
} // namespace UiTest
