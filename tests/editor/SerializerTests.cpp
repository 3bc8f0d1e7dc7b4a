// The serializer on small drawings made through the drawing root, and the faults it mends.
#include "editor/EditorFixture.h"

namespace Testing {
namespace {

namespace M = Game::Master;

// The sides are taken as given and not checked against each other, so a caller has to open a
// shared side in both of its cells.
M::BlockMaster Room(std::vector<M::BlockCellMaster> cells) {
    M::BlockMaster block;
    block.Cells = std::move(cells);
    return block;
}

M::BlockCellMaster Walled(int i, int j) { return {.I = i, .J = j, .Up = 1, .Right = 1, .Down = 1, .Left = 1}; }

// A w x h room of full cells from (i, j), walled outside and open within.
M::BlockMaster Rect(int i, int j, int w, int h) {
    std::vector<M::BlockCellMaster> cells;
    // Cells go in column by column, so the first one is (i, j), the room's smallest cell. A side
    // is walled only on the rectangle's rim: in Rect(0, 0, 1, 3) the cell (0, 1) has Up and Down
    // open but Right and Left walled.
    for (int x = i; x < i + w; ++x)
        for (int y = j; y < j + h; ++y)
            cells.push_back(
                {.I = x, .J = y, .Up = y == j + h - 1, .Right = x == i + w - 1, .Down = y == j, .Left = x == i});
    return Room(cells);
}

// Each test starts with the editor running and builds its own record, so no drawing has to be
// loaded from disk.
class SerializerTests : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        Start();
    }
    // Draws the record at its own coordinates and reads the drawing back.
    M::LevelMaster RoundTrip(const M::LevelMaster& level) {
        // The level needs at least one room: an empty drawing converts to no record at all, and
        // the line below dereferences the result.
        Drawing().ConvertFromMaster(level);
        return *Drawing().ConvertToMaster();
    }
};

TEST_F(SerializerTests, RoomsAreWrittenInTheOrderOfTheirSmallestCellAndTheirCellsBreadthFirst) {
    M::LevelMaster level;
    level.Blocks->push_back(Room({Walled(1, 0)}));
    level.Blocks->push_back(Rect(0, 5, 1, 1));
    // A hook that leaves (3, 0) to the right, climbs column 4 and comes back to (3, 2). Sorting
    // the cells would put (3, 2) second; walking from neighbour to neighbour reaches it last, so
    // this shape tells the two orders apart.
    M::BlockMaster bent = Room({{.I = 3, .J = 0, .Up = 1, .Right = 0, .Down = 1, .Left = 1},
                                {.I = 4, .J = 0, .Up = 0, .Right = 1, .Down = 1, .Left = 0},
                                {.I = 4, .J = 1, .Up = 0, .Right = 1, .Down = 0, .Left = 1},
                                {.I = 4, .J = 2, .Up = 1, .Right = 1, .Down = 0, .Left = 0},
                                {.I = 3, .J = 2, .Up = 1, .Right = 0, .Down = 1, .Left = 1}});
    level.Blocks->push_back(bent);
    // The smallest column and row in use are both 0, so saving shifts nothing and the coordinates
    // below can be compared as drawn.
    const M::LevelMaster saved = RoundTrip(level);
    ASSERT_EQ(saved.Blocks->size(), 3u);
    EXPECT_EQ((*saved.Blocks)[0].Cells->front().J, 5) << "(0, 5) comes before (1, 0)";
    const std::vector<std::pair<int, int>> order{{3, 0}, {4, 0}, {4, 1}, {4, 2}, {3, 2}};
    std::vector<std::pair<int, int>> written;
    for (const auto& c : *(*saved.Blocks)[2].Cells)
        written.emplace_back(c.I, c.J);
    EXPECT_EQ(written, order);
}

TEST_F(SerializerTests, ADecoyDrawnLowerThanTheRoomsDoesNotMoveTheGridOffTheOrigin) {
    M::LevelMaster level;
    // The room's smallest cell is (2, 3), so saving shifts it by (-2, -3) to the origin. The same
    // shift would take the decoy from (9, 0) to (7, -3), inside the eight columns of the play area
    // and below its first row.
    level.Blocks->push_back(Rect(2, 3, 2, 2));
    level.Blocks->push_back(Rect(9, 0, 1, 1)); // right of the play area, and lower than the rooms
    const M::LevelMaster saved = RoundTrip(level);
    ASSERT_EQ(saved.Blocks->size(), 1u);
    ASSERT_EQ(saved.FakeBlocks->size(), 1u);
    EXPECT_EQ((*saved.Blocks)[0].Cells->front().I, 0);
    EXPECT_EQ((*saved.Blocks)[0].Cells->front().J, 0);
    // The decoy is placed apart from the rooms' shift: it ends in column 8, the first one right of
    // the play area, and keeps row 0.
    EXPECT_EQ((*saved.FakeBlocks)[0].Cells->front().I, 8);
    EXPECT_EQ((*saved.FakeBlocks)[0].Cells->front().J, 0);
}

TEST_F(SerializerTests, DecoysRightOfAndAboveThePlayAreaStayWhereTheyWereDrawn) {
    M::LevelMaster level;
    // The room already stands on the origin, so a changed decoy coordinate could come only from
    // moving the decoys themselves.
    level.Blocks->push_back(Rect(0, 0, 6, 6));
    level.Blocks->push_back(Rect(9, 2, 1, 1));
    level.Blocks->push_back(Rect(2, 10, 1, 1));
    const M::LevelMaster saved = RoundTrip(level);
    EXPECT_EQ(saved.Blocks->size(), 1u) << "the decoys did not become rooms";
    ASSERT_EQ(saved.FakeBlocks->size(), 2u);
    // Decoys are listed by smallest cell like rooms: (2, 10) was added last but comes first,
    // because column 2 is before column 9.
    EXPECT_EQ((*saved.FakeBlocks)[0].Cells->front().I, 2);
    EXPECT_EQ((*saved.FakeBlocks)[0].Cells->front().J, 10);
    EXPECT_EQ((*saved.FakeBlocks)[1].Cells->front().I, 9);
    EXPECT_EQ((*saved.FakeBlocks)[1].Cells->front().J, 2);
}

TEST_F(SerializerTests, DecoysOfOneQuadrantMoveToItsCornerAndAStepFurtherBesideAFullPlayArea) {
    struct Case {
        M::BlockMaster rooms;
        std::pair<int, int> firstDecoyCell;
    };
    // The decoy is drawn at (9, 2) in both cases. Beside the 6 x 6 room it moves to (8, 0), with
    // columns 6 and 7 still empty between them. The 8 x 8 room reaches column 7, where a decoy at
    // (8, 0) would touch it, so the decoy goes to (9, 1) instead.
    for (const Case& c : {Case{Rect(0, 0, 6, 6), {8, 0}}, Case{Rect(0, 0, 8, 8), {9, 1}}}) {
        M::LevelMaster level;
        level.Blocks->push_back(c.rooms);
        level.Blocks->push_back(Rect(9, 2, 2, 2));
        const M::LevelMaster saved = RoundTrip(level);
        ASSERT_EQ(saved.FakeBlocks->size(), 1u);
        const auto& first = (*saved.FakeBlocks)[0].Cells->front();
        EXPECT_EQ(std::make_pair(first.I, first.J), c.firstDecoyCell);
    }
}

TEST_F(SerializerTests, AMarkerOnTheEdgeOfTwoRoomsIsWrittenIntoBothAndHalfCellsClaimNothing) {
    M::LevelMaster level;
    M::BlockMaster left = Rect(0, 0, 1, 1);
    // Cells are one unit wide and centred on whole numbers, so x = 0.5 is exactly the side shared
    // by (0, 0) and (1, 0). Only the left room records the marker; the right one can get it only
    // from its place in the drawing.
    left.Gimmicks->push_back({.Type = 1, .Param = 2, .Position = {0.5f, 0, 0.4f}});
    level.Blocks->push_back(left);
    level.Blocks->push_back(Rect(1, 0, 1, 1));
    M::BlockMaster half = Room({{.I = 2, .J = 0, .Up = 1, .Right = 1, .Diagonal = 1}});
    level.Blocks->push_back(half);
    const M::LevelMaster saved = RoundTrip(level);
    ASSERT_EQ(saved.Blocks->size(), 3u);
    // Both copies must be complete, with type, parameter and the same position, not split between
    // the rooms.
    for (std::size_t room : {0u, 1u}) {
        ASSERT_EQ((*saved.Blocks)[room].Gimmicks->size(), 1u) << room;
        const M::GimmickMaster& lock = (*saved.Blocks)[room].Gimmicks->front();
        EXPECT_EQ(lock.Type, 1);
        EXPECT_EQ(lock.Param, 2);
        EXPECT_FLOAT_EQ(lock.Position.x, 0.5f);
    }
    // The half cell's room still has a gimmick list, but an empty one.
    EXPECT_TRUE((*saved.Blocks)[2].Gimmicks->empty());
}

TEST_F(SerializerTests, ALabelTurnedAHairShortOfAQuarterSavesAsTheQuarter) {
    M::LevelMaster level;
    M::BlockMaster room = Rect(0, 0, 1, 3);
    room.BlockName =
        M::BlockNameMaster{.Name = "Hall", .Position = {0, 0, 1}, .Rotation = 270, .Width = 2.75f, .Height = 0.45f};
    level.Blocks->push_back(room);
    // The two conversions are called one by one here, since the label has to be turned between
    // drawing and saving.
    Drawing().ConvertFromMaster(level);
    auto* label = Engine::SceneManager::FindObjectOfType<StageEdit::BlockName>();
    ASSERT_NE(label, nullptr);
    // Cutting off the fraction would give 269. The saved angle has to be rounded to give 270.
    label->Transform().SetLocalEulerAngles({0, 269.9999f, 0});
    const M::LevelMaster saved = *Drawing().ConvertToMaster();
    EXPECT_EQ((*saved.Blocks)[0].BlockName->Rotation, 270);
    EXPECT_EQ((*saved.Blocks)[0].BlockName->Name, "Hall");
    EXPECT_FLOAT_EQ((*saved.Blocks)[0].BlockName->Width, 2.75f);
}

TEST_F(SerializerTests, UnknownGimmicksAreSkippedWithOneErrorAndTheRestLoads) {
    M::LevelMaster level;
    M::BlockMaster room = Rect(0, 0, 1, 1);
    // Three outcomes in one list: type 0 is dropped without a message, type 6 is dropped with an
    // error, and type 4 is kept.
    room.Gimmicks = std::vector<M::GimmickMaster>{{.Type = 0}, {.Type = 6}, {.Type = 4, .Param = 20}};
    level.Blocks->push_back(room);
    const M::LevelMaster saved = RoundTrip(level);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].find("Unsupported gimmick type: 6") != std::string::npos, true) << errors[0];
    // One bad entry must not end the loading of the list: the entry kept is the one that comes
    // after both dropped ones.
    ASSERT_EQ((*saved.Blocks)[0].Gimmicks->size(), 1u);
    EXPECT_EQ((*saved.Blocks)[0].Gimmicks->front().Param, 20);
    errors.clear();
}

TEST_F(SerializerTests, ClearingEmptiesTheDrawingAtOnceForAConversionInTheSameFrame) {
    M::LevelMaster level;
    level.Blocks->push_back(Rect(0, 0, 1, 1));
    level.Blocks->front().Gimmicks->push_back({.Type = 1, .Param = 1});
    Drawing().ConvertFromMaster(level);
    // No frame runs between drawing, clearing and converting. Objects that stayed under the root
    // until the end of the frame would still be counted and saved here.
    Drawing().Clear();
    EXPECT_FALSE(Drawing().ConvertToMaster());
    EXPECT_EQ(Drawing().Transform().ChildCount(), 0);
}

} // namespace
} // namespace Testing
