// The prop editor worked by mouse and keys: it takes the scene's props and moves, turns and deletes them.
#include "board/Props.h"
#include "editor/EditorFixture.h"
#include "editor/RoomEdit.h"
#include "engine/scene/ColliderBox.h"
#include "engine/scene/Layers.h"

namespace Testing {
namespace {

namespace M = Game::Master;
using Engine::Key;

class PropEditing : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        Start();
    }
    static StageEdit::RoomEdit& Editor() { return *Engine::SceneManager::FindObjectOfType<StageEdit::RoomEdit>(true); }
    // A prop as the home makes one: tagged, with its collider on a child.
    static Engine::GameObject& MakeProp(glm::vec3 at) {
        Engine::Scene& scene = Engine::SceneManager::Active();
        Engine::GameObject& prop = scene.CreateObject("Sofa");
        prop.SetTag("Props");
        prop.AddComponent<Game::Props>();
        prop.Transform().SetPosition(at);
        Engine::GameObject& body = scene.CreateObject("Body", &prop.Transform());
        body.SetLayer(Engine::Layers::NameToLayer("Props"));
        body.AddComponent<Engine::BoxCollider>().SetSize({0.8f, 0.5f, 0.8f});
        return prop;
    }
};

TEST_F(PropEditing, APropIsTakenWhereItStandsThenDraggedTurnedAndDeleted) {
    Engine::Ref<Engine::GameObject> prop(MakeProp({2, 0, 3}));
    Frames(1);
    ASSERT_EQ(prop->Transform().Parent(), &Editor().Transform());
    EXPECT_EQ(prop->Transform().Position(), glm::vec3(2, 0, 3));
    EXPECT_EQ(Editor().PropCount(), 1u);

    Drag({Square(2, 3), Screen({3.33f, 0, 4.52f})});
    EXPECT_NEAR(prop->Transform().Position().x, 3.3f, 1e-4);
    EXPECT_NEAR(prop->Transform().Position().z, 4.5f, 1e-4);

    ClickWith({Key::R}, Screen({3.3f, 0, 4.5f}));
    EXPECT_NEAR(prop->Transform().EulerAngles().y, 90.0f, 1e-3);
    // R wins over D: the prop turns again and stays.
    ClickWith({Key::R, Key::D}, Screen({3.3f, 0, 4.5f}));
    ASSERT_TRUE(prop);
    EXPECT_NEAR(prop->Transform().EulerAngles().y, 180.0f, 1e-3);

    ClickWith({Key::D}, Screen({3.3f, 0, 4.5f}));
    EXPECT_FALSE(prop);
    EXPECT_EQ(Editor().PropCount(), 0u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PropEditing, RebuildingTheDrawingTakesThePropsWithIt) {
    Engine::Ref<Engine::GameObject> prop(MakeProp({1, 0, 1}));
    Frames(1);
    M::LevelMaster level;
    M::BlockMaster room;
    room.Cells = std::vector<M::BlockCellMaster>{{.I = 0, .J = 0, .Up = 1, .Right = 1, .Down = 1, .Left = 1}};
    level.Blocks->push_back(room);
    Editor().ConvertFromMaster(level);
    Frames(1);
    EXPECT_FALSE(prop);
    EXPECT_EQ(Editor().PropCount(), 0u);
    // Props are not part of the record.
    const auto back = Editor().ConvertToMaster();
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->OtherProps->empty());
    EXPECT_TRUE((*back->Blocks)[0].Props->empty());
}

} // namespace
} // namespace Testing
