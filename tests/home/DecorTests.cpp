// The weeds of each house and the burst over a bought piece.
#include "HouseFixture.h"
#include "engine/render/MeshRenderer.h"
#include "home/content/HomeDecor.h"
#include "home/content/UpgradeEffect.h"

#include <set>

namespace HouseTest {
namespace {

TEST_F(HouseFixture, EachHouseOvergrowsInItsOwnLook) {
    std::set<std::pair<std::size_t, float>> looks;
    for (int house = 1; house <= 5; ++house) {
        Engine::Ref<Engine::GameObject> weeds = Engine::Templates::Instantiate(Game::HouseContent::WeedsAddress(house));
        ASSERT_TRUE(weeds) << house;
        const auto parts = weeds->GetComponentsInChildren<Engine::MeshRenderer>();
        EXPECT_GE(parts.size(), 4u);
        looks.insert({parts.size(), parts.front()->Color().g + parts.front()->Transform().LocalScale().x});
    }
    EXPECT_EQ(looks.size(), 5u);
    EXPECT_FALSE(Engine::Templates::Exists(Game::HouseContent::WeedsAddress(6)));
}

TEST_F(HouseFixture, TheUpgradeEffectRemovesItself) {
    Engine::Ref<Engine::GameObject> effect = Engine::Templates::Instantiate(Game::HouseContent::UpgradeEffectAddress);
    ASSERT_TRUE(effect);
    Frame();
    EXPECT_EQ(effect->GetComponentsInChildren<Engine::MeshRenderer>().size(),
              static_cast<std::size_t>(Game::HouseContent::UpgradeEffect::Sparkles));
    Seconds(Game::HouseContent::UpgradeEffect::Lifetime + 0.1);
    EXPECT_FALSE(effect);
}

} // namespace
} // namespace HouseTest
