// The shipped house masters against the rules of the home: ids, rooms, furniture, extensions, prices, and that
// every template they name loads.
#include "HouseFixture.h"
#include "board/StageBuilder.h"
#include "data/Global.h"
#include "data/master/HouseMasterJson.h"
#include "data/master/LevelListMasterJson.h"
#include "data/master/LevelMasterCodec.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "home/assets/MyHousePropLoader.h"
#include "home/assets/MyHouseRoomLoader.h"
#include "home/content/HouseCatalog.h"
#include "home/content/HouseTemplates.h"
#include "home/rooms/MyHouseRoom.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <set>
#include <sstream>

namespace HouseTest {
namespace {

using namespace Game;
using namespace Game::HouseContent;
using Master::MyHouseBlockMasterJson;
using Master::PropertyMasterJson;
using Master::UpgradeMasterJson;

// Parses the three shipped tables afresh for each test, so the checks run on the data as it is
// loaded.
class HouseMasters : public HouseFixture {
protected:
    void SetUp() override {
        HouseFixture::SetUp();
        // Loading depends on the asset root, which the base has just set.
        blocks = MyHouseBlockMasterJson::Parse(*Engine::Assets::LoadText("Assets/_Game/MyHouse/BlockMaster.txt"));
        upgrades = UpgradeMasterJson::Parse(*Engine::Assets::LoadText("Assets/_Game/MyHouse/UpgradeMaster.txt"));
        properties = PropertyMasterJson::Parse(*Engine::Assets::LoadText("Assets/_Game/MyHouse/PropertyMaster.txt"));
    }

    const UpgradeMasterJson::BlockMasterJson& UpgradeRow(int blockId) const {
        // The result is dereferenced unchecked, so the id must have an upgrade row.
        return *std::ranges::find(upgrades.Blocks, blockId, &UpgradeMasterJson::BlockMasterJson::BlockId);
    }

    MyHouseBlockMasterJson blocks;
    UpgradeMasterJson upgrades;
    PropertyMasterJson properties;
};

// Walls and floors are not listed in a room plan's furniture and have no furniture model, so they
// are told apart by name.
bool IsFixedProp(const std::string& name) { return name == WallsProp || name == FloorsProp; }

TEST_F(HouseMasters, EveryHouseHasEighteenRoomsWithWallsFloorsAndFurniture) {
    ASSERT_EQ(blocks.Blocks.size(), 90u);
    // Shared by all rooms, so an id used twice is caught even across houses.
    std::set<int> upgradeIds;
    for (const auto& row : blocks.Blocks) {
        const int house = row.HouseNum;
        // Undoes the numbering by hundreds: block 205 of house 3 is room 5.
        const int number = row.BlockId - 100 * (house - 1);
        ASSERT_TRUE(house >= 1 && house <= 5 && number >= 1 && number <= 18) << row.BlockId;
        EXPECT_EQ(row.PrefabName, RoomPrefabName(house, number));
        const RoomShape* shape = FindRoomShape(row.PrefabName);
        ASSERT_NE(shape, nullptr) << row.PrefabName;
        EXPECT_EQ(row.BlockNameKey, shape->BlockNameKey);
        // Compares two conditions, so it fails both for a free room other than the first and for a
        // first room with a price.
        EXPECT_EQ(row.Cost == 0, row.BlockId == 1) << "only the first room is free";

        const auto& upgrade = UpgradeRow(row.BlockId);
        int furniture = 0;
        std::set<std::string> fixed;
        for (const auto& content : upgrade.Contents) {
            // Whole-number division strips the upgrade's own number: 20503 gives room 205.
            EXPECT_EQ(content.UpgradeId / 100, row.BlockId) << content.UpgradeId;
            EXPECT_TRUE(upgradeIds.insert(content.UpgradeId).second) << content.UpgradeId;
            EXPECT_GT(content.Cost, 0) << content.UpgradeId;
            if (IsFixedProp(content.PropName))
                fixed.insert(content.PropName);
            else
                ++furniture;
        }
        EXPECT_EQ(fixed.size(), 2u) << row.PrefabName << " needs Walls and Floors";
        // A one-cell room may make do with a single piece; larger rooms need two. Four is the
        // limit for both.
        const int fewest = shape->Width * shape->Depth == 1 ? 1 : 2;
        EXPECT_TRUE(furniture >= fewest && furniture <= 4) << row.PrefabName << " has " << furniture;
    }
}

TEST_F(HouseMasters, FurnitureIsVariedAndEveryPropHasFreeAndRewardPatterns) {
    std::set<std::string> models;
    std::set<RotateType> rotations;
    int rewarded = 0, reachingWall = 0;
    // The lambda is called on the spot and returns the plans of all room shapes; the loop keeps
    // that list alive until it ends.
    for (const RoomPlan* plan : [] {
             std::vector<const RoomPlan*> all;
             for (const RoomShape& shape : RoomShapes())
                 all.push_back(FindRoomPlan(shape.PrefabName));
             return all;
         }()) {
        for (const PlacedProp& prop : plan->Furniture) {
            const FurnitureModel* model = FindFurniture(prop.Model);
            ASSERT_NE(model, nullptr) << prop.Model;
            models.insert(prop.Model);
            rotations.insert(model->Rotate);
            // A bool adds 0 or 1, so this counts the pieces whose model reaches the wall.
            reachingWall += model->ReachesWall;
            const std::vector<int> rewards = RewardPatterns(prop.PropName, model);
            rewarded += !rewards.empty();
            EXPECT_GE(PatternCount(prop.PropName, model), 3) << prop.Model;
            EXPECT_EQ(std::ranges::count(rewards, 1), 0) << prop.Model << ": pattern 1 is free";
            EXPECT_GE(model->Parts.size(), 3u) << prop.Model << " is made of several parts";
        }
    }
    EXPECT_GE(models.size(), 50u);
    EXPECT_EQ(rotations.size(), 4u) << "every rotate type occurs";
    EXPECT_GT(rewarded, 0);
    EXPECT_GT(reachingWall, 0);
    for (std::string_view fixed : {WallsProp, FloorsProp}) {
        // The fixed props have no furniture model, hence the null.
        EXPECT_GE(PatternCount(fixed, nullptr), 3);
        EXPECT_EQ(std::ranges::count(RewardPatterns(fixed, nullptr), 1), 0);
    }
}

// The yaws a prop can take from its authored one by tapping.
std::vector<float> Orientations(RotateType rotate, float yaw) {
    // The authored yaw matters only for a fixed prop; the other types have a set list of angles
    // that starts at 0.
    switch (rotate) {
    case RotateType::Fixed:
        return {yaw};
    case RotateType::BackToLeft:
        return {0, 270};
    case RotateType::LeftToBack:
        return {0, 90};
    case RotateType::All:
        return {0, 90, 180, 270};
    }
    // A rotate type without a case would land here and give no angles, so the fit check below
    // would pass without testing anything. Add a case with each new type.
    return {};
}

TEST_F(HouseMasters, FurnitureFitsItsRoomInEveryOrientation) {
    for (const RoomShape& shape : RoomShapes()) {
        for (const PlacedProp& prop : FindRoomPlan(shape.PrefabName)->Furniture) {
            const FurnitureModel& model = *FindFurniture(prop.Model);
            // A model that reaches the wall may use the full cell size; the others lose one wall
            // thickness along each axis.
            const float inset = model.ReachesWall ? 0 : MyHouseRoom::WallThickness;
            const glm::vec2 room{static_cast<float>(shape.Width) - inset, static_cast<float>(shape.Depth) - inset};
            const glm::vec2 size{model.Max.x - model.Min.x, model.Max.z - model.Min.z};
            for (float yaw : Orientations(model.Rotate, prop.Yaw)) {
                // At 90 and 270 degrees width and depth change places: a piece of 2 by 1 then
                // needs 1 by 2. This compares sizes only; the position is checked further down.
                const bool quarter = static_cast<int>(yaw) % 180 != 0;
                const glm::vec2 turned = quarter ? glm::vec2(size.y, size.x) : size;
                EXPECT_TRUE(turned.x <= room.x + 1e-4f && turned.y <= room.y + 1e-4f)
                    << shape.PrefabName << " " << prop.PropName << " at " << yaw;
            }
            // Where the room puts it, it stands inside.
            const float c = std::cos(glm::radians(prop.Yaw)), s = std::sin(glm::radians(prop.Yaw));
            for (glm::vec2 corner : {glm::vec2(model.Min.x, model.Min.z), glm::vec2(model.Max.x, model.Min.z),
                                     glm::vec2(model.Min.x, model.Max.z), glm::vec2(model.Max.x, model.Max.z)}) {
                // Turns the corner about the vertical axis and then moves it to the prop's place.
                // At 90 degrees the corner (1, 0) goes to (0, -1) before the move.
                const glm::vec2 at =
                    prop.Position + glm::vec2(c * corner.x + s * corner.y, -s * corner.x + c * corner.y);
                // Cells are one unit wide and centred on whole numbers, so a room two wide spans
                // -0.5 to 1.5. Half the inset comes off each side: an inset of 0.1 leaves -0.45 to
                // 1.45, plus a small tolerance for rounding.
                const float low = -0.5f + inset * 0.5f - 1e-3f;
                EXPECT_TRUE(at.x >= low && at.y >= low && at.x <= shape.Width - 0.5f - inset * 0.5f + 1e-3f &&
                            at.y <= shape.Depth - 0.5f - inset * 0.5f + 1e-3f)
                    << shape.PrefabName << " " << prop.PropName << " pokes out at " << at.x << ", " << at.y;
            }
        }
    }
}

TEST_F(HouseMasters, ExtensionsCoverEachGridOnceAndHangTogether) {
    for (int house = 1; house <= 5; ++house) {
        std::map<int, const PropertyMasterJson::ExtensionMasterJson*> rows;
        // Keyed by id, so two rows with the same id collapse into one and the count of 15 fails.
        for (const auto& row : properties.Extensions)
            if (row.HouseNum == house)
                rows[row.PropertyId] = &row;
        ASSERT_EQ(rows.size(), 15u);
        std::set<std::pair<int, int>> cells;
        for (const auto& [id, row] : rows) {
            EXPECT_TRUE(id > 100 * (house - 1) && id <= 100 * (house - 1) + 15) << id;
            // Together with the bounds and the overlap check below, this proves that the cells
            // fill their rectangle exactly: the right number, all inside, none twice.
            EXPECT_EQ(row->Coordinates.size(), static_cast<std::size_t>(row->Width * row->Height)) << id;
            for (const auto& cell : row->Coordinates) {
                EXPECT_TRUE(cell.I >= row->MinI && cell.I < row->MinI + row->Width && cell.J >= row->MinJ &&
                            cell.J < row->MinJ + row->Height);
                EXPECT_TRUE(cells.insert({cell.I, cell.J}).second) << id << " overlaps at " << cell.I << "," << cell.J;
            }
            for (int neighbour : row->Neighbors) {
                // Fatal, because looking up an unknown id with the brackets would add an empty
                // entry to the map and then read through a null pointer.
                ASSERT_TRUE(rows.contains(neighbour)) << id << " names " << neighbour;
                // Being neighbours has to be mutual, and named just once on the other side.
                EXPECT_EQ(std::ranges::count(rows[neighbour]->Neighbors, id), 1) << id << " / " << neighbour;
            }
        }
        // 9 columns of 8 rows. As no cell was seen twice, reaching 72 means that none is left
        // over.
        EXPECT_EQ(cells.size(), 72u);
        // Every extension is reached from the free plot through neighbours.
        const int plot = Global::InitialUnlockPropertyIds[static_cast<std::size_t>(house - 1)];
        std::set<int> reached{plot};
        // Follows neighbours outwards from the plot. An id is opened only when it is first
        // inserted, so the mutual links cannot make the loop run forever.
        for (std::vector<int> open{plot}; !open.empty();) {
            const int id = open.back();
            open.pop_back();
            for (int next : rows[id]->Neighbors)
                if (reached.insert(next).second)
                    open.push_back(next);
        }
        EXPECT_EQ(reached.size(), 15u) << "house " << house;
    }
    // House 1's plot holds room 1 at (4, 0) with room to spare.
    const PropertyMasterJson::ExtensionMasterJson plot = *properties.GetExtensionMasterJsonById(1);
    const RoomShape& first = *FindRoomShape("House1_Room01");
    // The shape's cells are relative to the room, so 4 is added to the column to place them at (4,
    // 0). Each must occur exactly once in the plot.
    for (Coordinate cell : first.Cells())
        EXPECT_EQ(std::ranges::count_if(plot.Coordinates,
                                        [&](const auto& c) { return c.I == 4 + cell.I() && c.J == cell.J(); }),
                  1);
    // At least four cells stay free beside the first room.
    EXPECT_GE(plot.Coordinates.size(), first.Cells().size() + 4);
    EXPECT_EQ(plot.Cost, 0);
}

// The keys of a text table whose eleven languages are all filled.
std::set<std::string> FilledKeys(const std::string& address) {
    std::set<std::string> keys;
    std::istringstream table(*Engine::Assets::LoadText(address));
    for (std::string line; std::getline(table, line);) {
        std::vector<std::string> cells;
        std::istringstream row(line);
        // Splitting drops an empty cell after a final tab, so a row lacking its last language
        // comes out with 11 cells and is refused by the count below.
        for (std::string cell; std::getline(row, cell, '\t');)
            cells.push_back(cell);
        // One key plus eleven languages make 12 cells, none of them empty.
        if (cells.size() == 12 && std::ranges::none_of(cells, &std::string::empty))
            keys.insert(cells[0]);
    }
    return keys;
}

TEST_F(HouseMasters, NamesAndDescriptionsComeInAllElevenLanguages) {
    const std::set<std::string> texts = FilledKeys("Assets/_Game/Localization/LocalizationText.txt");
    const std::set<std::string> roomNames = FilledKeys("Assets/_Game/Localization/BlockNameText.txt");
    for (const auto& row : blocks.Blocks) {
        // The two names of a room live in different tables: the display key in the general texts,
        // the block name in its own.
        EXPECT_TRUE(texts.contains(row.DisplayKey)) << row.DisplayKey;
        EXPECT_TRUE(roomNames.contains(row.BlockNameKey)) << row.BlockNameKey;
        for (const auto& content : UpgradeRow(row.BlockId).Contents) {
            EXPECT_TRUE(texts.contains(content.DescKey)) << content.DescKey;
            EXPECT_TRUE(texts.contains(content.StorageKey)) << content.StorageKey;
        }
    }
}

// Coins a level pays without ads: one per block placed.
int LevelPay(const Master::LevelListMasterJson::LevelMasterJson& level) {
    // Adds up the blocks of all stages: stages of 20 and 30 blocks pay 50 coins.
    int pay = 0;
    for (const std::string& stage : level.Stages)
        pay += static_cast<int>(Master::DecodeLevelMaster(StageLoader::Load(stage)).Blocks->size());
    return pay;
}

TEST_F(HouseMasters, TheFirstUpgradeIsMovableFurnitureThatTheFirstLevelPaysFor) {
    // The order of the table matters here: the first entry of room 1 has to be upgrade 104.
    const auto& first = UpgradeRow(1).Contents.front();
    EXPECT_EQ(first.UpgradeId, 104);
    const RoomPlan& plan = *FindRoomPlan("House1_Room01");
    // Searches the furniture only, so walls or a floor as the first upgrade would fail the next
    // check.
    const auto prop = std::ranges::find(plan.Furniture, first.PropName, &PlacedProp::PropName);
    ASSERT_NE(prop, plan.Furniture.end());
    const FurnitureModel& model = *FindFurniture(prop->Model);
    EXPECT_TRUE(model.Movable);
    EXPECT_GE(PatternCount(first.PropName, &model), 3);
    const auto road =
        Master::LevelListMasterJson::Parse(*Engine::Assets::LoadText("Assets/_Game/Levels/LevelList/LevelList_12.txt"));
    EXPECT_LE(first.Cost, LevelPay(road.Levels.front()));
}

// A player without ads on one road: after each level the gift gauge may pay, then the player buys in house 1 the
// cheapest thing it can (one thing a level, or all it can afford), and saves for house 2 once 12 rooms are done.
struct Road {
    int levelsWithPurchase = 0; // of the first 30
    // Stays 0 when the list of levels ends before the player can open house 2.
    int houseTwoLevel = 0;
};

// Simulates purchases on the shipped prices without touching the real save. Coins and purchases
// stay in the object after Play, so each run needs a new player.
class Player {
public:
    Player(const HouseMasters& masters, const MyHouseBlockMasterJson& blocks, const UpgradeMasterJson& upgrades,
           const PropertyMasterJson& properties)
        : _blocks(blocks), _upgrades(upgrades), _properties(properties) {
        (void)masters;
    }

    Road Play(const Master::LevelListMasterJson& list, bool oneALevel) {
        Road road;
        int gauge = 0, gifts = 0;
        for (std::size_t k = 0; k < list.Levels.size(); ++k) {
            const int level = static_cast<int>(k) + 1;
            _coins += LevelPay(list.Levels[k]);
            // The gauge needs 10 levels for the first gift, 11 for the second, and one more each
            // time up to 15. Gifts therefore come after levels 10, 21 and 33.
            if (++gauge >= std::min(gifts + 10, 15)) {
                gauge = 0;
                ++gifts;
                _coins += Global::ResultGiftCoin;
            }
            bool bought = false;
            // The number of finished rooms is tested before each purchase, so buying stops as soon
            // as the twelfth is done and the coins are kept from then on.
            while (CompletedRooms() < 12 && BuyCheapest(level)) {
                bought = true;
                if (oneALevel)
                    break;
            }
            if (level <= 30)
                road.levelsWithPurchase += bought;
            if (CompletedRooms() >= 12 && _coins >= Global::UnlockHouseCoin) {
                road.houseTwoLevel = level;
                break;
            }
        }
        return road;
    }

private:
    int CompletedRooms() const {
        int done = 0;
        // Ids below 100 belong to house 1. A room is finished when it is owned and all of its
        // upgrades are bought.
        for (const auto& row : _upgrades.Blocks)
            done += row.BlockId < 100 && _rooms.contains(row.BlockId) &&
                    std::ranges::all_of(row.Contents, [this](const auto& c) { return _bought.contains(c.UpgradeId); });
        return done;
    }

    bool BuyCheapest(int level) {
        struct Offer {
            int cost;
            // Points to the set that records the purchase, so one piece of code below can buy
            // upgrades, rooms and extensions.
            std::set<int>* into;
            int id;
        };
        std::vector<Offer> offers;
        // Upgrades are on offer only for rooms already owned.
        for (const auto& row : _upgrades.Blocks)
            if (_rooms.contains(row.BlockId))
                for (const auto& content : row.Contents)
                    if (!_bought.contains(content.UpgradeId))
                        offers.push_back({content.Cost, &_bought, content.UpgradeId});
        for (const auto& row : _blocks.Blocks)
            if (row.HouseNum == 1 && !_rooms.contains(row.BlockId))
                offers.push_back({row.Cost, &_rooms, row.BlockId});
        // Extensions join from their unlock level on, and only those next to a plot the player
        // has.
        if (level >= Global::PropertyUnlockLevel)
            for (const auto& row : _properties.Extensions)
                if (row.HouseNum == 1 && !_plots.contains(row.PropertyId) &&
                    std::ranges::any_of(row.Neighbors, [this](int id) { return _plots.contains(id); }))
                    offers.push_back({row.Cost, &_plots, row.PropertyId});
        std::erase_if(offers, [this](const Offer& offer) { return offer.cost > _coins; });
        if (offers.empty())
            return false;
        // Of equal prices the first offer wins, so an upgrade goes before a room and a room before
        // an extension.
        const Offer& cheapest = *std::ranges::min_element(offers, {}, &Offer::cost);
        _coins -= cheapest.cost;
        cheapest.into->insert(cheapest.id);
        return true;
    }

    // The tables are held by reference and must outlive the player.
    const MyHouseBlockMasterJson& _blocks;
    const UpgradeMasterJson& _upgrades;
    const PropertyMasterJson& _properties;
    int _coins = 0;
    // The game starts with room 1 and plot 1. Rooms and plots need separate sets because their ids
    // overlap.
    std::set<int> _rooms{1}, _bought, _plots{1};
};

TEST_F(HouseMasters, PricesLetAPlayerBuyAfterNearlyEveryLevelAndOpenHouseTwoBetweenFiftyAndNinety) {
    for (int pattern : {1, 12, 16, 17, 18}) {
        const auto list = Master::LevelListMasterJson::Parse(
            *Engine::Assets::LoadText(fmt::format("Assets/_Game/Levels/LevelList/LevelList_{}.txt", pattern)));
        // The two habits bracket real play: the slow buyer keeps coins over, the quick one spends
        // whatever it can.
        for (bool oneALevel : {true, false}) {
            const Road road = Player(*this, blocks, upgrades, properties).Play(list, oneALevel);
            const std::string who = fmt::format("road {}, {}", pattern, oneALevel ? "one a level" : "all it can");
            // Buying everything at once leaves levels without a purchase, so the 27 of 30 is asked
            // only of the player who buys one thing a level.
            if (oneALevel)
                EXPECT_GE(road.levelsWithPurchase, 27) << who;
            EXPECT_GE(road.houseTwoLevel, 50) << who;
            EXPECT_LE(road.houseTwoLevel, 90) << who;
            EXPECT_NE(road.houseTwoLevel, 0) << who;
        }
    }
}

TEST_F(HouseMasters, EveryTemplateTheMastersNameLoadsAndShowsEachPattern) {
    MyHouseRoomLoader rooms;
    MyHousePropLoader props;
    std::set<std::string> roomNames, lookNames;
    for (const auto& row : blocks.Blocks) {
        roomNames.insert(row.PrefabName + std::string(MyHouseRoom::Suffix));
        for (const auto& content : UpgradeRow(row.BlockId).Contents) {
            const RoomPlan& plan = *FindRoomPlan(row.PrefabName);
            // Walls and floors are not found in the plan, which leaves the model null for the
            // pattern count.
            const auto placed = std::ranges::find(plan.Furniture, content.PropName, &PlacedProp::PropName);
            const FurnitureModel* model = placed == plan.Furniture.end() ? nullptr : FindFurniture(placed->Model);
            // Props with a default look also have a pattern 0; the others begin at 1.
            for (int pattern = HasDefaultLook(content.PropName) ? 0 : 1;
                 pattern <= PatternCount(content.PropName, model); ++pattern)
                lookNames.insert(LookName(row.PrefabName, content.PropName, pattern));
        }
    }
    // Preload is handed copies, so the counts below are compared with sets it cannot have changed.
    std::set<std::string> roomsToLoad = roomNames, looksToLoad = lookNames;
    rooms.Preload(roomsToLoad, {}).Result();
    props.Preload(looksToLoad, {}).Result();
    // A template that fails to load may only warn, so warnings are checked here as well as errors
    // at the end.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_EQ(rooms.CachedCount(), roomNames.size());
    EXPECT_EQ(props.CachedCount(), lookNames.size());

    Engine::Scene& scene = Engine::SceneManager::Active();
    for (const auto& row : blocks.Blocks) {
        // Uses the suffix written out, which must agree with the constant the names were loaded
        // with.
        Engine::Ref<Engine::GameObject> object = rooms.GetRoomPrefab(row.PrefabName + "_Room").Instantiate();
        ASSERT_TRUE(object) << row.PrefabName;
        MyHouseRoom& room = *object->GetComponent<MyHouseRoom>();
        const RoomShape& shape = *FindRoomShape(row.PrefabName);
        // The room first gets its upgrade row and size, then its props from the loader, and only
        // then is the saved state applied.
        room.Setup(UpgradeRow(row.BlockId), {shape.Width, shape.Depth});
        room.SetupUpgradedProp(props);
        room.ApplyUpgradedFromData();
        for (const auto& content : UpgradeRow(row.BlockId).Contents) {
            UpgradedProp& prop = room.GetUpgradedProp(content.UpgradeId);
            for (int pattern = 1; pattern <= prop.PatternMax(); ++pattern) {
                prop.ChangeVisual(pattern);
                EXPECT_NE(prop.PatternObject(pattern), nullptr) << content.PropName << " " << pattern;
            }
        }
        // Removed before the next room is made, so the rooms do not pile up in the scene.
        object->Destroy();
    }
    (void)scene;
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Every piece of furniture, in every room it stands in, shows above that room's floor and sinks into none of it.
TEST_F(HouseMasters, EveryFurnitureModelStandsOnItsRoomsFloor) {
    auto heights = [](const Engine::GameObject& look, std::string_view only = {}) {
        // Starts inverted so that the first mesh replaces both ends. A look without meshes keeps a
        // top of -1e9 and so fails the check that it rises above the floor.
        glm::vec2 range{1e9f, -1e9f}; // lowest bottom, highest top
        for (const Engine::MeshRenderer* renderer : look.GetComponentsInChildren<Engine::MeshRenderer>())
            if (only.empty() || renderer->GameObject().Name() == only) {
                const Engine::Bounds bounds = renderer->WorldBounds();
                range = {std::min(range.x, bounds.min.y), std::max(range.y, bounds.max.y)};
            }
        return range;
    };
    auto make = [](const std::string& prefab, std::string_view prop) {
        // Takes pattern 1, the free look, straight from the templates without a loader.
        return Engine::Templates::Instantiate(PropTemplateAddress(LookName(prefab, prop, 1)));
    };
    int checked = 0;
    for (const RoomShape& shape : RoomShapes()) {
        const RoomPlan* plan = FindRoomPlan(shape.PrefabName);
        if (!plan)
            continue;
        Engine::Ref<Engine::GameObject> floor = make(shape.PrefabName, FloorsProp);
        ASSERT_TRUE(floor) << shape.PrefabName;
        // The top of the mesh named Floor alone, while the next line takes the highest point of
        // the whole floor look. Furniture may reach down through what lies on the slab, but not
        // into the slab itself.
        const float slab = heights(*floor, "Floor").y;
        const float top = heights(*floor).y;
        for (const PlacedProp& placed : plan->Furniture) {
            Engine::Ref<Engine::GameObject> look = make(shape.PrefabName, placed.PropName);
            ASSERT_TRUE(look) << shape.PrefabName << " " << placed.PropName;
            const glm::vec2 range = heights(*look);
            EXPECT_GE(range.x, slab - 1e-4f) << placed.Model << " sinks into the floor of " << shape.PrefabName;
            // Must rise at least 0.01 above everything in the floor's look, or the piece could not
            // be seen.
            EXPECT_GT(range.y, top + 0.01f) << placed.Model << " is hidden by the floor of " << shape.PrefabName;
            look->Destroy();
            ++checked;
        }
        floor->Destroy();
    }
    // Makes sure that the loops really compared furniture, since shapes without a plan are passed
    // over silently.
    EXPECT_GT(checked, 100);
}

} // namespace
} // namespace HouseTest
