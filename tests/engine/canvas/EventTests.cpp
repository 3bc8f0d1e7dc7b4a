/*
 * Follows pointer input from a screen point to the widgets: hit order, clicks, dragging, toggles,
 * sliders and timed effects. Tests place widgets on the canvas and send Pointer a position and a
 * pressed flag, so a gesture is a series of calls and the release is the call where the flag turns
 * false. Positions are mostly written in canvas units and converted by Screen. TimedEvents adds a
 * clock of its own for gliding and fading, and the last test goes through the Input queue as the
 * frame loop does.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/support/UiFixture.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/canvas/widgets/ToggleGroup.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"

namespace {

using namespace Engine;

class Events : public Testing::UiFixture {
protected:
    Events() { CanvasScreen::SetSize({540, 960}); } // half the reference: screen points are half canvas units

    // The Image gives the button something to be hit and to tint; a Button alone has no graphic.
    Button& MakeButton(const std::string& name, glm::vec2 size, GameObject* parent = nullptr,
                       glm::vec2 at = glm::vec2(0)) {
        GameObject& object = Add(name, size, parent, at);
        object.AddComponent<Image>();
        return object.AddComponent<Button>();
    }
    // Screen point of a canvas point.
    static glm::vec2 Screen(glm::vec2 canvasPoint) { return canvasPoint * 0.5f; }
    static glm::vec2 Centre() { return Screen({540, 960}); }

    void Tap(glm::vec2 screen) {
        Pointer(screen, true);
        Pointer(screen, false);
    }
};

TEST_F(Events, HitsListEverythingUnderThePointTopmostFirstWithLayers) {
    auto& low = Add("Low", {400, 400}).AddComponent<Image>();
    GameObject& high = Add("High", {100, 100});
    high.AddComponent<Image>();
    high.SetLayer(Layers::NameToLayer("IgnorePointerOver"));
    GameObject& overlay = scene.CreateObject("Overlay");
    auto& overlayCanvas = overlay.AddComponent<Canvas>();
    // A higher order puts the whole overlay canvas in front of the fixture's canvas, whatever was
    // created first there.
    overlayCanvas.SetSortingOrder(5);
    GameObject& badge = scene.CreateObject("Badge", &overlay.Transform());
    badge.AddComponent<RectTransform>().SetSizeDelta({50, 50});
    badge.AddComponent<Image>();
    Canvas::BuildAll();

    const auto hits = EventSystem::Hits(Centre());
    ASSERT_EQ(hits.size(), 3u);
    // The overlay's badge leads through its sorting order. On the shared canvas the later sibling
    // lies on top, so High comes before Low.
    EXPECT_EQ(hits[0].object.Get(), &badge);
    EXPECT_EQ(hits[0].sortingOrder, 5);
    EXPECT_EQ(hits[1].object.Get(), &high);
    EXPECT_EQ(hits[1].layer, Layers::NameToLayer("IgnorePointerOver"));
    EXPECT_EQ(hits[2].object.Get(), &low.GameObject());

    // Off the badge and the small square only the big one is there, and it counts as over the UI.
    const glm::vec2 aside = Screen({540 + 150, 960});
    // 150 units aside is outside the badge (25 from its centre) and High (50), but inside Low
    // (200).
    EXPECT_EQ(EventSystem::Hits(aside).size(), 1u);
    badge.SetActive(false);
    low.SetRaycastTarget(false);
    Canvas::BuildAll();
    // Only High can still be hit. The mask names layers to leave out, so with it nothing counts,
    // and without it High does.
    EXPECT_FALSE(EventSystem::IsPointerOverUI(Centre(), Layers::MaskOf({"IgnorePointerOver"})));
    EXPECT_TRUE(EventSystem::IsPointerOverUI(Centre()));
}

TEST_F(Events, AButtonClicksOnPressAndReleaseOverItAndShowsItsPressedTint) {
    Button& button = MakeButton("Play", {300, 150});
    int clicks = 0;
    auto subscription = button.Clicked().Subscribe([&] { ++clicks; });
    ColorBlock colors;
    // With no fade the tint is reached at once and can be checked without a clock.
    colors.fadeDuration = 0;
    button.SetColors(colors);

    Pointer(Centre(), true);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(button.TargetGraphic()->Tint(), colors.pressed);
    Pointer(Centre(), false);
    EXPECT_EQ(clicks, 1);

    // Pressed on the button, released beside it: no click.
    Pointer(Centre(), true);
    // Still held but moved away: the button covers 390 to 690 across and 885 to 1035 up, so (100,
    // 100) is well outside.
    Pointer(Screen({100, 100}), true);
    Pointer(Screen({100, 100}), false);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());

    // Not interactable, by its own flag or by a group above: no click.
    button.SetInteractable(false);
    Tap(Centre());
    EXPECT_EQ(clicks, 1);
    // The button's own flag is turned on again so that only the group on the canvas above it can
    // stop the next click.
    button.SetInteractable(true);
    canvasObject->AddComponent<CanvasGroup>().SetInteractable(false);
    Tap(Centre());
    EXPECT_EQ(clicks, 1);
}

TEST_F(Events, AnObjectAboveTheButtonTakesThePointer) {
    Button& button = MakeButton("Play", {300, 150});
    int clicks = 0;
    auto subscription = button.Clicked().Subscribe([&] { ++clicks; });
    // As large as the canvas and added after the button, so it lies over it everywhere.
    GameObject& blocker = Add("Dim", {1080, 1920});
    auto& dim = blocker.AddComponent<Image>();
    Tap(Centre());
    EXPECT_EQ(clicks, 0);
    // A group that lets pointers through makes it as if the blocker were not there.
    blocker.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    Tap(Centre());
    EXPECT_EQ(clicks, 1);
    (void)dim;
}

TEST_F(Events, DraggingAScrollViewMovesItsContentAndCancelsTheButtonUnderThePointer) {
    GameObject& view = Add("View", {600, 400});
    view.AddComponent<Image>();
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = Add("Content", {600, 1200}, &view);
    auto& contentRect = *content.GetComponent<RectTransform>();
    // Hung from the viewport's top edge, with the pivot at its own top: an anchored y of 0 shows
    // the top and grows as the content is dragged up. The width follows the viewport, as the size
    // delta of 0 across adds nothing.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({0, 1200});
    scroll.SetContent(&contentRect);
    // Without inertia the content stays where the finger leaves it, so the positions can be
    // compared exactly.
    scroll.SetInertia(false);
    Button& row = MakeButton("Row", {500, 150}, &content, {0, -100});
    int clicks = 0;
    auto subscription = row.Clicked().Subscribe([&] { ++clicks; });

    Canvas::BuildAll();
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1); // at the top
    const glm::vec2 start = Screen({540, 960 + 100});
    Pointer(start, true);
    Pointer(start + glm::vec2(0, 20), true);
    Pointer(start + glm::vec2(0, 100), true);
    Pointer(start + glm::vec2(0, 100), false);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(row.IsPressed());
    EXPECT_NEAR(contentRect.AnchoredPosition().y, 200, 1e-3f); // 100 screen points are 200 canvas units
    // The content can travel 1200 - 400 = 800 units, and 1 is the top: after 200 units, 0.75 is
    // left.
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1 - 200.0f / 800.0f, 1e-4f);

    // It never leaves the viewport's edges.
    Pointer(start, true);
    Pointer(start + glm::vec2(0, 2000), true);
    Pointer(start + glm::vec2(0, 2000), false);
    // The finger asks for 4000 units, but the content stops after 800, at the bottom.
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0, 1e-4f);
    EXPECT_NEAR(contentRect.AnchoredPosition().y, 800, 1e-3f);
}

TEST_F(Events, TogglesInAGroupTurnEachOtherOff) {
    GameObject& groupObject = Add("Tabs", {1000, 200});
    auto& group = groupObject.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<bool> changes;
    for (int i = 0; i < 3; ++i) {
        // The tabs stand at -300, 0 and 300, so a tap at the centre reaches the second one.
        GameObject& object = Add("Tab", {200, 200}, &groupObject, {static_cast<float>(-300 + 300 * i), 0});
        object.AddComponent<Image>();
        auto& toggle = object.AddComponent<Toggle>();
        toggle.SetCheckmark(&Add("Check", {50, 50}, &object));
        toggle.SetGroup(&group);
        toggles.push_back(&toggle);
    }
    // Done before anyone listens, so the recorded changes come from the taps alone.
    toggles[0]->SetIsOn(true);
    toggles[1]->ValueChanged().Subscribe(*toggles[1], [&](bool on) { changes.push_back(on); });

    Tap(Centre());
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_EQ(group.Active(), toggles[1]);
    EXPECT_TRUE(toggles[1]->Checkmark()->ActiveSelf());
    EXPECT_FALSE(toggles[0]->Checkmark()->ActiveSelf());
    // The group keeps one on: clicking it again changes nothing.
    Tap(Centre());
    EXPECT_TRUE(toggles[1]->IsOn());
    // One entry: the second tap does not report a value that stayed the same.
    EXPECT_EQ(changes, (std::vector<bool>{true}));
}

TEST_F(Events, ASliderFollowsThePointerAndKeepsToItsRange) {
    GameObject& object = Add("Volume", {800, 100});
    object.AddComponent<Image>();
    auto& slider = object.AddComponent<Slider>();
    slider.SetRange(0, 10);
    GameObject& fill = Add("Fill", {0, 0}, &object);
    slider.SetFill(fill.GetComponent<RectTransform>());
    std::vector<float> values;
    auto subscription = slider.ValueChanged().Subscribe([&](float v) { values.push_back(v); });

    Pointer(Screen({540 + 200, 960}), true); // three quarters along
    // The slider runs from 140 to 940, so 740 is 600 of its 800 units, and 0.75 of the range 0 to
    // 10 is 7.5.
    EXPECT_FLOAT_EQ(slider.Value(), 7.5f);
    Pointer(Screen({2000, 960}), true);
    // Far beyond the right end the held slider still follows, but stops at its maximum.
    EXPECT_FLOAT_EQ(slider.Value(), 10);
    Pointer(Screen({2000, 960}), false);
    EXPECT_EQ(fill.GetComponent<RectTransform>()->AnchorMax().x, 1);
    slider.SetValue(-3);
    // Releasing at the maximum adds no entry, and -3 is reported as the 0 it was limited to.
    EXPECT_EQ(values, (std::vector<float>{7.5f, 10, 0}));
}

} // namespace

namespace {

using namespace Engine;

// Frames on a made-up clock, running the scene's updates like the frame loop does.
class TimedEvents : public Events {
protected:
    // The clock is shared by the whole process, so it is reset before the test and again after it.
    TimedEvents() { Time::Reset(0); }
    ~TimedEvents() override { Time::Reset(0); }

    // Runs one frame of a sixtieth of a second. The clock moves first, so the pointer and the
    // updates after it both work with the new frame's time.
    void Frame(glm::vec2 screen, bool pressed) {
        now += 1.0 / 60;
        Time::BeginFrame(now);
        Pointer(screen, pressed);
        scene.RunStart();
        scene.RunUpdate();
    }

    double now = 0;
};

TEST_F(TimedEvents, AFlungListGlidesOnAndSlowsDownEvenWhileTheGameIsPaused) {
    GameObject& view = Add("View", {600, 400});
    view.AddComponent<Image>();
    auto& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = Add("Content", {600, 4000}, &view);
    auto& contentRect = *content.GetComponent<RectTransform>();
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({0, 4000});
    scroll.SetContent(&contentRect);
    // Stops scaled time, so any movement from here on has to come from real time.
    Time::SetTimeScale(0);

    glm::vec2 finger = Centre();
    Frame(finger, true);
    // 15 screen points are 30 canvas units a frame. The movement has to be spread over frames to
    // give the release a speed.
    for (int i = 0; i < 5; ++i)
        Frame(finger += glm::vec2(0, 15), true);
    Frame(finger, false);
    const float released = contentRect.AnchoredPosition().y;
    EXPECT_GT(scroll.Velocity().y, 0);
    Frame(finger, false);
    // The distance covered in the first frame after letting go, to be compared with one frame
    // about half a second later.
    const float firstGlide = contentRect.AnchoredPosition().y - released;
    for (int i = 0; i < 30; ++i)
        Frame(finger, false);
    const float before = contentRect.AnchoredPosition().y;
    Frame(finger, false);
    EXPECT_GT(firstGlide, 0);
    EXPECT_LT(contentRect.AnchoredPosition().y - before, firstGlide);
    // The scale is shared as well and must not stay at 0 for later tests.
    Time::SetTimeScale(1);
}

TEST_F(TimedEvents, AButtonFadesItsTintInRealTime) {
    Button& button = MakeButton("Play", {300, 150});
    ColorBlock colors;
    colors.fadeDuration = 0.1f;
    colors.pressed = glm::vec4(0.5f, 0.5f, 0.5f, 1);
    button.SetColors(colors);
    Time::SetTimeScale(0);
    // A frame away from the button first, so that the press starts from its untouched tint.
    Frame(Screen({0, 0}), false);
    Frame(Centre(), true);
    const glm::vec4 early = button.TargetGraphic()->Tint();
    // One frame is about 0.017 of the 0.1 seconds, so the tint has left 1 but is still on its way
    // to 0.5.
    EXPECT_GT(early.r, 0.5f);
    EXPECT_LT(early.r, 1);
    // Ten more frames are about 0.167 seconds, longer than the whole fade, so the tint must have
    // arrived exactly.
    for (int i = 0; i < 10; ++i)
        Frame(Centre(), true);
    EXPECT_EQ(button.TargetGraphic()->Tint(), colors.pressed);
    Time::SetTimeScale(1);
}

} // namespace

namespace {

using namespace Engine;

TEST_F(Events, TheFrameLoopsInputReachesButtonsByMouseAndByFinger) {
    Button& button = MakeButton("Play", {300, 150});
    int clicks = 0;
    auto subscription = button.Clicked().Subscribe([&] { ++clicks; });
    // Drops whatever earlier tests left in the shared input state.
    Input::Reset();
    // The order matters: queued input becomes this frame's state, the layout is built, and only
    // then is the pointer matched against it.
    const auto frame = [] {
        Input::BeginFrame();
        Canvas::BuildAll();
        EventSystem::ProcessInput();
    };
    Input::QueueMouseDown(0, Centre());
    frame();
    Input::QueueMouseUp(0, Centre());
    frame();
    EXPECT_EQ(clicks, 1);

    Input::QueueTouchDown(7, Centre());
    frame();
    Input::QueueTouchUp(7, Centre());
    frame();
    // One more frame without input: the finished touch must not click a second time.
    frame();
    EXPECT_EQ(clicks, 2);
    Input::Reset();
}

} // namespace
