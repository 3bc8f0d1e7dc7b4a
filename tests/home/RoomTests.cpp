// A room shows what was bought, in the saved pattern, place and storage state, and previews, stores and clamps
// its props.
#include "RoomFixture.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <fmt/format.h>

namespace HouseTest {
namespace {

using Game::MyHouseRoom;
using Game::UpgradedProp;

// Upgrade ids as they stand in the row of block 1, which builds the Living room.
constexpr int Sofa = 104, Rug = 105, Walls = 101, Floors = 102;

TEST_F(RoomFixture, WhatWasNeverBoughtShowsNothingExceptTheDefaultWallsAndFloors) {
    MyHouseRoom& room = Build(Living, Row(1));
    EXPECT_EQ(room.GetUpgradedProp(Sofa).PatternObject(0), nullptr);
    EXPECT_EQ(room.GetUpgradedProp(Sofa).PatternObject(1), nullptr);
    for (int fixed : {Walls, Floors}) {
        Engine::GameObject* look = room.GetUpgradedProp(fixed).PatternObject(0);
        ASSERT_NE(look, nullptr);
        EXPECT_TRUE(look->ActiveInHierarchy());
    }
}

TEST_F(RoomFixture, SavedPatternStorageAndPlaceAreShown) {
    Buy(Sofa, 2);
    Buy(Rug, 3);
    // The last entry is the rug just bought. All saved data must be in place before Build, which
    // applies it to the props at its end.
    Saved().UpgradeDataList.back().InStorage = true;
    Saved().PositionDataList.push_back({.Id = Sofa, .LocalPos = {0.2f, 0, 0.7f}, .EulerAngles = {0, 90, 0}});
    MyHouseRoom& room = Build(Living, Row(1));
    UpgradedProp& sofa = room.GetUpgradedProp(Sofa);
    ASSERT_NE(sofa.PatternObject(2), nullptr);
    EXPECT_TRUE(sofa.PatternObject(2)->ActiveInHierarchy());
    EXPECT_NEAR(sofa.LocalPosition().x, 0.2f, 1e-5f);
    EXPECT_NEAR(sofa.Transform().LocalEulerAngles().y, 90, 1e-3f);
    UpgradedProp& rug = room.GetUpgradedProp(Rug);
    // Storage hides the look without forgetting the choice: pattern 3 stays active in the data
    // while its object is switched off.
    EXPECT_EQ(rug.ActivePattern(), 3);
    EXPECT_FALSE(rug.PatternObject(3)->ActiveSelf()) << "stored away";
}

TEST_F(RoomFixture, PatternZeroHidesButKeepsTheActivePatternAndOutOfRangeChangesNothing) {
    Buy(Sofa, 1);
    MyHouseRoom& room = Build(Living, Row(1));
    UpgradedProp& sofa = room.GetUpgradedProp(Sofa);
    sofa.ChangeVisual(2);
    // Pattern 0 switches the shown look off but is not recorded as the active pattern, so leaving
    // storage below has pattern 2 to bring back.
    sofa.ChangeVisual(0);
    EXPECT_EQ(sofa.ActivePattern(), 2);
    EXPECT_FALSE(sofa.PatternObject(2)->ActiveSelf());
    sofa.ChangeInStorage(false);
    EXPECT_TRUE(sofa.PatternObject(2)->ActiveSelf());

    // One past the last pattern must give a single warning and leave the current look on show.
    sofa.ChangeVisual(sofa.PatternMax() + 1);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], fmt::format("PatternNum {} is out of range.", sofa.PatternMax() + 1));
    EXPECT_TRUE(sofa.PatternObject(2)->ActiveSelf());

    // Hidden looks go in one pass and come back when shown again.
    sofa.ChangeVisual(1);
    // Pattern 1 is on show, so pattern 2 is the hidden look that goes. Its slot reads null
    // afterwards, so a pointer to a hidden look must not be kept across this call; ChangeVisual
    // fills the slot again on demand.
    sofa.DestroyInactiveProps();
    EXPECT_EQ(sofa.PatternObject(2), nullptr);
    sofa.ChangeVisual(2);
    EXPECT_NE(sofa.PatternObject(2), nullptr);
}

TEST_F(RoomFixture, RowsNamingMissingPropsOrIdsAreReported) {
    auto row = Row(1);
    row.Contents.push_back({.UpgradeId = 199, .DescKey = "", .StorageKey = "", .PropName = "Ghost", .Cost = 1});
    MyHouseRoom& room = Build(Living, row);
    EXPECT_EQ(std::ranges::count(errors, std::string("Ghost is not found.")), 2) << "set-up and saved data";
    // Id 199 is in the row, but its prop was not found, so it is as unknown to the room as an id
    // that no row names.
    EXPECT_THROW(room.GetUpgradedProp(199), std::out_of_range);
    try {
        room.GetUpgradedProp(42);
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "42 is not found.");
    }
    // Unlike GetUpgradedProp, stopping a preview of an unknown id reports an error and does not
    // throw.
    room.StopPreviewUpgraded(42);
    EXPECT_EQ(errors.back(), "42 is not found.");
    errors.clear();
}

// Two previews within the squash's 0.4 s: the second starts from the resting scale, and the prop ends at rest.
TEST_F(RoomFixture, QuickPreviewsNeverLeaveThePropStretched) {
    Buy(Sofa, 1);
    MyHouseRoom& room = Build(Living, Row(1));
    UpgradedProp& sofa = room.GetUpgradedProp(Sofa);
    room.PreviewUpgraded(Sofa, 2);
    Seconds(0.15);
    Engine::GameObject& look = *sofa.PatternObject(2);
    EXPECT_GT(look.Transform().LocalScale().y, 1.05f);
    // Starts again 0.15 s into the first squash, while the look is still stretched. Taking that
    // moment's scale as the resting one would leave the sofa too tall for good; 0.6 s is enough
    // for the second squash to end.
    room.PreviewUpgraded(Sofa, 2);
    Seconds(0.6);
    EXPECT_NEAR(look.Transform().LocalScale().y, 1.0f, 1e-5f);
}

TEST_F(RoomFixture, TheBlinkGlowsUntilStoppedAndGivesTheColoursBack) {
    Buy(Sofa, 1);
    MyHouseRoom& room = Build(Living, Row(1));
    room.PreviewUpgraded(Sofa, 1);
    Seconds(0.25);
    Engine::MeshRenderer& part =
        *room.GetUpgradedProp(Sofa).PatternObject(1)->GetComponentInChildren<Engine::MeshRenderer>();
    EXPECT_GT(part.EmissionColor().r, 0.05f);
    room.StopPreviewUpgraded(Sofa);
    // The colours are read one frame after the stop, once the blink has had its chance to put them
    // back.
    Frame();
    EXPECT_EQ(part.EmissionColor(), glm::vec4(0, 0, 0, 1));
}

// Storing is animated: the look is still active right after the call and is off within 0.3 s.
// Taking it out again shows it at once, with no frame in between.
TEST_F(RoomFixture, PuttingInStorageShrinksThenHides) {
    Buy(Sofa, 1);
    MyHouseRoom& room = Build(Living, Row(1));
    room.PutInStorage(Sofa);
    Engine::GameObject& look = *room.GetUpgradedProp(Sofa).PatternObject(1);
    EXPECT_TRUE(look.ActiveSelf());
    Seconds(0.3);
    EXPECT_FALSE(look.ActiveSelf());
    room.TakeOutStorage(Sofa);
    EXPECT_TRUE(look.ActiveSelf());
}

// One turning rule and the yaws it must step through. The lists run past the first repeat, so they
// also show that the turn comes round again.
struct TurnCase {
    Game::HouseContent::RotateType rotate;
    std::vector<float> yaws; // read back after each tap, from 0
};

TEST_F(RoomFixture, TapsTurnPropsByTheirRule) {
    using R = Game::HouseContent::RotateType;
    const std::vector<TurnCase> cases = {
        {R::Fixed, {0, 0}}, {R::BackToLeft, {270, 0, 270}}, {R::LeftToBack, {90, 0, 90}}, {R::All, {90, 180, 270, 0}}};
    for (const TurnCase& turn : cases) {
        // A bare prop outside any room will do, since the next yaw follows from the rule given to
        // SetTemplate and the current rotation.
        Engine::GameObject& object = Engine::SceneManager::Active().CreateObject("Prop");
        UpgradedProp& prop = object.AddComponent<UpgradedProp>();
        prop.SetTemplate({{}}, true, true, turn.rotate);
        for (float expected : turn.yaws) {
            prop.SetRotation(prop.GetNextRotationY());
            // Brings the angle into 0 to 360 before comparing: -90 becomes 270, and 360 becomes 0.
            float yaw = std::fmod(object.Transform().EulerAngles().y + 360.0f, 360.0f);
            EXPECT_NEAR(yaw, expected, 1e-3f) << static_cast<int>(turn.rotate);
        }
        EXPECT_EQ(prop.IsRotatable(), turn.rotate != R::Fixed);
    }
}

TEST_F(RoomFixture, PropsAreClampedIntoTheirRoomAndTheLowerLimitWinsWhenTooWide) {
    const Engine::Bounds room{{0, 0, 0}, {2, 1, 2}};
    // 0.5 wide prop centred on its position: x may range over [0.25, 1.75].
    const Engine::Bounds prop{{-0.25f, 0, -0.25f}, {0.25f, 0.5f, 0.25f}};
    // The prop reaches 0.25 to each side, so x = 3 is pulled back to 2 - 0.25 = 1.75 and z = -1 is
    // raised to 0 + 0.25. The height of 0.4 passes through untouched.
    EXPECT_EQ(UpgradedProp::ClampPropInRoom({3, 0.4f, -1}, prop, room), glm::vec3(1.75f, 0.4f, 0.25f));
    EXPECT_EQ(UpgradedProp::ClampPropInRoom({1, 0, 1}, prop, room), glm::vec3(1, 0, 1));
    // A prop 3 wide in a room 2 wide has its limits crossed: the lower is 0 + 1.5 = 1.5, the upper
    // 2 - 1.5 = 0.5. Both a low and a high start must end on 1.5, so the result does not depend on
    // where the prop came from.
    const Engine::Bounds wide{{-1.5f, 0, -0.25f}, {1.5f, 0.5f, 0.25f}};
    EXPECT_EQ(UpgradedProp::ClampPropInRoom({0, 0, 1}, wide, room).x, 1.5f) << "the lower limit";
    EXPECT_EQ(UpgradedProp::ClampPropInRoom({9, 0, 1}, wide, room).x, 1.5f);
}

TEST_F(RoomFixture, OnlyLooksThatReachTheWallMayTouchIt) {
    Buy(Sofa, 1);
    MyHouseRoom& room = Build(Living, Row(1));
    const Engine::Bounds inner = room.CalculateRoomBounds(false);
    const Engine::Bounds full = room.CalculateRoomBounds(true);
    // Cells are centred on whole numbers, so this 2 x 2 room spans -0.5 to 1.5. Without wall
    // penetration the bounds stop 0.045 short of that rim; with it they reach the rim itself.
    EXPECT_NEAR(inner.min.x, -0.5f + 0.045f, 1e-5f);
    EXPECT_NEAR(full.max.z, 1.5f, 1e-5f);
    UpgradedProp& sofa = room.GetUpgradedProp(Sofa);
    EXPECT_FALSE(sofa.GetActivePatternAllowWallPenetration());
    // The sofa pushed far back stops just short of the back wall.
    const glm::vec3 clamped = sofa.ClampInRoom({0.5f, 0, 9});
    // The clamp works on the prop's extent and not on its origin: the position plus the prop's own
    // far edge must land on the inner limit, 1.455.
    EXPECT_NEAR(clamped.z + sofa.CalculateLocalEnclosingBounds().max.z, 1.5f - 0.045f, 1e-4f);
}

} // namespace
} // namespace HouseTest
