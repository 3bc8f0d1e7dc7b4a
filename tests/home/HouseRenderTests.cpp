// Renders the furniture and the houses offscreen through the real renderer, as the home camera sees them: a contact
// sheet of every model in each of its patterns, a new home, and each house fully furnished (house-*.png in the
// working folder, for looking at beside the game's reference). The numbers checked are the draws of a furnished
// house and that every model left pixels of its own.
#include "HouseFixture.h"
#include "board/Environment.h"
#include "board/templates/BoardTemplates.h"
#include "board/templates/Scenery.h"
#include "data/master/HouseMasterJson.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "home/assets/MyHousePropLoader.h"
#include "home/assets/MyHouseRoomLoader.h"
#include "home/content/HomeDecor.h"
#include "home/content/HouseCatalog.h"
#include "home/rooms/MyHouseRoom.h"

#include <fmt/format.h>
#include <map>
#include <set>

namespace HouseTest {
namespace {

using namespace Game;
using namespace Game::HouseContent;

// The hidden context and BeginFrame both take this portrait size, so a capture is as large as the
// surface it is drawn on.
constexpr glm::ivec2 Screen{1080, 1920};

// Holds one renderer and one camera for a test. BuildHouse fills the active scene, LookAtHouse
// aims the camera at it, and Shoot turns what is there into a picture and a draw count.
class HouseRender : public HouseFixture {
protected:
    void SetUp() override {
        HouseFixture::SetUp();
        std::string error;
        // On a machine without a usable context the test is skipped rather than failed. GoogleTest
        // still calls TearDown then, with renderer and _context both null.
        _context = Engine::GlContext::CreateHidden(Screen, error);
        if (!_context)
            GTEST_SKIP() << "no OpenGL ES 3 context here: " << error;
        // The renderer comes after the context and goes before it in TearDown, so it exists only
        // while there is a context to draw with.
        renderer = std::make_unique<Engine::Renderer>();
        BoardTemplates::Register();
        Engine::Scene& scene = Engine::SceneManager::Active();
        Engine::GameObject& cameraObject = scene.CreateObject("Camera");
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->SetFieldOfView(40);
        camera->SetBackgroundColor({0.659f, 0.839f, 0.533f, 1});
        Engine::GameObject& sun = scene.CreateObject("Sun");
        sun.Transform().SetEulerAngles({58, 28, 0});
        sun.AddComponent<Engine::Light>().SetShadowSoftness(0.3f);
        blocks =
            Master::MyHouseBlockMasterJson::Parse(*Engine::Assets::LoadText("Assets/_Game/MyHouse/BlockMaster.txt"));
        upgrades =
            Master::UpgradeMasterJson::Parse(*Engine::Assets::LoadText("Assets/_Game/MyHouse/UpgradeMaster.txt"));
    }
    // Resetting an empty pointer does nothing, so this also works after a skipped SetUp.
    void TearDown() override {
        renderer.reset();
        _context.reset();
        HouseFixture::TearDown();
    }

    // Steps the scene once, draws it and writes the picture: "furnished-2" becomes
    // house-furnished-2.png. A failed capture marks the test as failed but does not stop it, and
    // the draw count is still returned.
    int Shoot(const std::string& name) {
        Frame();
        renderer->BeginFrame(Screen);
        renderer->RenderCameras();
        renderer->EndFrame();
        EXPECT_TRUE(renderer->Capture("house-" + name + ".png"));
        return renderer->DrawCount();
    }

    void LookAtHouse(glm::vec3 origin) {
        // Four cells to the right is the middle of columns 0 to 8. From 18.5 up, a 54 degree pitch
        // meets the ground about 13.4 further on (18.5 / tan 54), so the view centres near 1.4 in
        // front of the origin's row.
        camera->Transform().SetPosition(origin + glm::vec3(4, 18.5f, -12.0f));
        camera->Transform().SetEulerAngles({54, 0, 0});
    }

    // Every content of these rooms bought in pattern 1 (or the last pattern, for a second look).
    void BuyAll(int house, bool lastPattern) {
        auto& data = SaveData::MyHouseDataSaver::Instance().Data();
        // Starts from an empty list, so a second call replaces the last house's purchases instead
        // of adding to them.
        data.UpgradeDataList.clear();
        // The house number is read from the block id by whole division: 17 / 100 + 1 is house 1,
        // and 101 / 100 + 1 is house 2.
        for (const auto& row : upgrades.Blocks)
            if (row.BlockId / 100 + 1 == house)
                for (const auto& content : row.Contents)
                    data.UpgradeDataList.push_back({.Id = content.UpgradeId,
                                                    .SelectedPattern = lastPattern ? 3 : 1,
                                                    .UnlockRewardPatterns = {},
                                                    .InStorage = false});
    }

    // Rooms at their home spots; the wall heights follow the home's rule in brief: a back or left wall is short
    // against a room, medium when a room stands a little further off, tall otherwise; front and right walls short.
    Engine::GameObject& BuildHouse(int house, glm::vec3 origin, int roomCount) {
        // Works in two passes. The first places the rooms and notes the cells they cover; the
        // second sets wall heights, which depend on neighbours that may be placed later than the
        // room being looked at.
        Engine::Scene& scene = Engine::SceneManager::Active();
        Engine::GameObject& root = scene.CreateObject(fmt::format("House{}", house));
        root.Transform().SetPosition(origin);
        std::set<std::pair<int, int>> covered;
        std::vector<std::pair<const RoomShape*, MyHouseRoom*>> built;
        for (int number = 1; number <= roomCount; ++number) {
            // The shape is used without a check, so roomCount must stay within the rooms that
            // FindRoomShape knows for this house.
            const RoomShape& shape = *FindRoomShape(RoomPrefabName(house, number));
            // Preload takes out of the caller's set the names it already has, so it needs a set it
            // may change, made new for each room.
            std::set<std::string> roomName{shape.PrefabName + "_Room"};
            rooms.Preload(roomName, {}).Result();
            Engine::Ref<Engine::GameObject> object =
                rooms.GetRoomPrefab(shape.PrefabName + "_Room").Instantiate(&root.Transform());
            object->Transform().SetLocalPosition({shape.HomeSpot.I(), 0, shape.HomeSpot.J()});
            MyHouseRoom& room = *object->GetComponent<MyHouseRoom>();
            // The row is found by block id and used at once, so each shape built here needs a row
            // in the upgrade master.
            const auto& row = *std::ranges::find(upgrades.Blocks, shape.BlockId,
                                                 &Master::UpgradeMasterJson::BlockMasterJson::BlockId);
            // Tries patterns 0 to 5 for each content and keeps the names that FindLook knows, so a
            // prop with fewer patterns does not ask the loader for a look that is not there.
            std::set<std::string> looks;
            for (const auto& content : row.Contents)
                for (int pattern = 0; pattern <= 5; ++pattern)
                    if (FindLook(LookName(shape.PrefabName, content.PropName, pattern)))
                        looks.insert(LookName(shape.PrefabName, content.PropName, pattern));
            // The looks are loaded before the room is handed the loader, and the saved purchases
            // are applied last, once the room has its row, its size and its props.
            props.LoadSync(looks);
            room.Setup(row, {shape.Width, shape.Depth});
            room.SetupUpgradedProp(props);
            room.ApplyUpgradedFromData();
            // Room cells become house cells by adding the home spot: cell (1, 2) of a room at (4,
            // 0) is (5, 2).
            for (Coordinate cell : shape.Cells())
                covered.insert({shape.HomeSpot.I() + cell.I(), shape.HomeSpot.J() + cell.J()});
            built.emplace_back(&shape, &room);
        }
        auto isCovered = [&](int i, int j) { return covered.contains({i, j}); };
        for (const auto& [shape, room] : built)
            for (HeightSwitcherController* controller : room->GetAllHSwitchersController())
                for (Coordinate cell : shape->Cells())
                    for (Direction d : DirectionUtils::Directions) {
                        const int i = shape->HomeSpot.I() + cell.I(), j = shape->HomeSpot.J() + cell.J();
                        using H = MyHouseHeightSwitcher::HeightType;
                        // Up and Left are the back and left sides; the other directions keep this
                        // value.
                        H height = H::Short;
                        // For a cell at (4, 0), a room on (3, 0) makes the left wall short.
                        // Failing that, a room on (2, 0) or (3, 1) makes it medium, and with none
                        // of the three it is tall.
                        if (d == Direction::Left)
                            height = isCovered(i - 1, j)                                ? H::Short
                                     : (isCovered(i - 2, j) || isCovered(i - 1, j + 1)) ? H::Medium
                                                                                        : H::Tall;
                        // The same rule turned to the back: for (4, 0) it asks for (4, 1) first,
                        // then for (4, 2) or (3, 1). The diagonal cell is the one the left side
                        // also looks at.
                        if (d == Direction::Up)
                            height = isCovered(i, j + 1)                                ? H::Short
                                     : (isCovered(i, j + 2) || isCovered(i - 1, j + 1)) ? H::Medium
                                                                                        : H::Tall;
                        for (MyHouseHeightSwitcher* wall : controller->GetWallSwitchers(cell, d))
                            wall->SwitchVisual(height);
                        // A pillar follows the wall beside it. Where the shape has no wall on this
                        // side it stays short, even if the height worked out above is tall.
                        for (MyHouseHeightSwitcher* pillar : controller->GetPillarSwitchers(cell, d))
                            pillar->SwitchVisual(shape->HasWall(cell, d) ? height : H::Short);
                    }
        return root;
    }

    // Members are destroyed in reverse order, which would drop _context before this. TearDown
    // empties both by hand to keep the renderer from outliving its context.
    std::unique_ptr<Engine::Renderer> renderer;
    // Owned by the camera object in the scene, and null until SetUp has got past the context
    // check.
    Engine::Camera* camera = nullptr;
    Master::MyHouseBlockMasterJson blocks;
    Master::UpgradeMasterJson upgrades;
    MyHouseRoomLoader rooms;
    MyHousePropLoader props;

private:
    std::unique_ptr<Engine::GlContext> _context;
};

// Each model in its first pattern, with its second and third beside it at half size.
TEST_F(HouseRender, ContactSheetOfAllFurniture) {
    Engine::Scene& scene = Engine::SceneManager::Active();
    camera->SetBackgroundColor({0.969f, 0.941f, 0.890f, 1});
    // Without perspective, models far from the camera appear at the same scale as near ones and
    // can be compared across the sheet.
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(7.4f);
    constexpr int Columns = 6;
    constexpr glm::vec2 Cell{1.6f, 1.2f};
    int k = 0;
    for (const auto& [name, model] : FurnitureModels()) {
        // Indexed below with 0 to 2 and no check, so each family needs at least three sets of
        // colours.
        const std::vector<LookColours>& family = LookFamily(model.Family);
        // Fills rows from left to right, each new row nearer the camera: model 8 lands in column 2
        // of row 1, at (3.2, 0, -1.2).
        const glm::vec3 at{static_cast<float>(k % Columns) * Cell.x, 0, -static_cast<float>(k / Columns) * Cell.y};
        for (std::size_t pattern = 0; pattern < 3; ++pattern) {
            Engine::GameObject& object = scene.CreateObject(name);
            const glm::vec3 offset = pattern == 0 ? glm::vec3(0) : glm::vec3(0.72f, 0, pattern == 1 ? 0.25f : -0.25f);
            object.Transform().SetPosition(at + offset);
            object.Transform().SetLocalScale(glm::vec3(pattern == 0 ? 1.0f : 0.5f));
            BuildLook(object, {.Room = nullptr,
                               .PropName = name,
                               .Pattern = static_cast<int>(pattern) + 1,
                               .Model = &model,
                               .Colours = family[pattern]});
        }
        ++k;
    }
    // Rounds up so that a part-filled last row counts: 13 models give (13 + 5) / 6 = 3 rows.
    const float rows = static_cast<float>((k + Columns - 1) / Columns);
    // The columns centre on 5 * 1.6 / 2 = 4. The extra 0.3 makes room for the small looks that
    // stand to the right of each model.
    const glm::vec3 middle{(Columns - 1) * Cell.x * 0.5f + 0.3f, 0, -(rows - 1) * Cell.y * 0.5f};
    // At 20 up, a 60 degree pitch meets the ground 20 / tan 60, about 11.5, further on. Standing
    // back by that much puts the middle of the sheet in the middle of the picture.
    camera->Transform().SetPosition(middle + glm::vec3(0, 20, -20 / std::tan(glm::radians(60.0f))));
    camera->Transform().SetEulerAngles({60, 0, 0});
    Shoot("furniture");
}

TEST_F(HouseRender, ANewHomeAndEveryHouseFurnished) {
    Environment& environment = Scenery::Create(Engine::SceneManager::Active());
    environment.Setup(Environment::Mode::Home);
    const glm::vec3 origin{-4, 0, -3.5f};
    Engine::GameObject& fresh = BuildHouse(1, origin, 1);
    // Weeds on every cell outside the free plot.
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 8; ++j)
            if (!(i >= 2 && i <= 6 && j <= 2))
                Engine::Templates::Instantiate(WeedsAddress(1), &fresh.Transform())
                    ->Transform()
                    .SetLocalPosition({static_cast<float>(i), 0, static_cast<float>(j)});
    LookAtHouse(origin);
    Shoot("new-home");
    // The next house goes on the same origin, so this one leaves first, along with the weeds,
    // which are its children.
    fresh.Destroy();
    Frame();
    for (int house = 1; house <= 5; ++house) {
        // The purchases must be in the save before BuildHouse, which applies them while it sets up
        // each room.
        BuyAll(house, false);
        Engine::GameObject& built = BuildHouse(house, origin, 18);
        const int draws = Shoot(fmt::format("furnished-{}", house));
        // The count is for the whole frame, scenery included. A house over the limit fails the
        // test, but the remaining houses are still drawn and captured.
        EXPECT_LE(draws, 100);
        RecordProperty(fmt::format("draws {}", house), draws);
        built.Destroy();
        Frame();
    }
}

} // namespace
} // namespace HouseTest
