// The weeds of each house and the burst over a bought piece.
#include "HouseFixture.h"
#include "engine/render/MeshRenderer.h"
#include "home/content/HomeDecor.h"
#include "home/content/UpgradeEffect.h"

#include <set>
#include <tuple>

namespace HouseTest {
namespace {

// Two instances per house are compared with each other, then the houses among themselves.
TEST_F(HouseFixture, EachHouseOvergrowsInItsOwnLook) {
    std::set<std::pair<std::size_t, float>> looks;
    for (int house = 1; house <= 5; ++house) {
        Engine::Ref<Engine::GameObject> weeds = Engine::Templates::Instantiate(Game::HouseContent::WeedsAddress(house));
        Engine::Ref<Engine::GameObject> next = Engine::Templates::Instantiate(Game::HouseContent::WeedsAddress(house));
        ASSERT_TRUE(weeds && next) << house;
        // A field of weeds covers hundreds of cells: each is one object, drawing the house's shared tufts.
        EXPECT_EQ(weeds->Transform().ChildCount(), 0) << house;
        const auto parts = weeds->GetComponents<Engine::MeshRenderer>();
        const auto nextParts = next->GetComponents<Engine::MeshRenderer>();
        EXPECT_GE(parts.size(), 3u) << house;
        ASSERT_EQ(parts.size(), nextParts.size());
        std::set<std::tuple<float, float, float>> colours;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            // Compares the mesh objects themselves: two fields of the same house must share them,
            // not hold equal copies.
            EXPECT_EQ(parts[k]->Mesh(), nextParts[k]->Mesh()) << house;
            colours.insert({parts[k]->Color().r, parts[k]->Color().g, parts[k]->Color().b});
        }
        // A set drops duplicates, so equal sizes mean that no two renderers of a field have the
        // same colour.
        EXPECT_EQ(colours.size(), parts.size()) << "one renderer per colour of house " << house;
        // A rough fingerprint of the look: the number of renderers, paired with the first one's
        // green value plus its mesh height. Five entries remain only if no two houses coincide.
        looks.insert({parts.size(), parts.front()->Color().g + parts.front()->Mesh()->LocalBounds().Size().y});
    }
    EXPECT_EQ(looks.size(), 5u);
    EXPECT_FALSE(Engine::Templates::Exists(Game::HouseContent::WeedsAddress(6)));
}

// The reference empties when the effect destroys itself, so no other code has to clean it up.
TEST_F(HouseFixture, TheUpgradeEffectRemovesItself) {
    Engine::Ref<Engine::GameObject> effect = Engine::Templates::Instantiate(Game::HouseContent::UpgradeEffectAddress);
    ASSERT_TRUE(effect);
    Frame();
    EXPECT_EQ(effect->GetComponentsInChildren<Engine::MeshRenderer>().size(),
              static_cast<std::size_t>(Game::HouseContent::UpgradeEffect::Sparkles));
    // A tenth of a second beyond the lifetime leaves room for the frame that does the removal.
    Seconds(Game::HouseContent::UpgradeEffect::Lifetime + 0.1);
    EXPECT_FALSE(effect);
}

} // namespace
} // namespace HouseTest
