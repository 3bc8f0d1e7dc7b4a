// The booster shop and the two booster effects: what each shows and answers, and pictures of them beside the
// test program.
#include "engine/canvas/Label.h"
#include "ui/Screens.h"
#include "ui/Screenshot.h"
#include "ui/booster/UIBoosterShop.h"
#include "ui/booster/UIPaint.h"
#include "ui/booster/UITimeBooster.h"
#include "ui/level/LevelFixture.h"

#include <fmt/format.h>
#include <stdexcept>

namespace UiTest {
namespace {

using namespace Game::UI;
using Kind = UIBoosterShop::IconType;
using Result = UIBoosterShop::ResultType;

// Shows or plays a screen in a test scene, lets time pass, then reads which objects are active,
// what can be pressed and which answer is held. Objects are reached by path where their place in
// the tree matters, and by name where only the button counts.
class BoosterScreens : public LevelFixture {
protected:
    // The path starts at the screen's own transform. It also reaches objects that are switched
    // off, as the tests ask for an Overlay they expect to be inactive.
    Engine::GameObject& At(const Engine::Component& screen, const std::string& path) const {
        return screen.Transform().Find(path)->GameObject();
    }
    // The first object of that name under the screen.
    static Engine::GameObject& Named(const Engine::Component& screen, const std::string& name) {
        for (auto* rect : screen.GameObject().GetComponentsInChildren<Engine::RectTransform>())
            if (rect->GameObject().Name() == name)
                return rect->GameObject();
        // The return is a reference and has to name something, so a missing button ends the test
        // here with its name.
        throw std::runtime_error("no " + name);
    }
    static constexpr const char* Card = "Dialog/Panel/Card";
};

TEST_F(BoosterScreens, TheShopShowsOnlyTheKindAskedForAtNineHundredAndAnswersEachButton) {
    UIBoosterShop& shop = AddScreen<UIBoosterShop>(Scene());
    Frame();
    // Show is called for the next kind with no Hide between, so each round after the first also
    // checks that the last picture has gone.
    for (const auto& [kind, shown] :
         {std::pair{Kind::Hint, "Hint"}, {Kind::Paint, "Paint"}, {Kind::TimeBooster, "TimeBooster"}}) {
        SCOPED_TRACE(shown);
        shop.Show(kind);
        Seconds(0.4);
        // For Paint the three answers must be false, true, false.
        for (const char* picture : {"Hint", "Paint", "TimeBooster"})
            EXPECT_EQ(At(shop, fmt::format("{}/{}", Card, picture)).ActiveInHierarchy(), picture == std::string(shown));
        EXPECT_EQ(At(shop, fmt::format("{}/Buy/Face/Content/Label", Card)).GetComponent<Engine::Label>()->Text(),
                  "900");
        EXPECT_EQ(shop.Result(), Result::None);
    }
    const std::pair<const char*, Result> buttons[] = {
        {"Buy", Result::Buy}, {"Gems", Result::Gem}, {"Close", Result::Close}};
    // The shop still stands open from the last round above, and clearing first ties the answer to
    // this tap.
    for (const auto& [button, answer] : buttons) {
        SCOPED_TRACE(button);
        shop.ClearResult();
        Tap(Named(shop, button));
        Frame();
        EXPECT_EQ(shop.Result(), answer);
    }
    // The message is built only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BoosterScreens, ThePaintEffectHoldsUntilHiddenAndTheTimeEffectEndsByItselfNeitherTakingPointers) {
    UIPaint& paint = AddScreen<UIPaint>(Scene());
    UITimeBooster& time = AddScreen<UITimeBooster>(Scene());
    Frame();
    EXPECT_FALSE(At(paint, "Overlay").ActiveInHierarchy());
    EXPECT_FALSE(At(time, "Overlay").ActiveInHierarchy());
    paint.Play();
    time.Play();
    Seconds(0.5);
    EXPECT_TRUE(At(paint, "Overlay/Tile").ActiveInHierarchy());
    EXPECT_FALSE(Hittable(At(paint, "Overlay/Tile"))) << "a drag under the effect goes on";
    EXPECT_FALSE(Hittable(At(time, "Overlay/Tile")));
    // This comes on top of the half second already run, so the time effect is past its end while
    // the paint, started with it, still holds.
    Seconds(UITimeBooster::PlaySeconds);
    EXPECT_FALSE(time.IsPlaying());
    EXPECT_FALSE(At(time, "Overlay").ActiveInHierarchy());
    EXPECT_TRUE(paint.IsPlaying()) << "the rooms are coloured while it shows";
    EXPECT_TRUE(At(paint, "Overlay").ActiveInHierarchy());
    paint.Hide();
    Frame();
    EXPECT_FALSE(At(paint, "Overlay").ActiveInHierarchy());
}

// Pictures: each kind of shop, and each effect at its height.
TEST_F(BoosterScreens, Pictures) {
    Screenshot shot;
    std::string error;
    if (!shot.Open(error))
        GTEST_SKIP() << "no OpenGL ES 3 context here: " << error;
    UIBoosterShop& shop = AddScreen<UIBoosterShop>(Scene());
    Frame();
    for (const auto& [kind, name] :
         {std::pair{Kind::Hint, "hint"}, {Kind::Paint, "paint"}, {Kind::TimeBooster, "time"}}) {
        shop.Show(kind);
        Seconds(0.4);
        EXPECT_TRUE(shot.Draw({540, 960}, fmt::format("booster-shop-{}.png", name)));
    }
    // The shop is put away and given time to leave before the effects are drawn.
    shop.Hide();
    Seconds(0.4);
    UIPaint& paint = AddScreen<UIPaint>(Scene());
    Frame();
    paint.Play();
    Seconds(0.7);
    EXPECT_TRUE(shot.Draw({540, 960}, "booster-paint.png"));
    paint.Hide();
    UITimeBooster& time = AddScreen<UITimeBooster>(Scene());
    Frame();
    time.Play();
    Seconds(0.5);
    EXPECT_TRUE(shot.Draw({540, 960}, "booster-time.png"));
    // A failed picture does not end the test, so this line is reached after one too.
    shot.Close();
}

} // namespace
} // namespace UiTest
