// The pointer input's home duties: rooms waiting in the floor plan's strip, the recoloured prop that moves and
// turns, the long press on an upgraded prop with its hold ring, and taps on signboards.
#include "ControlFixture.h"
#include "board/Signboard.h"
#include "control/HomeQueries.h"
#include "engine/scene/ColliderBox.h"
#include "engine/scene/Layers.h"

#include <glm/gtc/quaternion.hpp>

namespace Testing {
namespace {

using namespace Levels;

// A play field that records what the input asks of it and drags like a house does.
class RecordingField : public Engine::Component, public Game::IBlockControl {
public:
    // Null while nothing is held, which is also the state before the first move begins.
    Game::IBlock* CurrentMovingBlock() const override { return _moving; }
    Game::IBlock* PrepareRotationBlock() const override { return nullptr; }
    bool PlayingRotation() const override { return false; }
    // Remembers the block's address, which CurrentMovingBlock reports until an end or a cancel
    // clears it. A later start overwrites begunWith while begun goes on counting.
    void OnBlockMoveBegin(Game::IBlock& block, glm::vec3, glm::vec3 mouseDelta, float) override {
        _moving = &block;
        begunWith = mouseDelta;
        ++begun;
    }
    // Counts calls as well as distance, since a call with a zero delta is still a step; the tap on
    // a grid room is checked by that count.
    void OnBlockMoving(glm::vec3 mouseDelta) override {
        moved += mouseDelta;
        ++steps;
    }
    void OnBlockMoveEnd() override { _moving = nullptr; }
    void OnBlockMoveCanceled() override { _moving = nullptr; }
    void OnRotateButtonBegin(Game::IBlock&) override {}
    void OnRotateButtonEnd() override {}

    int begun = 0;
    int steps = 0;
    glm::vec3 begunWith{0};
    glm::vec3 moved{0};

private:
    Game::IBlock* _moving = nullptr;
};

// A prop in a 4 by 4 room around the origin, one unit square.
class TestProp : public Engine::Component, public Game::IUpgradedProp {
public:
    int UpgradeId() const override { return id; }
    glm::vec3 Position() const override { return Transform().Position(); }
    void SetPosition(glm::vec3 p) override { Transform().SetPosition(p); }
    void SetRotation(glm::quat r) override { Transform().SetRotation(r); }
    bool IsMovable() const override { return true; }
    bool IsRotatable() const override { return true; }
    // Takes the current Euler angles in degrees, adds a quarter turn about y and converts to
    // radians for the quaternion: a yaw of 0 gives 90.
    glm::quat GetNextRotationY() const override {
        return glm::quat(glm::radians(Transform().EulerAngles() + glm::vec3(0, 90, 0)));
    }
    // The room reaches from -2 to 2 on x and z and half the prop is 0.5, so its centre may go as
    // far as 1.5 either way. An x of 4 comes back as 1.5; y passes unchanged.
    glm::vec3 ClampInRoom(glm::vec3 p) const override {
        return {std::clamp(p.x, -1.5f, 1.5f), p.y, std::clamp(p.z, -1.5f, 1.5f)};
    }
    int id = 0;
};

class HomeInput : public ControlFixture {
protected:
    // The collider is one unit wide and reaches 0.5 from the centre, so a press 0.2 to the side
    // still lands on the prop.
    TestProp& MakeProp(int id, glm::vec3 at) {
        Engine::GameObject& object = Engine::SceneManager::Active().CreateObject("Prop");
        object.SetLayer(Engine::Layers::NameToLayer("UpgradedProp"));
        object.Transform().SetPosition(at);
        object.AddComponent<Engine::BoxCollider>().SetSize({1, 0.5f, 1});
        auto& prop = object.AddComponent<TestProp>();
        prop.id = id;
        return prop;
    }
    // Rooms are left alone and props take the presses. Ids 7 and 8 count as bought and others do
    // not, which is why the lamp with id 3 shows no ring.
    void AtHome() {
        input->EnableMoveBlock = false;
        input->EnableEditProp = true;
        Game::HomeQueries::Connect({.isUpgraded = [](int id) { return id == 7 || id == 8; }, .unlockHouseCount = {}});
        input->OnLongPressUpgradedProp.Subscribe(*input, [this](Game::IUpgradedProp& p) { longPressed.push_back(&p); });
        input->OnHoldRingShow.Subscribe(*input, [this](glm::vec2, float) { ++ringShows; });
        input->OnHoldRingHide.Subscribe(*input, [this] { ++ringHides; });
    }
    float Yaw(const TestProp& prop) const { return prop.Transform().EulerAngles().y; }

    std::vector<Game::IUpgradedProp*> longPressed;
    int ringShows = 0;
    int ringHides = 0;
};

TEST_F(HomeInput, AStripRoomLiftsWhenHeldStillOrPulledTowardsTheBoardButNotOnASwipe) {
    LevelMaster level;
    level.Blocks = std::vector{Room({Cell(0, 0)}), Room({Cell(1, 0)})};
    Game::Stage& stage = Play(level);
    auto& field = Engine::SceneManager::Active().CreateObject("House").AddComponent<RecordingField>();
    // Setup comes after Play, so the input drives the recording field and the stage just supplies
    // rooms. The field moves nothing, so the point read below stays right for the presses that
    // follow.
    input->Setup(field);
    input->EnableScrollBlock = true;
    const glm::vec3 room = stage.BlockCollection().Blocks()[0]->BlockCells()[0]->Position();

    PressAt(room);
    MoveTo(room + glm::vec3(1.5f, 0, 0.3f)); // the strip scrolls sideways
    MoveTo(room + glm::vec3(3.0f, 0, 0.3f));
    // Twelve frames are more than the seven that lift a still room below, so the swipe has ruled
    // out a lift for the rest of this press.
    Frames(12);
    Release();
    EXPECT_EQ(field.begun, 0);

    PressAt(room);
    Frames(7); // a tenth of a second, held still
    EXPECT_EQ(field.begun, 1);
    EXPECT_EQ(field.begunWith, glm::vec3(0));
    Release();

    PressAt(room);
    // The movement is 1.0 along z against 0.2 along x, and it lifts without the hold of the case
    // before. The swipe above had 1.5 along x against 0.3.
    MoveTo(room + glm::vec3(0.2f, 0, 1.0f)); // towards the board
    ASSERT_EQ(field.begun, 2);
    EXPECT_NEAR(field.begunWith.x, 0.2f, 1e-3f) << "the field gets the movement so far";
    EXPECT_NEAR(field.begunWith.z, 1.0f, 1e-3f);
    Release();

    // A room already on the house grid lifts at once, and a tap on it is judged where it stands, so the house
    // keeps it.
    stage.BlockCollection().Blocks()[1]->SwitchFix(true, false);
    PressAt(stage.BlockCollection().Blocks()[1]->BlockCells()[0]->Position());
    EXPECT_EQ(field.begun, 3);
    // Read after the press, so the difference is what the release alone adds: one step, although
    // the pointer has not moved.
    const int steps = field.steps;
    Release();
    EXPECT_EQ(field.steps, steps + 1);
}

TEST_F(HomeInput, ALongPressOnAnUpgradedPropShowsTheRingThenCompletes) {
    AtHome();
    TestProp& sofa = MakeProp(7, {0, 0, 0});
    PressAt(sofa.Position());
    Frames(16); // 0.28 s
    EXPECT_EQ(ringShows, 0);
    Frames(3);
    EXPECT_EQ(ringShows, 1);
    EXPECT_TRUE(input->IsHoldRingShown());
    // 16, 3 and 29 frames make 48 since the press, enough to complete it, and the ring hides while
    // the pointer is still down.
    Frames(29); // 0.8 s
    ASSERT_EQ(longPressed.size(), 1u);
    EXPECT_EQ(longPressed[0], &sofa);
    EXPECT_EQ(ringHides, 1);
    Frames(30);
    Release();
    EXPECT_EQ(longPressed.size(), 1u) << "once per press";
}

TEST_F(HomeInput, ALongPressIsGivenUpOnAMoveASecondFingerOrAPropNotYetBought) {
    AtHome();
    TestProp& sofa = MakeProp(7, {0, 0, 0});
    TestProp& lamp = MakeProp(3, {3, 0, 3});

    PressAt(sofa.Position());
    Frames(20);
    // 0.3 of a unit is enough to give the press up. The 20 frames before and 40 after come to more
    // than the 48 that complete a still press, so an unbroken hold would have been reported.
    MoveTo(sofa.Position() + glm::vec3(0.3f, 0, 0));
    EXPECT_FALSE(input->IsHoldRingShown());
    Frames(40);
    Release();

    host->Touch(0, Screen(sofa.Position()));
    Frames(20);
    EXPECT_TRUE(input->IsHoldRingShown());
    host->Touch(1, Screen(sofa.Position() + glm::vec3(2, 0, 0)));
    Frame();
    EXPECT_FALSE(input->IsHoldRingShown()) << "a pinch begins";
    Frames(40);
    host->Lift(1, Screen(sofa.Position() + glm::vec3(2, 0, 0)));
    host->Lift(0, Screen(sofa.Position()));
    Frames(2);

    PressAt(lamp.Position());
    Frames(60);
    Release();
    EXPECT_EQ(ringShows, 2) << "the sofa's two presses, none for the lamp";
    EXPECT_TRUE(longPressed.empty());
}

TEST_F(HomeInput, TheRecolouredPropTurnsOnATapAndFollowsADragInsideItsRoom) {
    AtHome();
    TestProp& chair = MakeProp(8, {0, 0, 0});
    input->HighlightPropId = 8;

    PressAt(chair.Position() + glm::vec3(0.2f, 0, 0));
    EXPECT_TRUE(input->IsMoveRotationMode());
    Release();
    EXPECT_NEAR(Yaw(chair), 90, 0.01f);
    EXPECT_FALSE(input->IsMoveRotationMode());

    PressAt(chair.Position() + glm::vec3(0.2f, 0, 0));
    // The press was 0.2 right of the centre and the pointer goes to 0.7, so the prop moves by 0.5
    // and keeps the 0.2 grip.
    MoveTo(chair.Position() + glm::vec3(0.7f, 0, 0.4f));
    EXPECT_NEAR(chair.Position().x, 0.5f, 1e-3f) << "keeps where it was held";
    EXPECT_NEAR(chair.Position().z, 0.4f, 1e-3f);
    // Less the grip of 0.2 the prop would stand at x 3.8; ClampInRoom brings that to 1.5.
    MoveTo(glm::vec3(4, 0, 0));
    EXPECT_FLOAT_EQ(chair.Position().x, 1.5f) << "stays in the room";
    Frames(20);
    Release();
    EXPECT_NEAR(Yaw(chair), 90, 0.01f) << "a long press does not turn";
    EXPECT_TRUE(longPressed.empty());
}

TEST_F(HomeInput, APressOnASignboardOrAnythingBelowItIsReported) {
    input->EnableMoveBlock = false;
    input->EnableSignboard = true;
    int presses = 0;
    input->OnPressSignboard.Subscribe(*input, [&] { ++presses; });
    Engine::Scene& scene = Engine::SceneManager::Active();
    Engine::GameObject& board = scene.CreateObject("Signboard");
    board.AddComponent<Game::Signboard>();
    Engine::GameObject& plank = scene.CreateObject("Plank", &board.Transform());
    plank.Transform().SetPosition({2, 0, 2});
    // The collider is on the child and the Signboard on its parent, so the press counts only when
    // the hit is followed up the hierarchy. The second press, at the opposite corner, hits
    // neither.
    plank.AddComponent<Engine::BoxCollider>();
    PressAt({2, 0, 2});
    Release();
    PressAt({-2, 0, -2});
    Release();
    EXPECT_EQ(presses, 1);
}

} // namespace
} // namespace Testing
