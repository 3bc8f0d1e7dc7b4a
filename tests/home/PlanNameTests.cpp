// A room's name on the floor plan lies inside its walls in every language, for every room of the five houses.
// The letters are laid out as the label lays them out, so a name running onto a wall shows as a rectangle leaving
// the room's floor.
#include "HouseFixture.h"
#include "board/gimmicks/BlockName.h"
#include "board/templates/BoardTemplates.h"
#include "engine/assets/AssetStore.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "home/blocks/MyHouseBlockTemplates.h"
#include "home/content/RoomShapes.h"
#include "support/RoomNameTable.h"

#include <map>
#include <sstream>

namespace HouseTest {
namespace {

// The room names of the block-name table: language code to key to name.
Testing::RoomNames NameTable() {
    std::istringstream table(*Engine::Assets::LoadText(Engine::Assets::ResourceAddress("Localization/BlockNameText")));
    return Testing::ReadRoomNameTable(table);
}

class PlanNames : public HouseFixture {
protected:
    void SetUp() override {
        HouseFixture::SetUp();
        Game::BoardTemplates::Register();
        Game::MyHouseBlockTemplates::Register();
    }
};

TEST_F(PlanNames, LieInsideTheirRoomInEveryLanguage) {
    const auto table = NameTable();
    ASSERT_EQ(table.size(), 11u);
    // Half a wall's thickness from the rim, in cells.
    constexpr float Wall = 0.07f;
    for (const Game::HouseContent::RoomShape& shape : Game::HouseContent::RoomShapes()) {
        Engine::Ref<Engine::GameObject> room =
            Engine::Templates::Instantiate(Game::MyHouseBlockTemplates::Address(shape.PrefabName));
        ASSERT_TRUE(room) << shape.PrefabName;
        auto* name = room->GetComponentInChildren<Game::BlockName>(true);
        ASSERT_NE(name, nullptr) << shape.PrefabName;
        name->Show();
        auto& label = *name->GameObject().GetComponentInChildren<Engine::Label>(true);
        const Engine::Transform& box = *label.Transform().Parent();
        for (const auto& [language, names] : table) {
            const std::string& text = names.at(shape.BlockNameKey);
            label.SetLanguage(language);
            name->Set(text);
            Frame();
            const glm::vec2 size = box.GameObject().GetComponent<Engine::RectTransform>()->SizeDelta();
            const Engine::TextLayout letters = Engine::LayOutText(label.Text(), label.Style(), size, 2);
            EXPECT_TRUE(letters.fits) << shape.PrefabName << " " << language << ": " << text;
            const glm::vec2 half = 0.5f * box.LossyScale().x * letters.extent;
            const glm::vec2 centre(box.Position().x, box.Position().z);
            const glm::vec2 low = centre - half;
            const glm::vec2 high = centre + half;
            const glm::vec2 floorLow(-0.5f + Wall);
            const glm::vec2 floorHigh = glm::vec2(shape.Width, shape.Depth) - 0.5f - Wall;
            EXPECT_TRUE(low.x >= floorLow.x && low.y >= floorLow.y && high.x <= floorHigh.x && high.y <= floorHigh.y)
                << shape.PrefabName << " (" << shape.Width << " x " << shape.Depth << ") " << language << ": \"" << text
                << "\" covers " << low.x << ", " << low.y << " to " << high.x << ", " << high.y;
        }
        room->Destroy();
    }
}

} // namespace
} // namespace HouseTest
