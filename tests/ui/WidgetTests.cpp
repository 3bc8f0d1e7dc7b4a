/*
 * Runs the small shared widgets one at a time on a bare screen and checks what a player would see,
 * press or feel. Each test builds its widget through the layout helpers, then steps the fixture's
 * virtual clock, so delays and pulses are measured in exact frames. State that outlives a test,
 * such as the ad manager and the camera's screen size, is put back by the test that changed it.
 */
#include "engine/canvas/widgets/ToggleGroup.h"
#include "engine/render/Camera.h"
#include "services/ads/AdManager.h"
#include "ui/Layout.h"
#include "ui/ScreenFixture.h"
#include "ui/SortingOrder.h"
#include "ui/TestMediation.h"
#include "ui/WidgetLayout.h"
#include "ui/widgets/DelayActivate.h"
#include "ui/widgets/PlayButton.h"
#include "ui/widgets/SafeAreaFitter.h"
#include "ui/widgets/UIAppToggle.h"
#include "ui/widgets/UIBadge.h"
#include "ui/widgets/UICameraController.h"
#include "ui/widgets/UIRewardButton.h"
#include "ui/widgets/UIToggle.h"

#include <cmath>

namespace UiTest {
namespace {

using namespace Game::UI;

class WidgetTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        screen = &Layout::Screen(Scene(), "Screen", SortingOrder::Screen);
    }
    // The child is a path below the widget and must exist even when hidden, since the result of
    // the search is used directly. A child under a hidden parent counts as not shown.
    static bool Shows(const Engine::Component& widget, std::string_view child) {
        return widget.GameObject().Transform().Find(child)->GameObject().ActiveInHierarchy();
    }
    Engine::GameObject* screen = nullptr;
};

TEST_F(WidgetTest, ASwitchFlipsOnEachTapAndReportsChangesFromCodeToo) {
    UIToggle& toggle = Layout::Switch(*screen, "Sound", Layout::Center({200, 120}));
    int otherHandler = 0;
    toggle.GameObject().GetComponent<UIAppButton>()->OnClickWithInterval().Subscribe(toggle, [&] { ++otherHandler; });
    std::vector<bool> changes;
    toggle.OnChanged().Subscribe(toggle, [&](bool on) { changes.push_back(on); });
    Frame();
    EXPECT_TRUE(toggle.IsOn());
    Tap(toggle.GameObject());
    Frames(10);
    // Just below the 110 units of the switch, within the least touch size.
    Tap(ScreenPoint(toggle.GameObject()) - glm::vec2(0, 58));
    toggle.Set(false);
    // The two taps give false and then true, and Set adds the last false. Set is no click, so the
    // button's other handler hears only the two taps.
    EXPECT_EQ(changes, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(Shows(toggle, "On"));
    EXPECT_TRUE(Shows(toggle, "Off"));
    EXPECT_EQ(otherHandler, 2) << "handlers added after the switch was made still hear the button";
}

TEST_F(WidgetTest, AnAppToggleIsFeltAndHeardOnEveryChangeOfValueByItsGroupToo) {
    Engine::GameObject& groupObject = Layout::Node(*screen, "Group", Layout::Center({400, 200}));
    auto& group = groupObject.AddComponent<Engine::ToggleGroup>();
    std::vector<std::pair<int, bool>> heard;
    std::vector<UIAppToggle*> toggles;
    // The tabs stand at x = -100 and x = 100. The index is captured by value, so each handler
    // keeps reporting its own tab after the loop has moved on.
    for (int k = 0; k < 2; ++k) {
        Engine::GameObject& object =
            Layout::Node(groupObject, "Tab", Layout::Center({150, 150}, {k * 200.0f - 100, 0}));
        object.AddComponent<Engine::Image>();
        auto& toggle = object.AddComponent<UIAppToggle>();
        toggle.SetGroup(&group);
        toggle.OnToggleWithInterval().Subscribe(toggle, [&heard, k](bool on) { heard.emplace_back(k, on); });
        toggles.push_back(&toggle);
    }
    toggles[0]->SetIsOn(true);
    Frames(5);
    toggles[1]->SetIsOn(true);
    Frames(2);
    // Turning the second tab on makes the group turn the first one off, and that is reported
    // before the second's own change.
    EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{0, true}, {0, false}, {1, true}}));
    // Three changes but two haptics: the off and the on of the second step fall in the same frame
    // and share one.
    EXPECT_EQ(Felt().size(), 2u) << "one haptic per frame of changes";
}

TEST_F(WidgetTest, BadgesPulseInStepWhenEverTheyAppear) {
    Seconds(0.5);
    Engine::GameObject& first = Layout::Badge(*screen, Layout::Center({60, 60}));
    Frame();
    // The badges appear about 1.7 s apart, so they can only agree if their pulse does not start
    // from the moment each one appeared.
    Seconds(1.7);
    Engine::GameObject& second = Layout::Badge(*screen, Layout::Center({60, 60}, {200, 0}));
    Frames(3);
    const auto phase = [](const Engine::GameObject& badge) {
        // The whole part of the normalized time counts finished loops; the remainder is the place
        // within the pulse, so 2.3 and 0.3 are the same phase.
        return std::fmod(badge.GetComponent<Engine::Animator>()->CurrentState().normalizedTime, 1.0f);
    };
    EXPECT_NEAR(phase(first), phase(second), 0.02f);
    EXPECT_TRUE(first.GetComponent<Engine::Animator>()->IsInState("BadgeIdle"));
    EXPECT_FALSE(Engine::EventSystem::IsPointerOverUI(ScreenPoint(first))) << "a badge takes no pointers";
}

TEST_F(WidgetTest, ARewardButtonWaitsForAnAdvertisementAndThenStaysUsable) {
    auto mediation = std::make_shared<TestMediation>();
    Game::AdManager::ResetInstance();
    // The test keeps its own pointer to the mediation, so it can make the advertisement ready or
    // not while the manager is using it.
    Game::AdManager::Instance().SetProviders(mediation, nullptr);
    UIRewardButton& reward = Layout::RewardButton(*screen, "Watch", {.textKey = "LEVEL", .icon = Icon::Video});
    Frame();
    EXPECT_FALSE(reward.IsLoading()) << "nothing happens before Setup";

    reward.Setup();
    Frames(3);
    EXPECT_TRUE(reward.IsLoading());
    EXPECT_TRUE(Shows(reward, "Face/Loading"));
    EXPECT_FALSE(reward.Button().IsInteractable());

    mediation->ready = true;
    Frame();
    EXPECT_FALSE(Shows(reward, "Face/Loading"));
    EXPECT_TRUE(reward.Button().IsInteractable());
    // Once usable, the button ignores the loss of the advertisement; only another Setup starts the
    // wait again.
    mediation->ready = false;
    Frames(3);
    EXPECT_TRUE(reward.Button().IsInteractable()) << "it never goes back to waiting by itself";

    mediation->ready = true;
    reward.Setup();
    Frame();
    EXPECT_FALSE(reward.IsLoading()) << "set up with an advertisement loaded: usable at the first poll";
    // The manager is shared by the whole program, so it is reset to keep this mediation out of
    // later tests.
    Game::AdManager::ResetInstance();
}

TEST_F(WidgetTest, TheSafeAreaFitterAnchorsToTheAreaAndFollowsItsChanges) {
    Engine::GameObject& content = Layout::Fill(*screen, "Safe");
    content.AddComponent<SafeAreaFitter>();
    Frame();
    auto& rect = *content.GetComponent<Engine::RectTransform>();
    EXPECT_EQ(rect.AnchorMin(), glm::vec2(0));
    EXPECT_EQ(rect.AnchorMax(), glm::vec2(1));

    Engine::CanvasScreen::SetSize({1080, 2400});
    // The area begins 120 up and is 2160 tall on a screen of 2400, so the anchors are 120 / 2400 =
    // 0.05 and (120 + 2160) / 2400 = 0.95.
    Engine::CanvasScreen::SetSafeArea({{0, 120}, {1080, 2160}});
    // Clearing the log leaves out the line of the first fit. Of the two frames that follow, only
    // one may log, as the second finds nothing changed.
    lines.clear();
    Frames(2);
    EXPECT_FLOAT_EQ(rect.AnchorMin().y, 0.05f);
    EXPECT_FLOAT_EQ(rect.AnchorMax().y, 0.95f);
    EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& l) { return l.find("SafeArea: ") != l.npos; }), 1)
        << "applied once per change";
}

TEST_F(WidgetTest, ADelayedChildFollowsItsParentAndFinishesAWaitBegunBeforeAHide) {
    Engine::GameObject& parent = Layout::Node(*screen, "Dialog", Layout::Center({400, 400}));
    Engine::GameObject& close = Layout::Node(parent, "Close", Layout::Center({120, 120}));
    close.AddComponent<DelayActivate>(1.0f);
    Frame();
    EXPECT_FALSE(close.ActiveSelf());
    Seconds(1.1);
    EXPECT_TRUE(close.ActiveSelf()) << "a second after its parent appeared";

    parent.SetActive(false);
    Frames(2);
    EXPECT_FALSE(close.ActiveSelf()) << "hidden with its parent";
    parent.SetActive(true);
    const double shown = clock;
    Seconds(0.3);
    // The parent is hidden 0.3 s into the 1 s wait, and the wait goes on regardless. At its end
    // the child is switched on under a hidden parent, which is why ActiveSelf is read and not the
    // state in the hierarchy.
    parent.SetActive(false);
    double activated = 0;
    // Zero means not activated yet, as the clock is well past zero by now. The limit of 60 frames,
    // 2 s, ends the loop if the child never comes on, and the check after it then fails.
    for (int frame = 0; frame < 60 && activated == 0; ++frame) {
        Frame();
        if (close.ActiveSelf())
            activated = clock;
    }
    EXPECT_NEAR(activated - shown, 1.0, 0.1) << "the wait begun while shown runs out";
    Frame();
    EXPECT_FALSE(close.ActiveSelf()) << "and the next frame hides it again";
}

TEST_F(WidgetTest, TheUiCameraWidensOnNarrowScreensOnly) {
    struct Case {
        glm::ivec2 screen;
        float factor;
    };
    // The reference shape is 1080 / 1920 = 0.5625. A 1080 by 2400 screen has 0.45, and 0.5625 /
    // 0.45 = 1.25, so the size grows from 5 to 6.25. The wider 1440 by 1920 keeps 5.
    for (const Case c : {Case{{1080, 2400}, 1.25f}, Case{{1080, 1920}, 1}, Case{{1440, 1920}, 1}}) {
        Engine::Camera::SetScreenSize(c.screen);
        Engine::GameObject& object = Scene().CreateObject("UI camera");
        auto& camera = object.AddComponent<Engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(5);
        auto& controller = object.AddComponent<UICameraController>();
        controller.Setup();
        EXPECT_NEAR(camera.OrthographicSize(), 5 * c.factor, 1e-4f) << c.screen.x << "x" << c.screen.y;
        // Each call hands out the next order, so reading it twice gives 101 and then 102. The next
        // pass, with a new controller, starts from 101 again.
        EXPECT_EQ(controller.MaxOrderInLayer(), 101);
        EXPECT_EQ(controller.MaxOrderInLayer(), 102);
        object.Destroy();
    }
    // The camera's screen size is static and the base fixture does not set it, so the test leaves
    // a plain 9:16 size behind.
    Engine::Camera::SetScreenSize({540, 960});
}

TEST_F(WidgetTest, ThePlayButtonTakesItsTextAndLookAndPassesClicksOn) {
    PlayButton& play = Layout::Play(*screen, Layout::Bottom({620, 190}, {0, 200}));
    int clicks = 0;
    play.OnClickWithInterval().Subscribe(play, [&] { ++clicks; });
    play.Setup("Level 14", false);
    Frame();
    EXPECT_EQ(
        play.GameObject().Transform().Find("Face/Content/Label")->GameObject().GetComponent<Engine::Label>()->Text(),
        "Level 14");
    EXPECT_FALSE(play.IsHard());
    Tap(play.GameObject());
    EXPECT_EQ(clicks, 1);

    // The same button is set up a second time, and the new look must be there at once, without a
    // frame in between.
    play.Setup("Hard Level 15", true);
    EXPECT_TRUE(play.IsHard());
    EXPECT_TRUE(Shows(play, "Face/Content/Hard.svg"));
    EXPECT_EQ(play.GameObject().Transform().Find("Face")->GameObject().GetComponent<Engine::Image>()->Color(),
              Layout::Look(Layout::ButtonColor::Red).face);
}

} // namespace
} // namespace UiTest
