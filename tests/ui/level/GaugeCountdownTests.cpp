// The stage gauge's fill and dots, a stage marker's two states, and the count-down's text and warnings.
#include "ui/Animations.h"
#include "ui/Screens.h"
#include "ui/level/Countdown.h"
#include "ui/level/GaugeStageView.h"
#include "ui/level/GaugeView.h"
#include "ui/level/LevelFixture.h"
#include "ui/level/UIHeaderV2.h"

namespace UiTest {
namespace {

using namespace Game::UI;
using Game::GameMode;

// Builds a gauge alone on a screen. The tests drive it directly and no level is played.
class GaugeTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        Engine::GameObject& screen = Layout::Screen(Scene(), "Hud", SortingOrder::Hud);
        gauge = &GaugeView::Build(screen, Layout::Center({360, 40}));
        Frame();
    }
    float FillShare() const {
        // The fill is sized by its right anchor, so AnchorMax().x is the filled share of the
        // track, from 0 to 1.
        return gauge->Transform().Find("Track/Fill")->GameObject().GetComponent<Engine::RectTransform>()->AnchorMax().x;
    }

    GaugeView* gauge = nullptr;
};

TEST_F(GaugeTest, AStageMarkerHidesAtSetupAndPopsInToStayWhenActive) {
    Engine::GameObject& marker = Layout::Node(gauge->GameObject(), "Stage", Layout::Center({40, 40}));
    auto& animator = marker.AddComponent<Engine::Animator>();
    animator.SetController(Animations::GaugeStage());
    auto& stage = marker.AddComponent<GaugeStageView>();
    Frame();
    // Reads the scale anew at each call, so the same name serves before, during and after the
    // animation.
    const auto scale = [&] { return marker.Transform().LocalScale().x; };
    stage.Setup();
    Frame();
    EXPECT_EQ(animator.CurrentState().nameHash, GaugeStageView::AnimationHash::Hide());
    EXPECT_FLOAT_EQ(scale(), 0);
    stage.PlayActive();
    Seconds(0.2);
    EXPECT_EQ(animator.CurrentState().nameHash, GaugeStageView::AnimationHash::Active());
    // Sampled 0.2 s in, when the pop is past full size. By 0.7 s it must have come to rest at
    // exactly 1.
    EXPECT_GT(scale(), 1) << "it overshoots on the way in";
    Seconds(0.5);
    EXPECT_FLOAT_EQ(scale(), 1);
    stage.Setup();
    Frame();
    EXPECT_FLOAT_EQ(scale(), 0);
}

TEST_F(GaugeTest, TheFillGlidesFromDotToDotAndEachDotLightsAsItIsReached) {
    // Three stages put dots at 0, 0.5 and 1 of the track, so the share is the value over two. The
    // first dot is lit from the start.
    gauge->Setup(3);
    EXPECT_EQ(gauge->LitCount(), 1) << "the first stage is under way";
    EXPECT_FLOAT_EQ(FillShare(), 0);

    gauge->PlayActive(1);
    Seconds(0.5);
    // Half a second is half of the glide: the value is near 0.5 and the share near 0.25. The
    // second dot waits until the value reaches 1.
    EXPECT_NEAR(gauge->Value(), 0.5f, 0.05f);
    EXPECT_NEAR(FillShare(), 0.25f, 0.03f);
    EXPECT_EQ(gauge->LitCount(), 1);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(gauge->Value(), 1);
    EXPECT_FLOAT_EQ(FillShare(), 0.5f);
    EXPECT_EQ(gauge->LitCount(), 2);

    gauge->PlayMax();
    Seconds(1.1);
    // PlayMax runs to the number of stages, 3, which is past the last dot at 2. The share would be
    // 1.5 but stops at 1, and no more than three dots light.
    EXPECT_FLOAT_EQ(gauge->Value(), 3);
    EXPECT_FLOAT_EQ(FillShare(), 1);
    EXPECT_EQ(gauge->LitCount(), 3);

    // Going back from 3 to 1 also puts the third dot out, with no frame in between.
    gauge->SetSliderValue(1);
    EXPECT_EQ(gauge->LitCount(), 2) << "a jump shows at once";
    gauge->Setup(2);
    EXPECT_EQ(gauge->Value(), 0);
    EXPECT_EQ(gauge->LitCount(), 1);
}

TEST_F(GaugeTest, AOneStageLevelShowsNoGaugeAndPointersPassThrough) {
    gauge->Setup(1);
    Frame();
    EXPECT_FALSE(gauge->Transform().Find("Track")->GameObject().ActiveInHierarchy());
    gauge->Setup(4);
    Frame();
    EXPECT_TRUE(gauge->Transform().Find("Track")->GameObject().ActiveInHierarchy());
    // The gauge is in view at this point, so the pointer passes through by design of the gauge and
    // not because it is hidden.
    EXPECT_FALSE(Hittable(gauge->GameObject()));
}

TEST(CountdownFormat, MinutesAndWholeSecondsWithoutHours) {
    // Seconds are cut, not rounded, so 59.9 is "00:59" and never "01:00". Negative time reads as
    // zero. Hours are dropped: 3605 s is 60 min 5 s, and the minutes start again at 00.
    const std::vector<std::pair<float, const char*>> table = {{59.9f, "00:59"}, {60, "01:00"}, {61, "01:01"},
                                                              {0.4f, "00:00"},  {-3, "00:00"}, {3605, "00:05"},
                                                              {3599, "59:59"}};
    for (const auto& [seconds, text] : table)
        EXPECT_EQ(Countdown::Format(seconds), text) << seconds;
}

class CountdownTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        header = &AddScreen<UIHeaderV2>(Scene());
        // The header is shown with its timer on, because the count-down is reached through it.
        header->Show(GameMode::Level, 1, false, true, true, true, false);
        Frame();
        text = header->Transform().Find("Header/Timer/TimeText")->GameObject().GetComponent<Engine::Label>();
        // The colour is kept before any blink, as the measure of whether a later one has faded
        // back.
        plain = text->Color();
    }
    const Countdown& Clock() const { return header->Countdown(); }

    UIHeaderV2* header = nullptr;
    Engine::Label* text = nullptr;
    glm::vec4 plain{0};
};

TEST_F(CountdownTest, TheLastMinutePulsesAndTheLastElevenSecondsBlink) {
    header->SetTime(90, false);
    EXPECT_EQ(text->Text(), "01:30");
    header->SetTime(61.0f, true);
    EXPECT_EQ(text->Text(), "01:01");
    EXPECT_FALSE(Clock().IsScaling());
    // 60.9 is cut to 60, and the pulse goes by that displayed second. 61.0 just above stays calm.
    header->SetTime(60.9f, true);
    EXPECT_EQ(text->Text(), "01:00");
    EXPECT_TRUE(Clock().IsScaling()) << "the first pulse plays at 60";
    EXPECT_FALSE(Clock().IsBlinking());
    Seconds(0.2);
    EXPECT_GT(text->Transform().LocalScale().x, 1.02f);
    Seconds(0.3);
    EXPECT_NEAR(text->Transform().LocalScale().x, 1, 1e-3f);

    header->SetTime(30.5f, true);
    Seconds(0.5);
    // Blinking is measured as red gaining on green compared with the plain colour, so the exact
    // warning shade may change. A single blink does not count as IsBlinking, which is kept for the
    // lasting one.
    EXPECT_GT(text->Color().r - text->Color().g, plain.r - plain.g + 0.3f) << "30 blinks once";
    EXPECT_FALSE(Clock().IsBlinking());
    Seconds(0.6);
    EXPECT_LT(glm::distance(text->Color(), plain), 0.02f);

    // 10.99 is cut to 10, the first of the eleven displayed seconds from 10 down to 0.
    header->SetTime(10.99f, true);
    EXPECT_EQ(text->Text(), "00:10");
    EXPECT_TRUE(Clock().IsBlinking());
    // SetTime is not called during this wait, so the blink must repeat by itself.
    Seconds(3.25);
    EXPECT_GT(text->Color().r - text->Color().g, 0.5f) << "the blink goes on";

    // A new second without animation ends both warnings, as when time is added. The flags drop at
    // once, while colour and scale get 0.6 s to return.
    header->SetTime(40, false);
    EXPECT_FALSE(Clock().IsBlinking());
    EXPECT_FALSE(Clock().IsScaling());
    Seconds(0.6);
    EXPECT_LT(glm::distance(text->Color(), plain), 0.02f);
    EXPECT_NEAR(text->Transform().LocalScale().x, 1, 1e-3f);
}

TEST_F(CountdownTest, ASecondCallInTheSameDisplayedSecondChangesNothing) {
    header->SetTime(12.8f, true);
    // 12.8 and 12.2 both display 12, so the second call is ignored as a whole, its false flag
    // included, and the pulse goes on.
    header->SetTime(12.2f, false);
    EXPECT_EQ(text->Text(), "00:12");
    EXPECT_TRUE(Clock().IsScaling()) << "a call without animation in the same second does not calm it";
    header->SetTime(8.5f, true);
    // The same holds within the last seconds: a repeated 8 must not break off the blink.
    header->SetTime(8.1f, true);
    EXPECT_TRUE(Clock().IsBlinking());
}

} // namespace
} // namespace UiTest
