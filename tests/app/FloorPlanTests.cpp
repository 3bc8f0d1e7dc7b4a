// The floor plan of the real game on the headless host, by pointer: rooms bought in the room shop, dragged out of
// the tray onto the house, extensions bought on the plan; every purchase and place survives a restart.
#include "GameRunFixture.h"
#include "home/MyHouseGroup.h"
#include "home/MyHouseHelper.h"
#include "ui/house/UIAddRoom.h"
#include "ui/house/UIFloorPlan.h"
#include "ui/house/UIHomeBlockScroll.h"
#include "ui/house/UIHomeTutorial.h"
#include "ui/house/UIPropertyExtension.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Testing {
namespace {

using Game::Coordinate;

const std::string Plan = "UIFloorPlan";
const std::string Shop = "UIAddRoom";

// Takes the game into the floor plan and works it as a player would: BuyRooms fills the tray,
// EditBlock finds a room there, FreeSpot picks a place for it and DragOnto carries it over.
// Positions are read from the running scene, so the tests hold no fixed screen coordinates.
class FloorPlan : public GameRun {
protected:
    // Coins and level are set in the callback given to Start, so the plan is entered with them in
    // place. The transition may take up to 3000 frames, and 20 more pass before the test touches
    // anything.
    void StartInPlan(int coins, int level = 20) {
        Start("", State::TransitToFloorPlan, [coins, level] {
            Game::SaveData::CoinDataSaver::Instance().Data().Coin = coins;
            Player().Level = level;
        });
        ASSERT_TRUE(RunUntilState(State::FloorPlan, 3000));
        runtime->RunFrames(20);
    }

    static Game::MyHouse& House(int n) { return Controller()->MyHouseGroup()->GetMyHouse(n); }
    static Game::SaveData::MyHouseData& HouseSave() { return Game::SaveData::MyHouseDataSaver::Instance().Data(); }

    // The buy button of a room's row in the shop.
    static Engine::GameObject* BuyButtonOf(const std::string& prefabName) {
        // Null has two meanings here: the shop has no such row, or the row has no buy button, as
        // with a room already owned. A test that cares which one must look for the row itself.
        Engine::GameObject* row = Find(Shop, prefabName);
        if (!row)
            return nullptr;
        for (auto* rect : row->GetComponentsInChildren<Engine::RectTransform>())
            if (rect->GameObject().Name() == "Buy")
                return &rect->GameObject();
        return nullptr;
    }

    // Begins in the plan and leaves the shop open, so the caller closes it. If the coins do not
    // suffice, the last tap has already led on to another dialog.
    void BuyRooms(const std::vector<std::string>& prefabNames) {
        TapWhenShown(Plan, "AddRoom");
        ASSERT_TRUE(RunUntilState(State::AddRoom));
        runtime->RunFrames(30);
        for (const std::string& name : prefabNames) {
            // Looked up just before its tap, since a purchase changes the rows: a bought room
            // loses its button.
            Engine::GameObject* buy = BuyButtonOf(name);
            ASSERT_NE(buy, nullptr) << name;
            Tap(*buy);
            runtime->RunFrames(10);
        }
    }

    // The edit block of a room waiting in the tray.
    static Game::MyHouseBlock* EditBlock(int blockId) {
        // A room can be in the tray or in the house, and IsForUI tells the two apart. Once a room
        // has been placed this gives null, while the house finds it by the same id.
        for (auto* block : Engine::SceneManager::FindObjectsOfType<Game::MyHouseBlock>())
            if (block->IsForUI() && block->BlockId() == blockId && block->GameObject().ActiveInHierarchy())
                return block;
        return nullptr;
    }

    // Where the object lies on the screen, lower left and upper right corners.
    static std::pair<glm::vec2, glm::vec2> ScreenBox(const Engine::GameObject& object) {
        // Two opposite corners are enough for the whole box. The min and max below put them in
        // order, so low is below and left of high however the canvas maps its axes.
        const auto corners = object.GetComponent<Engine::RectTransform>()->WorldCorners();
        const Engine::Canvas& canvas = object.GetComponentInParent<Engine::Canvas>()->RootCanvas();
        const glm::vec2 a = canvas.CanvasToScreen(canvas.WorldToCanvas(corners[0]));
        const glm::vec2 b = canvas.CanvasToScreen(canvas.WorldToCanvas(corners[2]));
        return {glm::min(a, b), glm::max(a, b)};
    }
    static float CameraX() { return Game::CameraSystem::Instance()->Camera().Transform().Position().x; }
    // The comparisons are strict, so boxes that merely touch do not overlap: 0 to 10 and 10 to 20
    // share an edge and count as apart.
    static bool Overlap(const Engine::GameObject& a, const Engine::GameObject& b) {
        const auto [aLow, aHigh] = ScreenBox(a);
        const auto [bLow, bHigh] = ScreenBox(b);
        return aLow.x < bHigh.x && bLow.x < aHigh.x && aLow.y < bHigh.y && bLow.y < aHigh.y;
    }

    // Drops the depth that the camera gives along with the screen point.
    glm::vec2 ScreenOf(glm::vec3 world) const {
        return glm::vec2(Game::CameraSystem::Instance()->Camera().WorldToScreenPoint(world));
    }

    // A free origin on the house's bought ground where the whole room fits.
    static std::optional<Coordinate> FreeSpot(Game::MyHouse& house, const Game::MyHouseBlock& block) {
        // Tries each piece of bought ground as the origin, in the order the helper lists them, and
        // returns the first that fits. A room with local cells (0,0) and (0,1) tried at (2,3)
        // needs (2,3) and (2,4), both bought and both empty. Gives nullopt when the room fits
        // nowhere.
        const auto ground = Game::MyHouseHelper::Instance().GetUnlockPropertyCoordList(house.HouseNum());
        std::vector<Coordinate> taken;
        // Cells without a coordinate stand nowhere on the grid and so take no ground.
        for (Game::MyHouseBlock* placed : house.BlockCollection().Blocks())
            for (auto* cell : placed->BlockCells())
                if (cell->Coordinate())
                    taken.push_back(*cell->Coordinate());
        auto free = [&](Coordinate c) {
            return std::ranges::find(ground, c) != ground.end() && std::ranges::find(taken, c) == taken.end();
        };
        for (const Coordinate origin : ground)
            if (std::ranges::all_of(block.BlockCells(),
                                    [&](auto* cell) { return free(origin + cell->LocalCoordinate()); }))
                return origin;
        return std::nullopt;
    }

    // Holds the room in the tray until it lifts, then steers it by pointer until its origin is over the spot (the
    // room runs ahead of the finger) and lets go.
    void DragOnto(Game::MyHouseBlock& block, Game::MyHouse& house, Coordinate origin) {
        // The pointer hits what was laid out last: the closed shop must be gone from it.
        Engine::Canvas::BuildAll();
        // The press lands a little way in from the room's origin, and the steering below makes up
        // for that offset, since it goes by where the room is and not by where the pointer is.
        glm::vec2 pointer = ScreenOf(block.Position() + glm::vec3(0.3f, 0, 0.3f));
        host->Press(pointer);
        runtime->RunFrames(20);
        const glm::vec3 goal = house.Grid().ConvertToWorldPosition(origin);
        // Each turn measures how far the room still is from the goal and moves the pointer by part
        // of that, so the lead of the room over the finger need not be known. Height is ignored,
        // as a lifted room is off the ground. After 120 steps the room is let go wherever it is,
        // so the caller must check where it landed.
        for (int step = 0; step < 120; ++step) {
            const glm::vec3 miss = goal - block.Position();
            if (glm::length(glm::vec2(miss.x, miss.z)) < 0.2f)
                break;
            // Three tenths of the miss, turned into screen distance by projecting both ends: with
            // 2 units to go the pointer steers for 0.6. Going the whole way at once could
            // overshoot, because the room does not move one to one with the pointer.
            const glm::vec2 screenMiss = ScreenOf(block.Position() + miss * 0.3f) - ScreenOf(block.Position());
            pointer += screenMiss;
            host->Move(pointer);
            runtime->RunFrames(1);
        }
        // Lets the room catch up with the last move before it is dropped.
        runtime->RunFrames(3);
        host->Release(pointer);
        runtime->RunFrames(5);
    }

    static int PriceOf(int blockId) {
        // Read from the master data, so the sums in the tests follow a change of price.
        return Game::MyHouseHelper::Instance().GetMyHouseBlockMasterByBlockId(blockId)->Cost;
    }
};

TEST_F(FloorPlan, RoomsBoughtInTheShopArePaidForAndWaitInTheTray) {
    StartInPlan(1000);
    BuyRooms({"House1_Room02", "House1_Room03"});
    // The exact sum shows that each room was paid for once.
    EXPECT_EQ(Coins(), 1000 - PriceOf(2) - PriceOf(3));
    const auto& bought = HouseSave().UnlockBlockIDs;
    EXPECT_NE(std::ranges::find(bought, 2), bought.end());
    EXPECT_NE(std::ranges::find(bought, 3), bought.end());
    // A bought room's row shows it owned, with no button left to press.
    EXPECT_EQ(BuyButtonOf("House1_Room02"), nullptr);
    Engine::GameObject* row = Find(Shop, "House1_Room02");
    ASSERT_NE(row, nullptr);
    const auto rects = row->GetComponentsInChildren<Engine::RectTransform>();
    EXPECT_TRUE(std::ranges::any_of(rects, [](auto* r) { return r->GameObject().Name() == "Owned"; }));
    TapWhenShown(Shop, "Close");
    ASSERT_TRUE(RunUntilState(State::FloorPlan));
    // Waits for both rooms together, since they need not turn up in the same frame.
    ASSERT_TRUE(RunUntil([] { return EditBlock(2) && EditBlock(3); }, 200));
    EXPECT_TRUE(Game::UI::UIHomeBlockScroll::Instance()->IsShown());
    EXPECT_EQ(Game::UI::UIHomeBlockScroll::Instance()->ShownPlaceholders(), 2);
    // Each waits in the tray's strip, below the house.
    const Engine::GameObject* strip = Find("UIHomeBlockScroll", "Strip");
    ASSERT_NE(strip, nullptr);
    const auto corners = strip->GetComponent<Engine::RectTransform>()->WorldCorners();
    const Engine::Canvas& canvas = *strip->GetComponentInParent<Engine::Canvas>();
    const glm::vec2 low = canvas.CanvasToScreen(canvas.WorldToCanvas(corners[0]));
    const glm::vec2 high = canvas.CanvasToScreen(canvas.WorldToCanvas(corners[2]));
    // Begins at twice the height of the strip's upper edge and sinks to the lowest grid cell on
    // the screen. A room must lie under that, or the tray would cover part of the house.
    float houseBottom = high.y * 2;
    for (const Game::GridCell* cell : House(1).Grid().GridCells())
        houseBottom = std::min(houseBottom, ScreenOf(cell->Transform().Position()).y);
    for (const int id : {2, 3}) {
        const glm::vec2 at = ScreenOf(EditBlock(id)->CenterPosition());
        EXPECT_TRUE(at.x > low.x && at.x < high.x && at.y > low.y && at.y < high.y) << id;
        EXPECT_LT(at.y, houseBottom) << id;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// What can be bought can be placed: a room with no row in the upgrade master still waits in the tray.
TEST_F(FloorPlan, ARoomTheUpgradeMasterLacksStillWaitsInTheTrayOnceBought) {
    const fs::path upgrades = assets / "MyHouse" / "UpgradeMaster.txt";
    // The master is changed before the start, so that the game loads it without the row. Just the
    // Blocks list is replaced; the other keys are written back as they were.
    nlohmann::json master = nlohmann::json::parse(std::ifstream(upgrades));
    nlohmann::json kept = nlohmann::json::array();
    for (const auto& row : master["Blocks"])
        if (row["BlockId"] != 2)
            kept.push_back(row);
    master["Blocks"] = kept;
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the game reads it.
    std::ofstream(upgrades) << master.dump();
    StartInPlan(1000);
    BuyRooms({"House1_Room02"});
    TapWhenShown(Shop, "Close");
    ASSERT_TRUE(RunUntilState(State::FloorPlan));
    EXPECT_TRUE(RunUntil([] { return EditBlock(2) != nullptr; }, 200));
}

TEST_F(FloorPlan, ARoomDraggedOutOfTheTrayStaysWhereItWasDroppedAfterARestart) {
    StartInPlan(1000);
    BuyRooms({"House1_Room02"});
    TapWhenShown(Shop, "Close");
    ASSERT_TRUE(RunUntilState(State::FloorPlan));
    ASSERT_TRUE(RunUntil([] { return EditBlock(2) != nullptr; }, 200));
    runtime->RunFrames(10);
    const Game::UI::UIHomeTutorial& tutorial = *Game::UI::UIHomeTutorial::Instance();
    EXPECT_TRUE(tutorial.IsShowing(Game::UI::UIHomeTutorial::PlaceBlockState)) << "the first room to place is shown";
    Game::MyHouse& house = House(1);
    // Found while the room is still in the tray, because its cells give the shape to fit. The test
    // needs a value here, as the optional is dereferenced below.
    const auto spot = FreeSpot(house, *EditBlock(2));
    ASSERT_TRUE(spot);
    DragOnto(*EditBlock(2), house, *spot);
    ASSERT_NE(house.GetBlockFromId(2), nullptr) << "dropped on a free spot, the room stands in the house";
    EXPECT_EQ(EditBlock(2), nullptr) << "and leaves the tray";
    EXPECT_TRUE(tutorial.IsShowing(Game::UI::UIHomeTutorial::IdleState)) << "and the tutorial is done";
    TapWhenShown(Plan, "Back");
    ASSERT_TRUE(RunUntilState(State::Home, 600));
    // Read while the first run is still up, to be compared with what the second run loads.
    const int coins = Coins();
    Stop();
    Use();
    Start();
    ASSERT_TRUE(RunUntilState(State::Home, 3000));
    const auto& saved = HouseSave().BlockData;
    const auto room = std::ranges::find_if(saved, [](const auto& d) { return d.BlockId == 2; });
    ASSERT_NE(room, saved.end());
    EXPECT_EQ(Coordinate(room->I, room->J), *spot);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(coins, 1000 - PriceOf(2));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FloorPlan, ShortOfCoinsTheShopOffersALevelAndClosingItReturnsToTheShop) {
    // Even with no coins the room has its buy button; the refusal comes after the press.
    StartInPlan(0);
    BuyRooms({"House1_Room02"});
    ASSERT_TRUE(RunUntilState(State::NotEnoughCoin));
    EXPECT_EQ(Coins(), 0);
    TapWhenShown("UINotEnoughCoin", "Close");
    // The way back leads to the shop, from where the dialog was opened, and not to the plan.
    ASSERT_TRUE(RunUntilState(State::AddRoom));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FloorPlan, AnExtensionBoughtOnThePlanIsPaidForAndOwnedAfterARestart) {
    StartInPlan(5000);
    const auto* overlay = Game::UI::UIPropertyExtension::Instance();
    const auto& cells = overlay->Cells();
    // Takes the first extension that is on view, not locked and part of house 1, so the test does
    // not depend on one fixed id.
    const auto open = std::ranges::find_if(cells, [](const auto& cell) {
        return cell->GameObject().ActiveInHierarchy() && !cell->IsLocked() &&
               Game::MyHouseHelper::Instance().GetPropertyExtensionMasterByPropertyId(cell->Id())->HouseNum == 1;
    });
    ASSERT_NE(open, cells.end()) << "at level 20 an extension next to the first ground can be bought";
    // Id and price are copied out, because both are still needed after the game has been stopped
    // and started again.
    const int id = (*open)->Id();
    const int price = Game::MyHouseHelper::Instance().GetPropertyExtensionMasterByPropertyId(id)->Cost;
    Engine::GameObject* buy = nullptr;
    for (auto* rect : (*open)->GameObject().GetComponentsInChildren<Engine::RectTransform>())
        if (rect->GameObject().Name() == "Buy")
            buy = &rect->GameObject();
    ASSERT_NE(buy, nullptr);
    Tap(*buy);
    // Waits for the extension to count as unlocked before the coins are compared, as the tap may
    // need some frames to take effect.
    ASSERT_TRUE(RunUntil([id] { return Game::MyHouseHelper::Instance().IsUnlockedPropertyExtension(id); }, 60));
    EXPECT_EQ(Coins(), 5000 - price);
    // Its ground opens on the plan at once, each cell with its unlock effect.
    const auto ground = Game::MyHouseHelper::Instance().GetPropertyCoordList(id);
    ASSERT_TRUE(ground);
    for (const Coordinate c : *ground)
        EXPECT_FALSE(House(1).Grid().GetGridCell(c)->IsLock()) << c.I() << "," << c.J();
    TapWhenShown(Plan, "Back");
    ASSERT_TRUE(RunUntilState(State::Home, 600));
    Stop();
    Use();
    Start();
    ASSERT_TRUE(RunUntilState(State::Home, 3000));
    EXPECT_TRUE(Game::MyHouseHelper::Instance().IsUnlockedPropertyExtension(id));
    EXPECT_EQ(Coins(), 5000 - price);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FloorPlan, ALockedExtensionTakesThePressAndSellsNothing) {
    // 5000 coins are the same sum that buys an extension in the test above, so what stops the sale
    // here is the level and not the price.
    StartInPlan(5000, 5);
    const auto& cells = Game::UI::UIPropertyExtension::Instance()->Cells();
    const auto locked = std::ranges::find_if(cells, [](const auto& cell) {
        return cell->GameObject().ActiveInHierarchy() && cell->IsLocked() &&
               Game::MyHouseHelper::Instance().GetPropertyExtensionMasterByPropertyId(cell->Id())->HouseNum == 1;
    });
    ASSERT_NE(locked, cells.end()) << "below level 10 every extension is locked";
    Engine::Canvas::BuildAll();
    // The tap goes to the cell itself and not to a button on it.
    Tap((*locked)->GameObject());
    runtime->RunFrames(10);
    EXPECT_EQ(Coins(), 5000);
    EXPECT_FALSE(Game::MyHouseHelper::Instance().IsUnlockedPropertyExtension((*locked)->Id()));
    // The press must not open another screen either, such as the dialog for too few coins.
    EXPECT_EQ(Controller()->CurrentState(), State::FloorPlan);
}

TEST_F(FloorPlan, NoCellOfThePlanLiesUnderThePlansButtonsInAnyHouse) {
    // The first house and the two unlocked here make the three that the loop walks through.
    Start("", State::TransitToFloorPlan, [] {
        Game::SaveData::CoinDataSaver::Instance().Data().Coin = 5000;
        Player().Level = 60;
        Game::MyHouseHelper::Instance().UnlockHouse();
        Game::MyHouseHelper::Instance().UnlockHouse();
    });
    ASSERT_TRUE(RunUntilState(State::FloorPlan, 3000));
    // Guards against an empty pass: if no extension were on view, the loops below would find no
    // overlap and prove nothing.
    bool sawExtension111 = false;
    for (int house = 1; house <= 3; ++house) {
        // Gives the view time to come to rest after a slide, since positions on the screen are
        // compared. The layout is then built from where things stand now.
        runtime->RunFrames(90);
        Engine::Canvas::BuildAll();
        for (const auto& cell : Game::UI::UIPropertyExtension::Instance()->Cells()) {
            if (!cell->GameObject().ActiveInHierarchy())
                continue;
            sawExtension111 = sawExtension111 || (house == 2 && cell->Id() == 111);
            // A button that is missing or hidden in this house cannot cover anything and is passed
            // over.
            for (const char* name : {"Back", "AddRoom", "Left", "Right"})
                if (const Engine::GameObject* button = Find(Plan, name); button && button->ActiveInHierarchy())
                    EXPECT_FALSE(Overlap(cell->GameObject(), *button))
                        << "house " << house << ": " << name << " covers extension " << cell->Id();
        }
        // Two slides are enough for three houses, so there is no tap after the last one.
        if (house < 3) {
            // "Left" slides the view one house along.
            const float from = CameraX();
            Tap(*Find(Plan, "Left"));
            // Having moved more than 10 units shows that the slide has begun, not that it is over;
            // the frames at the top of the loop let it finish.
            ASSERT_TRUE(RunUntil([from] { return std::abs(CameraX() - from) > 10; }, 600)) << "to house " << house + 1;
        }
    }
    EXPECT_TRUE(sawExtension111) << "the second house shows the buy button of extension 111";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace Testing
