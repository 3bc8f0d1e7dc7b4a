/*
 * Drives one app button with an icon and a label, by direct presses and by pointer, and checks its
 * clicks, haptics, movement and tint. SetUp builds a fresh button for each test and counts clicks
 * through the event that limits them to one per interval. A test that needs a later press to stand
 * on its own therefore runs frames first, to let that interval pass.
 */
#include "ui/Layout.h"
#include "ui/ScreenFixture.h"
#include "ui/SortingOrder.h"
#include "ui/widgets/UIAppButton.h"

namespace UiTest {
namespace {

using namespace Game::UI;

class ButtonTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Engine::GameObject& screen = Layout::Screen(Scene(), "Screen", SortingOrder::Screen);
        parts.emplace(Layout::Button(screen, "Play", {.textKey = "LEVEL", .icon = Icon::Play}));
        parts->button.OnClickWithInterval().Subscribe(parts->button, [this] { ++clicks; });
        Frame();
    }

    // Empty until SetUp fills it, because the button needs the scene; the tests dereference it
    // unchecked.
    std::optional<Layout::ButtonParts> parts;
    int clicks = 0;
};

TEST_F(ButtonTest, AcceptsOneClickPerIntervalOfGameTime) {
    struct Case {
        const char* name;
        double gap; // seconds of game time between the two clicks
        float timeScale;
        int clicks;
    };
    for (const Case c :
         {Case{"0.1 s apart", 0.1, 1, 1}, Case{"exactly the interval", 0.2, 1, 2}, Case{"game paused", 0.5, 0, 1}}) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        // The cases share one button, so the interval begun by the last case's click must run out
        // here, or this case's first press would be dropped.
        Frames(10);
        Engine::Time::SetTimeScale(c.timeScale);
        parts->button.Press();
        Frame(c.gap);
        parts->button.Press();
        EXPECT_EQ(clicks, c.clicks);
        // Game time must run again before the next case, whose waiting frames would otherwise not
        // count.
        Engine::Time::SetTimeScale(1);
    }
}

TEST_F(ButtonTest, AClickAsksForASelectionHapticAndADisabledButtonStaysSilent) {
    parts->button.Press();
    Frames(2);
    EXPECT_EQ(Felt(), std::vector{Platform::HapticPreset::Selection});

    // Outlasts the click interval, so that the silence below comes from the disabled state alone.
    // Felt() still holds the first haptic, hence a size of 1 and not 0.
    Frames(10);
    parts->button.SetInteractable(false);
    Tap(parts->face);
    Frames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Felt().size(), 1u) << "a disabled button gives no haptic";
}

TEST_F(ButtonTest, APressSinksTheFaceOntoItsLipAndAReleaseLiftsIt) {
    auto& face = *parts->face.GetComponent<Engine::RectTransform>();
    // A copy, since the position read through `face` changes with the press.
    const glm::vec2 rest = face.AnchoredPosition();
    const glm::vec2 at = ScreenPoint(parts->face);
    Pointer(at, true);
    Frame();
    EXPECT_FLOAT_EQ(face.AnchoredPosition().y, rest.y - Theme::Metric::Lip);
    Pointer(at, false);
    Frame();
    EXPECT_EQ(face.AnchoredPosition(), rest);
    EXPECT_EQ(clicks, 1) << "a tap on the face clicks the button";
}

TEST_F(ButtonTest, TintsEveryGraphicOfTheButtonTogether) {
    parts->button.SetInteractable(false);
    Frames(5);
    const auto& graphics = parts->button.Graphics();
    // Stops the test on a short list, which the loop below would pass while checking little or
    // nothing.
    ASSERT_GE(graphics.size(), 4u) << "lip, face, gloss, icon and label";
    for (const auto& graphic : graphics)
        EXPECT_EQ(graphic->Tint(), parts->button.Colors().disabled);
}

TEST_F(ButtonTest, OtherTransitionsWarnAndChangeNothing) {
    parts->button.SetTransition(Engine::Transition::SpriteSwap);
    parts->button.SetInteractable(false);
    EXPECT_TRUE(std::ranges::any_of(lines, [](const std::string& line) {
        return line.find("Not implemented transition: SpriteSwap") != std::string::npos;
    }));
    for (const auto& graphic : parts->button.Graphics())
        EXPECT_EQ(graphic->Tint(), glm::vec4(1));
}

} // namespace
} // namespace UiTest
