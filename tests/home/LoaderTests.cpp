// The house template loaders: batches by address, a cache by name, and templates that stay usable once given back.
#include "HouseFixture.h"
#include "home/assets/MyHouseBlockLoader.h"
#include "home/assets/MyHousePropLoader.h"
#include "home/assets/MyHouseRoomLoader.h"
#include "home/content/HouseCatalog.h"

namespace HouseTest {
namespace {

using Game::HouseContent::LookName;

// Two patterns of one prop and one of another are enough to tell a cached name from a new one.
// GoogleTest makes a new fixture for each test, so props starts with nothing cached.
class Loaders : public HouseFixture {
protected:
    const std::string sofa1 = LookName("House1_Room01", "Sofa", 1);
    const std::string sofa2 = LookName("House1_Room01", "Sofa", 2);
    const std::string rug1 = LookName("House1_Room01", "Rug", 1);
    Game::MyHousePropLoader props;
};

// HandleCount counts batches, not templates: two names loaded together make one. After the call
// the caller's set holds just the names that had to be loaded, so {sofa1, sofa2} shrinks to
// {sofa2} once sofa1 is cached.
TEST_F(Loaders, APreloadDropsWhatIsCachedFromTheCallersSetAndLoadsTheRestInOneBatch) {
    std::set<std::string> first{sofa1, rug1};
    props.Preload(first, {}).Result();
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(props.HandleCount(), 1u);
    std::set<std::string> again{sofa1, sofa2};
    props.Preload(again, {}).Result();
    EXPECT_EQ(again, std::set<std::string>{sofa2});
    EXPECT_EQ(props.HandleCount(), 2u);
    std::set<std::string> cached{sofa1, sofa2};
    props.Preload(cached, {}).Result();
    EXPECT_TRUE(cached.empty());
    EXPECT_EQ(props.HandleCount(), 2u) << "nothing new to load starts no batch";
}

// One bad name does not spoil its batch: the preload finishes, sofa1 can be used, and the missing
// look throws only when it is fetched.
TEST_F(Loaders, AMissingTemplateIsWarnedAboutAndFailsOnlyWhenAskedFor) {
    std::set<std::string> names{sofa1, "House1_Room01_Sofa_99"};
    props.Preload(names, {}).Result();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Missing prefab for House1_Room01_Sofa_99");
    EXPECT_TRUE(props.GetPropPrefab(sofa1).Instantiate());
    // Caught by hand so that the message can be compared too; ADD_FAILURE covers the case where
    // nothing is thrown.
    try {
        props.GetPropPrefab("House1_Room01_Sofa_99");
        ADD_FAILURE();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "No Prop prefab found for House1_Room01_Sofa_99");
    }
}

// The token is cancelled before the preload starts, yet the batch is still counted. Dispose is
// what brings the count back to zero, so it is needed after a failed preload as well.
TEST_F(Loaders, ACancelledPreloadFailsAndKeepsItsBatchForTheNextDispose) {
    Engine::CancellationSource source;
    source.Cancel();
    std::set<std::string> names{sofa1};
    EXPECT_THROW(props.Preload(names, source.Token()).Result(), Engine::OperationCanceledError);
    EXPECT_EQ(props.HandleCount(), 1u);
    props.Dispose();
    EXPECT_EQ(props.HandleCount(), 0u);
    EXPECT_FALSE(props.IsCached(sofa1));
}

TEST_F(Loaders, GivenBackTemplatesStayUsableWhileHeld) {
    Game::MyHouseBlockLoader blocks;
    std::set<std::string> names{sofa1};
    props.Preload(names, {}).Result();
    const Game::PropsTemplate held = props.GetPropPrefab(sofa1);
    props.Dispose();
    // The loader forgets the name at once, while the template taken earlier goes on working.
    EXPECT_THROW(props.GetPropPrefab(sofa1), std::out_of_range);
    EXPECT_TRUE(held.Instantiate()) << "a template taken before the release still makes instances";
    EXPECT_THROW(blocks.GetBlockPrefab("House1_Room01"), std::out_of_range);
}

TEST_F(Loaders, GivingBackSomeLooksReturnsWholeBatches) {
    std::set<std::string> batch{sofa1, sofa2}, other{rug1};
    props.Preload(batch, {}).Result();
    props.Preload(other, {}).Result();
    // Both sofas came in one batch, so naming the two lowers the count from 2 to 1, not to 0. The
    // unknown look only draws a warning.
    props.Dispose(std::set<std::string>{sofa1, sofa2, "House1_Room01_Sofa_7"});
    EXPECT_EQ(props.HandleCount(), 1u) << "the sofas' batch went back once";
    EXPECT_FALSE(props.IsCached(sofa1));
    EXPECT_FALSE(props.IsCached(sofa2));
    EXPECT_TRUE(props.IsCached(rug1));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "No Prop prefab found for House1_Room01_Sofa_7 to dispose.");
}

// LoadSync fills the cache without a handle, so HandleCount stays 0 here. Asking again for a
// cached name is silent, and a missing template is a warning that gives its path, not an
// exception.
TEST_F(Loaders, LoadingOnTheSpotKeepsTemplatesButNoBatch) {
    Game::MyHouseRoomLoader rooms;
    rooms.LoadSync("House1_Room02_Room");
    EXPECT_TRUE(rooms.IsCached("House1_Room02_Room"));
    EXPECT_EQ(rooms.HandleCount(), 0u);
    rooms.LoadSync("House1_Room02_Room");
    EXPECT_TRUE(warnings.empty());
    rooms.LoadSync("House9_Room01_Room");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Failed to load prefab: House9_Room01_Room from "
                           "Assets/_Game/MyHouse/Blocks/House9_Room01_Room.prefab");
    props.LoadSync({sofa1, rug1});
    EXPECT_EQ(props.CachedCount(), 2u);
    EXPECT_EQ(props.HandleCount(), 0u);
}

} // namespace
} // namespace HouseTest
