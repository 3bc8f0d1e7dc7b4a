// The ring under a held prop: it stands where the finger is, fills from empty to full over the time it is given,
// and a hide mid-fill takes it away and stops the fill. And the fade of an element while it is held.
#include "ui/Layout.h"
#include "ui/ScreenFixture.h"
#include "ui/Screens.h"
#include "ui/house/LongPressFadeUpdate.h"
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

class HeldFade : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Engine::GameObject& screen = Game::UI::Layout::Screen(Scene(), "Host", 0);
        Engine::Image& element =
            Game::UI::Layout::Panel(screen, "Element", Game::UI::Layout::Center({400, 400}), glm::vec4(1));
        element.SetRaycastTarget(true);
        group = &element.GameObject().AddComponent<Engine::CanvasGroup>();
        group->SetAlpha(0.8f);
        element.GameObject().AddComponent<LongPressFadeUpdate>();
        Frame();
    }
    Engine::CanvasGroup* group = nullptr;
};

TEST_F(HeldFade, FadesOutInATenthOfASecondWhileHeldAndCatchesUpFasterWithLongerFrames) {
    const glm::vec2 middle{540, 960};
    Pointer(middle, true);
    Frame();
    EXPECT_NEAR(group->Alpha(), 0.8f * (1 - (1.0f / 30) / 0.1f), 1e-3f) << "a third of the way after one frame";
    Frames(3);
    EXPECT_FLOAT_EQ(group->Alpha(), 0) << "gone by a tenth of a second, and stays gone";
    Pointer(middle, false);
    Frame();
    EXPECT_NEAR(group->Alpha(), 0.8f / 3, 1e-3f) << "a frame of a thirtieth closes a third of the gap";
    Frame();
    EXPECT_NEAR(group->Alpha(), 0.8f * (1 - 4.0f / 9), 1e-3f);
    // Held again, then let go on a frame of a tenth of a second or more: all the way back at once.
    Pointer(middle, true);
    Frames(4);
    Pointer(middle, false);
    Frame(0.15);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.8f);
}

} // namespace
} // namespace UiTest
