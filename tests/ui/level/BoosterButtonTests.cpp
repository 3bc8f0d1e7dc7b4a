// The booster buttons' badges as the remote switches and the counts choose them.
#include "ui/level/LevelFixture.h"
#include "ui/level/UIHintButton.h"
#include "ui/level/UIPaintButton.h"
#include "ui/level/UITimeBoosterButton.h"

#include <stdexcept>

namespace UiTest {
namespace {

using namespace Game::UI;

// Builds the three buttons alone on a bare screen, without a header around them. They are 136 wide
// and stand 300 apart, so they do not overlap.
class BoosterButtonTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        Engine::GameObject& screen = Layout::Screen(Scene(), "Hud", SortingOrder::Hud);
        hint = &UIHintButton::Build(screen, Layout::Center({136, 150}, {-300, 0}));
        paint = &UIPaintButton::Build(screen, Layout::Center({136, 150}));
        timeBooster = &UITimeBoosterButton::Build(screen, Layout::Center({136, 150}, {300, 0}));
        Frame();
    }
    static bool Shown(const Engine::Component& button, const char* badge) {
        // Asks for the hierarchy and not just the badge's own flag, so Count/Counter is in view
        // only while Count is too.
        return button.Transform().Find(std::string("Face/") + badge)->GameObject().ActiveInHierarchy();
    }
    static std::string Number(const Engine::Component& button) {
        // Reads the label whether or not it is in view, so the number can be checked behind a
        // badge that hides it.
        return button.Transform().Find("Face/Count/Number")->GameObject().GetComponent<Engine::Label>()->Text();
    }
    // The badges in view, in a fixed order.
    static std::string Badges(const Engine::Component& button) {
        std::string shown;
        // Not every button has every badge, so a path that is not found is passed over. The order
        // is fixed and the names are joined by single spaces: a paint button with none left gives
        // "Count Video". An empty string means that no badge shows.
        for (const char* badge : {"Count", "Count/Counter", "Video", "Plus.svg", "Lock.svg"})
            if (button.Transform().Find(std::string("Face/") + badge) && Shown(button, badge))
                shown += std::string(shown.empty() ? "" : " ") + badge;
        return shown;
    }

    UIHintButton* hint = nullptr;
    UIPaintButton* paint = nullptr;
    UITimeBoosterButton* timeBooster = nullptr;
};

TEST_F(BoosterButtonTest, TheHintBadgeFollowsTheSwitchesAndTheCount) {
    struct Case {
        const char* timelimit;
        const char* lvptn;
        int hints;
        bool free;
        const char* badges;
    };
    // With timelimit at 0, lvptn decides: at 12 even three hints show the video, while at 17 the
    // count appears. With timelimit at 1, the count shows at lvptn 12 as well, and running out
    // gives the plus and not the video. A free hint shows no badge under either switch.
    for (const Case c : {Case{"0", "12", 3, false, "Video"}, Case{"0", "17", 3, false, "Count Count/Counter"},
                         Case{"0", "18", 0, false, "Video"}, Case{"1", "12", 0, false, "Plus.svg"},
                         Case{"1", "12", 2, false, "Count Count/Counter"}, Case{"1", "17", 2, true, ""},
                         Case{"0", "12", 5, true, ""}}) {
        SCOPED_TRACE(testing::Message() << "timelimit " << c.timelimit << ", lvptn " << c.lvptn << ", " << c.hints
                                        << (c.free ? " free" : ""));
        // The switches are set before Setup, as the badge is chosen from them there.
        Remote("timelimit", c.timelimit);
        Remote("lvptn", c.lvptn);
        hint->Setup(c.hints, c.free);
        EXPECT_EQ(Badges(*hint), c.badges);
        // The number is left unchecked for a free hint, where no badge would show it.
        if (!c.free)
            EXPECT_EQ(Number(*hint), std::to_string(c.hints));
    }
}

TEST_F(BoosterButtonTest, ThePaintBadgeShowsTheCountAnAdOrTheLock) {
    struct Case {
        int num;
        UIPaintButton::BadgeType type;
        const char* badges;
    };
    using T = UIPaintButton::BadgeType;
    // With none left, Count itself stays up and only its Counter gives way to the video. Under
    // Lock or None the whole Count goes, even with two in hand.
    for (const Case c : {Case{2, T::Count, "Count Count/Counter"}, Case{0, T::Count, "Count Video"},
                         Case{2, T::Lock, "Lock.svg"}, Case{2, T::None, ""}}) {
        SCOPED_TRACE(testing::Message() << c.num << " of type " << static_cast<int>(c.type));
        paint->Setup(c.num, c.type);
        EXPECT_EQ(Badges(*paint), c.badges);
        EXPECT_EQ(Number(*paint), std::to_string(c.num)) << "the count is written whatever shows";
    }
}

TEST_F(BoosterButtonTest, TheTimeBoosterBadgeShowsTheCountAPlusOrTheLock) {
    struct Case {
        int num;
        UITimeBoosterButton::BadgeType type;
        const char* badges;
    };
    using T = UITimeBoosterButton::BadgeType;
    // Here an empty count offers the plus where the paint button offers the video, and Free shows
    // nothing although two are held.
    for (const Case c : {Case{2, T::Count, "Count Count/Counter"}, Case{0, T::Count, "Count Plus.svg"},
                         Case{2, T::Free, ""}, Case{2, T::Lock, "Lock.svg"}}) {
        SCOPED_TRACE(testing::Message() << c.num << " of type " << static_cast<int>(c.type));
        timeBooster->Setup(c.num, c.type);
        EXPECT_EQ(Badges(*timeBooster), c.badges);
    }
    timeBooster->Setup(4, T::Count);
    EXPECT_EQ(Number(*timeBooster), "4");
    // 7 is cast to a badge type that does not exist, and Setup must throw rather than show some
    // default badge.
    EXPECT_THROW(timeBooster->Setup(1, static_cast<T>(7)), std::out_of_range);
}

TEST_F(BoosterButtonTest, ThePulseSwellsAndEbbsUntilStoppedAndThenSettlesAtUnitScale) {
    hint->PlayAnimation();
    float largest = 1;
    // Samples the scale on 45 frames in a row and keeps the largest, since the moment of the peak
    // is not known. Starting from 1 means a pulse that never swells fails the check for 1.1.
    for (int k = 0; k < 45; ++k) {
        Frame();
        largest = std::max(largest, hint->Transform().LocalScale().x);
    }
    EXPECT_TRUE(hint->IsPlaying());
    EXPECT_NEAR(largest, 1.1f, 0.01f);
    hint->StopAnimation();
    // Stopping is not checked at once: 0.2 s pass for the scale to return, and then it must be
    // exactly 1, not merely near it.
    Seconds(0.2);
    EXPECT_FALSE(hint->IsPlaying());
    EXPECT_FLOAT_EQ(hint->Transform().LocalScale().x, 1);
}

TEST_F(BoosterButtonTest, ButtonPosIsTheMiddleOfTheButton) {
    const glm::vec3 pos = hint->ButtonPos();
    const auto corners = hint->GetComponent<Engine::RectTransform>()->WorldCorners();
    // Corners 1 and 3 are top left and bottom right, so halfway between them is the centre,
    // wherever the pivot lies.
    EXPECT_LT(glm::distance(pos, (corners[1] + corners[3]) * 0.5f), 1e-4f);
    // The hint was built 300 to the left of the paint button, so its world position must be
    // further left as well.
    EXPECT_LT(pos.x, paint->ButtonPos().x);
}

} // namespace
} // namespace UiTest
