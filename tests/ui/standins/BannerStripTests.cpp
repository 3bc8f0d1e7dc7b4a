#include "ui/standins/StandInFixture.h"
#include "ui/standins/UIBannerStrip.h"

namespace UiTest {
namespace {

using Game::UI::UIBannerStrip;

class BannerStripTest : public StandInFixture {
protected:
    static UIBannerStrip& Banner() { return *UIBannerStrip::Instance(); }
};

TEST_F(BannerStripTest, IsVisibleExactlyWhileTheMediationShowsItsBanner) {
    EXPECT_FALSE(Banner().IsShown()) << "a banner nobody showed never appears";
    Desk().Ads.ShowBanner("banner");
    // The strip is checked after a run of the game, not directly after the request.
    Run();
    EXPECT_TRUE(Banner().IsShown());
    EXPECT_TRUE(Hittable(Banner().GameObject().Transform().Find("Strip")->GameObject())) << "a banner takes its taps";
    Desk().Ads.HideBanner("banner");
    Run();
    EXPECT_FALSE(Banner().IsShown());
}

TEST_F(BannerStripTest, OutlivesTheScenesItShowsOver) {
    Desk().Ads.ShowBanner("banner");
    // Loads the scene again while the banner is showing. The strip lives in the persistent scene,
    // so it must stay visible and must not be joined by a copy.
    Engine::SceneManager::Load("StandIns");
    Run(2);
    EXPECT_TRUE(Banner().IsShown());
    EXPECT_EQ(Engine::SceneManager::Persistent().FindObjectsOfType<UIBannerStrip>(true).size(), 1u)
        << "the scene built anew adds no second banner";
}

} // namespace
} // namespace UiTest
