/*
 * Feeds a small made-up home to the helper and the builder, so that a test controls each room,
 * price and plot. SetUp clears the process-wide engine state, opens an empty scene and installs
 * the tables from MakeMasters. A test then registers rooms, edits the save in memory and builds
 * either one house with CreateHouse or the whole home with BuildHome. Both builds wait for their
 * tasks by stepping frames on the fixture's clock. RegisterRoom has to come before CreateHouse,
 * which loads just the templates of the rooms noted in the registered list.
 */
#pragma once
// A fresh save, a scene with the board's templates, and small house masters: houses of a chosen number of
// one-cell rooms, each room with "Walls", "Floors" and one chair to buy; 15 property extensions per house, the first
// of them the left half of the grid. Errors in the log fail the test unless it expects them.
#include "board/templates/BoardTemplates.h"
#include "data/save/Savers.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Tweens.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "home/MyHouseBuilder.h"
#include "home/MyHouseHelper.h"
#include "home/blocks/MyHouseBlockTemplates.h"
#include "home/content/HouseTemplates.h"
#include "home/rooms/MyHouseRoom.h"
#include "home/rooms/UpgradedProp.h"
#include "services/ServicesFixture.h"
#include "services/economy/CoinUtils.h"
#include "support/SceneFrame.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace HomeTest {

using Game::Master::MyHouseBlockMasterJson;
using Game::Master::PropertyMasterJson;
using Game::Master::UpgradeMasterJson;

// Each house has its own hundred: room 2 of house 1 is 2, room 5 of house 3 is 205. MakeMasters
// numbers the property extensions with the same formula, so a room and an extension can share a
// number.
inline int RoomId(int house, int room) { return 100 * (house - 1) + room; }
// Chair 3 of room 205 becomes 20503. With n below 100, dividing by 100 gives the room back.
inline int UpgradeId(int blockId, int n) { return 100 * blockId + n; }
// Room 5 of house 3 gives T3_05; the number is padded to two digits.
inline std::string RoomPrefab(int house, int room) { return fmt::format("T{}_{:02}", house, room); }

// The three tables refer to each other by block id and house number, so they travel together and
// are replaced together.
struct Masters {
    MyHouseBlockMasterJson rooms;
    UpgradeMasterJson upgrades;
    PropertyMasterJson properties;
};

// Houses 1..5 of roomsPerHouse rooms costing 10 each; the chair costs 5. Extension 1 of a house (the free one)
// is columns 0..4, the other fourteen one column-row strip each of the rest.
inline Masters MakeMasters(int roomsPerHouse) {
    Masters m;
    for (int house = 1; house <= 5; ++house) {
        for (int room = 1; room <= roomsPerHouse; ++room) {
            const int id = RoomId(house, room);
            m.rooms.Blocks.push_back({.BlockId = id,
                                      .BlockNameKey = "Kitchen",
                                      .DisplayKey = "Kitchen",
                                      .Cost = 10,
                                      .PrefabName = RoomPrefab(house, room),
                                      .HouseNum = house});
            // The row carries the same block id as the room above; that id is what ties a room to
            // its upgrades.
            UpgradeMasterJson::BlockMasterJson row{.BlockId = id, .Contents = {}};
            // Walls, floor and chair get the numbers 1, 2 and 3. CompleteRooms counts to the same
            // three, so a fourth upgrade here needs its bound raised too.
            for (auto [n, prop, cost] : {std::tuple{1, "Walls", 0}, {2, "Floors", 0}, {3, "Chair", 5}})
                row.Contents.push_back(
                    {.UpgradeId = UpgradeId(id, n), .DescKey = "", .StorageKey = "", .PropName = prop, .Cost = cost});
            m.upgrades.Blocks.push_back(std::move(row));
        }
        // Five columns of eight cells, 40 in all, under the id of the house's first extension.
        PropertyMasterJson::ExtensionMasterJson free;
        free.PropertyId = RoomId(house, 1);
        free.HouseNum = house;
        for (int i = 0; i <= 4; ++i)
            for (int j = 0; j < 8; ++j)
                free.Coordinates.push_back({.I = i, .J = j});
        m.properties.Extensions.push_back(free);
        // Every strip is two cells of one column: k / 4 picks the column from 5 on, k % 4 the pair
        // of rows. For k = 5 that is column 6, rows 2 and 3, under extension number 7 of the
        // house.
        for (int k = 0; k < 14; ++k) {
            PropertyMasterJson::ExtensionMasterJson strip;
            strip.PropertyId = RoomId(house, 2 + k);
            strip.HouseNum = house;
            strip.Cost = 20;
            for (int j = 0; j < 8; ++j)
                if ((k % 4) * 2 <= j && j < (k % 4) * 2 + 2)
                    strip.Coordinates.push_back({.I = 5 + k / 4, .J = j});
            m.properties.Extensions.push_back(strip);
        }
    }
    return m;
}

// The log and the Logged check used below are inherited, so the base is set up first and torn down
// last.
class HomeFixture : public ServicesTest::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Scheduler, tweens and scenes are process-wide; whatever an earlier test left running is
        // dropped before the new scene opens.
        Engine::Scheduler::Shutdown();
        Engine::Tweens::Shutdown();
        Engine::SceneManager::Shutdown();
        // The scene must be known by name before LoadNow asks for it. Its builder is empty, so
        // tests start without objects.
        Engine::SceneManager::Register("home", [](Engine::Scene&) {});
        Engine::SceneManager::LoadNow("home");
        // Clearing comes before the board registers its templates, or it would wipe them as well.
        Engine::Templates::Clear();
        Game::BoardTemplates::Register();
        // Game time starts at zero together with the clock field that Frame adds to.
        Engine::Time::Reset(0);
        Game::MyHouseHelper::SubsystemRegistration();
        UseMasters(MakeMasters(18));
    }
    void TearDown() override {
        // Tweens and scheduled work stop before the scene goes, so nothing still pending can touch
        // its objects.
        Engine::Tweens::Shutdown();
        Engine::Scheduler::Shutdown();
        Engine::SceneManager::Shutdown();
        Engine::Templates::Clear();
        // Checked after the shutdown, so errors logged while the scene closes count too. Comparing
        // with an empty list makes a failure print the lines themselves.
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        ServicesFixture::TearDown();
    }

    void UseMasters(Masters m) {
        // The copy has to be taken before the parts are moved into the helper; afterwards m no
        // longer holds them reliably.
        masters = m;
        Helper().Setup(std::move(m.rooms), std::move(m.upgrades), std::move(m.properties));
    }
    static Game::MyHouseHelper& Helper() { return Game::MyHouseHelper::Instance(); }
    static Game::SaveData::MyHouseData& House() { return Game::SaveData::MyHouseDataSaver::Instance().Data(); }
    // Changes the saver's data in memory; no write to disk is asked for here.
    static void SetCoins(int coins) { Game::SaveData::CoinDataSaver::Instance().Data().Coin = coins; }

    // Owns and completes the first n rooms of a house.
    void CompleteRooms(int house, int n) {
        for (int room = 1; room <= n; ++room) {
            const int id = RoomId(house, room);
            // Room 1 of house 1 is upgraded like the rest but gets no entry in the list. Nothing
            // looks for duplicates, so completing the same house twice lists its ids twice.
            if (id != 1)
                House().UnlockBlockIDs.push_back(id);
            for (int k = 1; k <= 3; ++k)
                Helper().Upgrade(UpgradeId(id, k), 1);
        }
    }
    void UnlockHouses(int count) {
        // The count is a total, not a number to add: with one house open, a count of 3 opens two
        // more, and a count already reached changes nothing.
        while (Helper().GetUnlockHouseCount() < count)
            Helper().UnlockHouse();
    }

    // Error lines logged so far; a test that expects some takes them.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        // Lines are compared by their whole text, so one expected line also covers its repeats.
        for (const auto& [level, line] : _log)
            if (level == Engine::Log::Level::Error && !_expected.contains(line))
                errors.push_back(line);
        return errors;
    }
    void ExpectError(const std::string& line) {
        // Looks at the log as it stands now, so call this after the step that logs the error.
        EXPECT_TRUE(Logged(Engine::Log::Level::Error, line)) << line;
        _expected.insert(line);
    }

    // Block, room and look templates for a w x d room of the test masters: its walls, floor and chair, each with
    // three empty looks.
    void RegisterRoom(int house, int room, int w = 1, int d = 1) {
        // CreateHouse looks each of these ids up in the masters, so the room must exist in the
        // tables in use.
        registered.push_back(RoomId(house, room));
        Game::HouseContent::RoomShape shape{.PrefabName = RoomPrefab(house, room),
                                            .BlockNameKey = "Kitchen",
                                            .HouseNum = house,
                                            .BlockId = RoomId(house, room),
                                            .Width = w,
                                            .Depth = d,
                                            .HomeSpot = {}};
        Game::MyHouseBlockTemplates::Register(shape);
        // Static because the builder lambda below runs after this method has returned, when a
        // local array would be gone.
        static const char* const props[] = {"Walls", "Floors", "Chair"};
        Engine::Templates::Register(
            Game::HouseContent::RoomTemplateAddress(shape.PrefabName), [](Engine::GameObject& root) {
                for (const char* prop : props) {
                    Engine::GameObject& object = root.Scene().CreateObject(prop, &root.Transform());
                    object.AddComponent<Game::UpgradedProp>().SetTemplate({{}, {}, {}}, false, false,
                                                                          Game::UpgradedProp::RotateType::Fixed);
                }
                root.AddComponent<Game::MyHouseRoom>();
            });
        // Four addresses per prop, patterns 0 to 3, make twelve for a room.
        for (const char* prop : props)
            for (int pattern = 0; pattern <= 3; ++pattern)
                Engine::Templates::Register(
                    Game::HouseContent::PropTemplateAddress(
                        Game::MyHouseHelper::ConvertPropPrefabName(shape.PrefabName, prop, pattern)),
                    [](Engine::GameObject&) {});
    }
    static void RegisterWeeds() {
        for (int house = 1; house <= 5; ++house)
            Engine::Templates::Register(Game::MyHouseBuilder::GetWeedsPartPrefab(house),
                                        [](Engine::GameObject&) {}); // art only: the home adds the part
    }

    void Frame(double seconds = 0.1) {
        // StepFrame is given the time since the start, not the step: two default frames pass 0.1
        // and then 0.2.
        clock += seconds;
        Testing::StepFrame(clock);
    }

    template <typename T>
    void RunToEnd(Engine::Task<T>& task) {
        // Gives up after 100 frames, ten seconds of game time, so a stuck task fails the test
        // instead of hanging it. A finished task steps no frame.
        for (int frame = 0; frame < 100 && !task.IsCompleted(); ++frame)
            Frame();
        // A fatal check leaves only this helper; the calling method carries on after it.
        ASSERT_TRUE(task.IsCompleted());
    }

    // A house built from a layout, its templates loaded first as Build would.
    Game::MyHouse& CreateHouse(int houseNum, const std::vector<Game::SaveData::MyHouseBlockData>& layout) {
        std::set<std::string> blocks, rooms, props;
        for (int id : registered) {
            const std::string prefab = Helper().GetMyHouseBlockMasterByBlockId(id)->PrefabName;
            blocks.insert(prefab);
            // The room template's name is the block's plus a suffix, as in T1_02_Room.
            rooms.insert(prefab + "_Room");
            props.merge(Helper().GetLoadPropPrefabNamesSelectedPattern(id));
        }
        Engine::Task<> loadBlocks = Game::MyHouseBuilder::BlockLoader().Preload(blocks, {});
        RunToEnd(loadBlocks);
        Engine::Task<> loadRooms = Game::MyHouseBuilder::RoomLoader().Preload(rooms, {});
        RunToEnd(loadRooms);
        Engine::Task<> loadProps = Game::MyHouseBuilder::PropLoader().Preload(props, {});
        RunToEnd(loadProps);
        // Reads the fixture's own copy of the room table, which must match what the helper was
        // given.
        return Game::MyHouseBuilder::CreateHouse(houseNum, layout, masters.rooms);
    }

    Game::MyHouseGroup& BuildHome() {
        Engine::Task<Engine::Ref<Game::MyHouseGroup>> build =
            Game::MyHouseBuilder::Build(masters.rooms, masters.upgrades, masters.properties, {});
        RunToEnd(build);
        return *build.Result();
    }

    Masters masters;
    // Ids of the rooms given to RegisterRoom in this test.
    std::vector<int> registered;
    std::set<std::string> _expected;
    double clock = 0;
};

} // namespace HomeTest
