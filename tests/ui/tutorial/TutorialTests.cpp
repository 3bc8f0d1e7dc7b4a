// The tutorial overlays: the style switch, the first level's overlay and finger, the timed notice, the button
// tutorials that lift a real header button, and the highlight layer.
#include "board/BoardView.h"
#include "engine/render/Camera.h"
#include "ui/Screens.h"
#include "ui/level/LevelFixture.h"
#include "ui/level/UIHeader.h"
#include "ui/level/UIHeaderV2.h"
#include "ui/tutorial/TutorialStyle.h"
#include "ui/tutorial/UIHighlightLayer.h"
#include "ui/tutorial/UIHintTutorial.h"
#include "ui/tutorial/UITimeBoosterTutorial.h"
#include "ui/tutorial/UITutorial.h"
#include "ui/tutorial/UITutorialDialog.h"
#include "ui/tutorial/UITutorialFinger.h"

namespace UiTest {
namespace {

using namespace Game::UI;
using Game::GameMode;

// Canvas units per world unit, with the board camera framing 19.56 units on a 1920-unit canvas.
constexpr float UnitsPerWorld = 1920 / Game::BoardView::Height;

// Gives the overlay tests a camera over the board, so board points have a known place on the
// canvas, and small readers for what a screen shows.
class TutorialTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // With a screen of 1080 by 1920, one pixel is one canvas unit, and the results can be
        // compared with UnitsPerWorld directly.
        Engine::Camera::SetScreenSize({1080, 1920});
        Engine::GameObject& camera = Scene().CreateObject("Camera");
        auto& lens = camera.AddComponent<Engine::Camera>();
        lens.SetOrthographic(true);
        // The orthographic size is half the visible height, so 19.56 world units fill 1920 canvas
        // units, about 98.2 for each.
        lens.SetOrthographicSize(Game::BoardView::Height / 2);
        // Standing over x 0 and z 0, the camera puts the board's origin at the canvas centre, so a
        // board point maps to (x, z) times UnitsPerWorld.
        camera.Transform().SetPosition({0, Game::BoardView::CameraHeight, 0});
        camera.Transform().SetEulerAngles(Game::BoardView::CameraEuler);
    }
    // Asks for the state in the hierarchy, so a node that is on under a hidden parent counts as
    // not shown.
    static bool Shown(const Engine::Component& screen, const char* path) {
        return screen.Transform().Find(path)->GameObject().ActiveInHierarchy();
    }
    static Engine::Label& LabelAt(const Engine::Component& screen, const char* path) {
        return *screen.Transform().Find(path)->GameObject().GetComponent<Engine::Label>();
    }
    // Which of a message box's four frames shows.
    static int FrameShown(const Engine::Component& screen, const char* box) {
        // Gives 0 to 3 for a single active frame, -1 for none and 99 for more than one, so two
        // frames left on together cannot pass for either: with Ink and Info both active, shown
        // goes from 1 to 99.
        int shown = -1;
        int k = 0;
        for (const char* frame : {"Card", "Ink", "Go", "Info"}) {
            if (screen.Transform().Find(std::string(box) + "/Box/" + frame)->GameObject().ActiveSelf())
                shown = shown < 0 ? k : 99;
            ++k;
        }
        return shown;
    }
};

TEST(TutorialStyleIndex, EveryValuePicksAnEntryAndNegativesCountFromTheEnd) {
    struct Case {
        int t, count, index;
    };
    // The remainder in C++ keeps the sign of the left side, so -4 % 3 is -1 and has to be brought
    // up to 2, while -6 leaves 0 and must stay there, not become 3. An empty list must answer 0
    // without dividing by it.
    for (const Case c :
         {Case{5, 3, 2}, Case{5, 2, 1}, Case{0, 4, 0}, Case{-1, 3, 2}, Case{-4, 3, 2}, Case{-6, 3, 0}, Case{7, 0, 0}})
        EXPECT_EQ(TutorialStyle::Index(c.t, c.count), c.index) << c.t << " of " << c.count;
}

TEST_F(TutorialTest, TheFirstLevelsOverlayShowsTheStyledMessageAndTheFingerAndTakesNoPointer) {
    UITutorial& tutorial = AddScreen<UITutorial>(Scene());
    Frame();
    EXPECT_FALSE(tutorial.IsShow());
    // The box has four frames, so 5 wraps round to frame 1 and -1 picks the last one, 3.
    for (const auto& [tutcolor, frame] : {std::pair{"0", 0}, std::pair{"5", 1}, std::pair{"-1", 3}}) {
        SCOPED_TRACE(testing::Message() << "tutcolor " << tutcolor);
        Remote("tutcolor", tutcolor);
        tutorial.Show();
        // Show must start with neither message nor finger, also on the later passes, when an
        // earlier pass has already put a message up.
        EXPECT_FALSE(tutorial.IsMessageShown());
        EXPECT_FALSE(tutorial.IsFingerShown());
        tutorial.ShowMessage("Drag the room");
        Seconds(0.3);
        EXPECT_TRUE(Shown(tutorial, "Message/Box"));
        EXPECT_EQ(LabelAt(tutorial, "Message/Box/MessageText").Text(), "Drag the room");
        EXPECT_EQ(FrameShown(tutorial, "Message"), frame);
        const glm::vec4 ink = Game::UI::Theme::Color(Game::UI::Theme::Palette::Ink);
        // Compares two truths: the text is ink exactly when frame 0, the Card, shows. On the other
        // frames any colour but ink passes.
        EXPECT_EQ(LabelAt(tutorial, "Message/Box/MessageText").Color() == ink, frame == 0) << "ink on cream only";
        tutorial.Hide();
        EXPECT_FALSE(tutorial.IsShow());
    }

    tutorial.Show();
    tutorial.ShowMessage("Drag the room");
    tutorial.ShowFinger();
    tutorial.PlayMove();
    Seconds(0.5);
    // The player has to drag the room lying under the message and the hand, so neither may catch
    // the pointer.
    EXPECT_FALSE(Hittable(tutorial.Transform().Find("Message/Box")->GameObject()));
    EXPECT_FALSE(Hittable(tutorial.Transform().Find("FingerLayer/Finger/Motion/Hand")->GameObject()));

    tutorial.HideMessage();
    Seconds(0.3);
    EXPECT_FALSE(Shown(tutorial, "Message/Box"));
    tutorial.HideFinger();
    EXPECT_FALSE(tutorial.IsFingerShown());
    // The look comes a single frame after the second call; a hide animation that switched the box
    // on again to fade it out would be caught here.
    tutorial.HideMessage();
    Frame();
    EXPECT_FALSE(Shown(tutorial, "Message/Box")) << "hiding a hidden message does not flash it up";
}

TEST_F(TutorialTest, TheMoveGestureRunsFromOneBoardPointToTheOtherAndGoesOnAcrossHiding) {
    UITutorial& tutorial = AddScreen<UITutorial>(Scene());
    Frame();
    tutorial.Show();
    // Points are given as x, height and z, and z becomes the canvas's y.
    tutorial.SetFingerPath({-2, 0, -5}, {1, 0, 2});
    tutorial.ShowFinger();
    tutorial.PlayMove();
    // FingerPosition answers the start of the path at once, without a frame in between.
    EXPECT_LT(glm::distance(tutorial.FingerPosition(), glm::vec2(-2, -5) * UnitsPerWorld), 0.5f);
    auto& motion =
        *tutorial.Transform().Find("FingerLayer/Finger/Motion")->GameObject().GetComponent<Engine::RectTransform>();
    // The gesture moves the Motion node relative to that start, so its end is the difference of
    // the two points, (1 - -2, 2 - -5) = (3, 7), or roughly 294 by 687 canvas units.
    Seconds(1.6);
    EXPECT_LT(glm::distance(motion.AnchoredPosition(), glm::vec2(3, 7) * UnitsPerWorld), 0.5f)
        << "the hand reaches the room's place";
    tutorial.HideFinger();
    Seconds(1);
    tutorial.ShowFinger();
    Frame();
    // No second PlayMove was called: showing the finger again must bring the Move state back by
    // itself.
    EXPECT_TRUE(tutorial.Transform()
                    .Find("FingerLayer/Finger")
                    ->GameObject()
                    .GetComponent<Engine::Animator>()
                    ->IsInState("Move"));
}

TEST_F(TutorialTest, TheRotationFingerStandsOverTheBoardPointItIsGiven) {
    UITutorialFinger& finger = AddScreen<UITutorialFinger>(Scene());
    Frame();
    EXPECT_FALSE(finger.IsShow());
    finger.Show({1.5f, 0, -3});
    EXPECT_TRUE(finger.IsShow());
    EXPECT_LT(glm::distance(finger.FingerPosition(), glm::vec2(1.5f, -3) * UnitsPerWorld), 0.5f);
    // Both texts must stand in the same log line, which is why one predicate looks for the two
    // together.
    EXPECT_TRUE(std::ranges::any_of(lines, [](const std::string& line) {
        return line.find("Screen Point: ") != std::string::npos && line.find("Local Point: ") != std::string::npos;
    }));
    Frame();
    EXPECT_FALSE(Hittable(finger.Transform().Find("FingerLayer/Finger/Motion/Hand")->GameObject()));
    finger.Hide();
    EXPECT_FALSE(finger.IsShow());
}

TEST_F(TutorialTest, ANoticeStaysThreeSecondsClosesOnATapAfterThatAndByItselfAtFive) {
    UITutorialDialog& notice = AddScreen<UITutorialDialog>(Scene());
    Frame();
    // Times are in seconds from the call of ShowAndHide; closedBy is when the task should be
    // complete.
    struct Case {
        const char* name;
        double tapAt; // seconds after the show; 0: no tap
        bool cancel;
        double closedBy;
    };
    for (const Case c : {Case{"tap at 2.9 s is ignored", 2.9, false, 5.0}, Case{"tap at 3.1 s", 3.1, false, 3.2},
                         Case{"no tap", 0, false, 5.0}, Case{"cancelled", 0, true, 0.1}}) {
        SCOPED_TRACE(c.name);
        Engine::CancellationSource source;
        Engine::Task<> shown = notice.ShowAndHide("Careful", source.Token());
        EXPECT_TRUE(notice.IsShow());
        EXPECT_FALSE(Hittable(notice.Transform().Find("Notice/Box")->GameObject())) << "play goes on under it";
        double at = 0;
        bool tapped = false;
        // The limit of six seconds turns a notice that never closes into a failed check instead of
        // a test that hangs.
        while (!shown.IsCompleted() && at < 6) {
            // On the first pass this comes before any frame has run, so the cancelled case should
            // end almost at once.
            if (c.cancel)
                source.Cancel();
            // Adding 1/30 over and over can land a hair below the wanted time, so the small
            // allowance keeps the tap on its frame: 3.1 s is frame 93 and 2.9 s is frame 87.
            if (c.tapAt > 0 && !tapped && at + 1e-6 >= c.tapAt) {
                Engine::Input::QueueMouseDown(0, {540, 300});
                tapped = true;
            } else if (tapped) {
                // The release follows a frame after the press, which makes the two a tap. Later
                // passes queue further releases, with no new press among them.
                Engine::Input::QueueMouseUp(0, {540, 300});
            }
            Frame();
            at += 1.0 / 30;
        }
        EXPECT_TRUE(shown.IsCompleted());
        EXPECT_FALSE(shown.IsCanceled()) << "a notice always ends normally";
        // The tolerance is three frames: a tap at 3.1 s with its release a frame later may close
        // the notice anywhere from 3.1 to 3.3 s.
        EXPECT_NEAR(at, c.closedBy, 0.1);
        EXPECT_FALSE(notice.IsShow());
        // The same notice serves all the cases, so it gets half a second to settle before it is
        // shown again.
        Seconds(0.5);
    }
}

// Puts a real header beside both button tutorials, so a test can follow one button out of the
// header and back. The hints count comes from the header's own signal and shows whether its
// listeners still hear a button that has been lifted away.
class ButtonTutorialTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        header = &AddScreen<UIHeaderV2>(Scene());
        hintTutorial = &AddScreen<UIHintTutorial>(Scene());
        boosterTutorial = &AddScreen<UITimeBoosterTutorial>(Scene());
        header->Show(GameMode::Level, 4, false, true, true, true, true);
        header->OnHintButtonClick().Subscribe(*header, [this] { ++hints; });
        // One frame lays the header out before a test reads where its buttons stand.
        Frame();
    }
    static glm::vec2 OnScreen(const Engine::Component& button) { return ScreenPoint(button.GameObject()); }

    UIHeaderV2* header = nullptr;
    UIHintTutorial* hintTutorial = nullptr;
    UITimeBoosterTutorial* boosterTutorial = nullptr;
    int hints = 0;
};

TEST_F(ButtonTutorialTest, TheLiftedHintButtonStaysInPlaceOverTheDimAndATapAnswersAndPutsItBack) {
    UIHintButton& hint = header->HintButton();
    // Parent and screen point are noted before the lift, as both are what the button must come
    // back to or keep.
    Engine::Transform* home = hint.Transform().Parent();
    const glm::vec2 before = OnScreen(hint);
    hintTutorial->ShowHintButton(hint);
    Seconds(0.4);
    EXPECT_TRUE(hintTutorial->IsShow());
    EXPECT_NE(hint.Transform().Parent(), home);
    EXPECT_LT(glm::distance(OnScreen(hint), before), 0.5f) << "the button does not move on screen";
    EXPECT_FALSE(Hittable(header->SettingButton().GameObject())) << "the dim covers the rest of the header";
    EXPECT_TRUE(Hittable(hint.GameObject()));
    const auto& rect = *hint.GetComponent<Engine::RectTransform>();
    // The finger aims at the middle of the button's lower half: the pivot's position, plus the way
    // to the rect's centre, less a quarter of the height. A button 120 high is pointed at 30 below
    // its centre.
    const glm::vec2 lower =
        glm::vec2(hint.Transform().LocalPosition()) + rect.Rect().Center() - glm::vec2(0, rect.Size().y / 4);
    EXPECT_LT(glm::distance(hintTutorial->FingerPosition(), lower), 0.5f) << "the finger points at the button";

    Tap(hint.GameObject());
    EXPECT_EQ(hintTutorial->Result(), UIHintTutorial::ResultType::Hint);
    EXPECT_EQ(hints, 1) << "the header heard the tap too";
    EXPECT_EQ(hint.Transform().Parent(), home);
    hintTutorial->Hide();
    Seconds(0.2);
    EXPECT_FALSE(hintTutorial->IsShow());
    Tap(hint.GameObject());
    EXPECT_EQ(hints, 2) << "back in the header it works as before";
}

TEST_F(ButtonTutorialTest, ShowingTwiceKeepsTheFirstLiftedButtonAndResetPutsItBackUntapped) {
    UIHintButton& hint = header->HintButton();
    Engine::Transform* home = hint.Transform().Parent();
    hintTutorial->ShowHintButton(hint);
    // By now the button's parent is the tutorial's own node. Were this call to note that as the
    // home, the tap below would put the button back in the wrong place.
    hintTutorial->ShowHintButton(hint);
    Frame();
    Tap(hint.GameObject());
    EXPECT_EQ(hint.Transform().Parent(), home) << "back in the header, not in the tutorial";
    EXPECT_EQ(hints, 1);
    EXPECT_EQ(hintTutorial->Result(), UIHintTutorial::ResultType::Hint);

    hintTutorial->ShowPaintButton(header->PaintButton());
    // Showing another button clears the answer that the earlier tap left.
    EXPECT_EQ(hintTutorial->Result(), UIHintTutorial::ResultType::None);
    EXPECT_TRUE(Shown(*hintTutorial, "Overlay/Message/Box/PaintMessage"));
    EXPECT_FALSE(Shown(*hintTutorial, "Overlay/Message/Box/HintMessage"));
    hintTutorial->ResetPaintButton();
    // The paint button sits under the same parent as the hint button, so home serves for both.
    EXPECT_EQ(header->PaintButton().Transform().Parent(), home);
    // A reset with nothing lifted must change nothing, neither the parent nor the result.
    hintTutorial->ResetPaintButton();
    EXPECT_EQ(hintTutorial->Result(), UIHintTutorial::ResultType::None);
}

TEST_F(ButtonTutorialTest, HidingWithAButtonStillLiftedPutsItBackInTheHeader) {
    UITimeBoosterButton& button = header->TimeBoosterButton();
    Engine::Transform* home = button.Transform().Parent();
    // Two tutorials hold one button each at the same time, so each has to remember its own
    // button's place.
    boosterTutorial->ShowTapButton(button);
    hintTutorial->ShowPaintButton(header->PaintButton());
    Frame();
    boosterTutorial->Hide();
    hintTutorial->Hide();
    Seconds(0.2);
    EXPECT_EQ(button.Transform().Parent(), home);
    EXPECT_EQ(header->PaintButton().Transform().Parent(), home);
    EXPECT_TRUE(Hittable(button.GameObject())) << "the header's button is still there to press";
}

TEST_F(ButtonTutorialTest, TheTimeBoosterTutorialAnswersTheLiftedButtonsTap) {
    int boosts = 0;
    header->OnTimeBoosterButtonClick().Subscribe(*header, [&boosts] { ++boosts; });
    UITimeBoosterButton& button = header->TimeBoosterButton();
    boosterTutorial->ShowTapButton(button);
    Seconds(0.4);
    Tap(button.GameObject());
    EXPECT_EQ(boosterTutorial->Result(), UITimeBoosterTutorial::ResultType::TimeBooster);
    EXPECT_EQ(boosts, 1);
    boosterTutorial->Hide();
    Seconds(0.2);
    EXPECT_FALSE(boosterTutorial->IsShow());
}

TEST_F(TutorialTest, TheHighlightFramesTheTargetWithDarkStripsAroundIt) {
    UIHighlightLayer& layer = AddScreen<UIHighlightLayer>(Scene());
    Engine::GameObject& screen = Layout::Screen(Scene(), "Hud", SortingOrder::Hud);
    Engine::GameObject& target = Layout::Node(screen, "Target", Layout::Center({200, 100}, {100, 300}));
    Frame();
    EXPECT_FALSE(layer.IsShow());
    // The second argument widens the hole on each side, 20 left and right and 10 above and below,
    // so it adds twice that to the size.
    layer.StartHighlight(*target.GetComponent<Engine::RectTransform>(), {20, 10});
    Frame();
    // Rect is in the node's own space, so a corner on the canvas needs the node's position added,
    // as is done for Center below.
    const auto rect = [&layer](const char* name) {
        return layer.Transform().Find(name)->GameObject().GetComponent<Engine::RectTransform>()->Rect();
    };
    // The hole: x 540 + 100 +- 100 widened by 20, y 960 + 300 +- 50 widened by 10, around the canvas centre.
    const Engine::Rect hole{{540 + 0 - 20 - 540, 960 + 250 - 10 - 960}, {240, 120}};
    // Target x runs from 540 to 740 and y from 1210 to 1310, so the hole spans 520 to 760 and 1200
    // to 1320. Measured from the canvas centre its lower left corner is (-20, 240).
    const glm::vec2 centre(layer.Transform().Find("Center")->LocalPosition());
    EXPECT_LT(glm::distance(centre + rect("Center").min, hole.min), 0.5f);
    EXPECT_LT(glm::distance(rect("Center").size, hole.size), 0.5f);
    // The strips fill what the hole leaves of the canvas: 520 on the left, 320 on the right, 600
    // above and 1200 below.
    EXPECT_NEAR(rect("Left").size.x, 520, 0.5f);
    EXPECT_NEAR(rect("Right").size.x, 1080 - 760, 0.5f);
    EXPECT_NEAR(rect("Top").size.y, 1920 - 1320, 0.5f);
    EXPECT_NEAR(rect("Bottom").size.y, 1200, 0.5f);
    layer.StopHighlight();
    EXPECT_FALSE(layer.IsShow());
}

} // namespace
} // namespace UiTest
