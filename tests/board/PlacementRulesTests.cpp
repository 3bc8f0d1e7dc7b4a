// The rule book on small boards: each row builds a grid, blocks already fixed on it and one block to judge, and
// compares the whole verdict.
#include "BoardFixture.h"
#include "board/BlockControlHelper.h"
#include "board/BlockUtils.h"

#include <fmt/format.h>

namespace Testing {
namespace {

using Game::BlockControlHelper;
using Game::Coordinate;
using Game::Diagonal;

// Puts a block on a tiny board, asks BlockControlHelper for its verdict and compares free space,
// errors, previewed cells and overlapped cells. Rows() holds the cases as plain data, and one
// looping test turns each row into a grid, locks, fixed blocks and a judged block before it calls
// CanPut. Describe turns each error into text, so a row can state what it expects in words. The
// tests after the loop cover what a row can't express: the log, a target cell given by the caller,
// a tray scale, and a block moved after its verdict.
struct Fixed {
    std::vector<CellPlan> cells = {};
};

// Every field has a default, so a row names just what matters to it. The defaults expect free
// space and no errors but also an empty preview, so a row whose block fits has to state its
// preview count. Rows use designated initialisers, which must follow the order of declaration:
// moving a field here breaks the rows that name it.
struct Row {
    const char* name = "";
    std::vector<CellPlan> grid = {};
    std::vector<SidePlan> gridDoors = {};
    std::vector<Coordinate> locked = {};
    std::vector<Fixed> fixed = {};
    std::vector<CellPlan> judged = {}; // cells at their own coordinates; judged where they stand
    int quarterTurns = 0;              // the judged block turned clockwise about its cell 0 first
    bool noDoorMode = false;
    // expected
    bool hasSpace = true;
    // Compared as a whole list, so the order and the repeats count as well as the texts.
    std::vector<std::string> errors = {}; // "block DoorInside Up" / "grid Door Up"
    // The number of grid cells in the preview. In the rows below it stays 0 whenever there is an
    // error or no space.
    int preview = 0;
    // The number of fixed cells in conflict. It can be above 0 while there is space: a fixed wall
    // above an inside door counts as 1, though the two rooms stand on different squares.
    int overlapped = 0;
};

// An error that carries a grid cell is a grid door left unanswered, so its block side type is not
// read.
std::string Describe(const BlockControlHelper::PuttingError& e) {
    if (e.GridCell)
        return fmt::format("grid Door {}", Game::DirectionUtils::Name(e.SideDirection));
    // Indexed by the numeric value of the side type, so the order must follow that enum and the
    // value must stay within 0 to 7. Value 3, for example, reads as DoorInside.
    constexpr const char* kinds[] = {"None", "Wall",          "DoorOutside",     "DoorInside",
                                     "?",    "DoorPartition", "EntranceInsideL", "EntranceInsideR"};
    return fmt::format("block {} {}", kinds[static_cast<int>(e.BlockSideType)],
                       Game::DirectionUtils::Name(e.SideDirection));
}

// Set up at program start and copied into each row that names it; Rows() runs later, inside a
// test, so it finds the plot ready.
const std::vector<CellPlan> Plot3 = Plot(3, 3);

// Room takes its coordinates, then its sides clockwise from Up (up, right, down, left), then a
// diagonal for a half cell. J grows upwards, so on the 3 x 3 plot J = 2 is the top row, and a door
// Up from (1, 1) meets whatever stands on (1, 2).
std::vector<Row> Rows() {
    const auto W = S::Wall;
    // Marks the open side between two cells of one room, and the open sides of a half cell.
    const auto N = S::None;
    // Preview counts include the cells that doors lead to. On a 1 x 1 grid, an outside door at a
    // grid door gives 2, the room's cell and the one beyond the door; no-door mode gives 5, the
    // cell and its four sides. Quarter turns go clockwise about cell 0: after one turn a left door
    // faces up, and after two a second cell at (2, 1) beside (1, 1) lands on (0, 1). From (0, 1)
    // the same turn sends it to (-1, 1), off the board.
    return {
        {.name = "two free cells fit",
         .grid = Plot3,
         .judged = {Room(0, 1, W, N, W, W), Room(1, 1, W, W, W, N)},
         .preview = 2},
        {.name = "a cell off the board leaves no room and no preview",
         .grid = Plot3,
         .judged = {Room(2, 1, W, N, W, W), Room(3, 1, W, W, W, N)},
         .hasSpace = false},
        {.name = "a locked grid cell leaves no room",
         .grid = Plot3,
         .locked = {{1, 1}},
         .judged = {Room(1, 1)},
         .hasSpace = false},
        {.name = "a UR half beside a fixed DL half on one square fits",
         .grid = Plot3,
         .fixed = {{{Room(1, 1, N, N, W, W, Diagonal::DL)}}},
         .judged = {Room(1, 1, W, W, N, N, Diagonal::UR)},
         .preview = 1},
        {.name = "a UR half on a fixed RD half collides",
         .grid = Plot3,
         .fixed = {{{Room(1, 1, N, W, W, N, Diagonal::RD)}}},
         .judged = {Room(1, 1, W, W, N, N, Diagonal::UR)},
         .hasSpace = false,
         .overlapped = 1},
        {.name = "a UR grid half takes a UR cell",
         .grid = {{.I = 0, .J = 0, .Diagonal = Diagonal::UR}},
         .judged = {Room(0, 0, W, W, N, N, Diagonal::UR)},
         .preview = 1},
        {.name = "a UR grid half refuses a DL cell",
         .grid = {{.I = 0, .J = 0, .Diagonal = Diagonal::UR}},
         .judged = {Room(0, 0, N, N, W, W, Diagonal::DL)},
         .hasSpace = false},
        {.name = "an outside door meets a grid door at the edge",
         .grid = Plot(1, 1),
         .gridDoors = {{0, 0, D::Up}},
         .judged = {Room(0, 0, S::DoorOutside)},
         .preview = 2},
        {.name = "an outside door at the edge needs a grid door",
         .grid = Plot(1, 1),
         .judged = {Room(0, 0, S::DoorOutside)},
         .errors = {"block DoorOutside Up"}},
        {.name = "a grid door needs an outside door",
         .grid = Plot(1, 1),
         .gridDoors = {{0, 0, D::Up}},
         .judged = {Room(0, 0)},
         .errors = {"grid Door Up"}},
        {.name = "no-door mode drops the grid door's demand and previews every side",
         .grid = Plot(1, 1),
         .gridDoors = {{0, 0, D::Up}},
         .judged = {Room(0, 0)},
         .noDoorMode = true,
         .preview = 5},
        {.name = "an outside door into a free grid cell previews that cell",
         .grid = Plot3,
         .judged = {Room(1, 1, S::DoorOutside)},
         .preview = 2},
        {.name = "an inside door into a free grid cell is fine",
         .grid = Plot3,
         .judged = {Room(1, 1, S::DoorInside)},
         .preview = 1},
        {.name = "an inside door at the edge is wrong",
         .grid = Plot3,
         .judged = {Room(1, 2, S::DoorInside)},
         .errors = {"block DoorInside Up"}},
        {.name = "an inside door against a fixed wall",
         .grid = Plot3,
         .fixed = {{{Room(1, 2)}}},
         .judged = {Room(1, 1, S::DoorInside)},
         .errors = {"block DoorInside Up"},
         .overlapped = 1},
        {.name = "an inside door meets a fixed outside door",
         .grid = Plot3,
         .fixed = {{{Room(1, 2, W, W, S::DoorOutside, W)}}},
         .judged = {Room(1, 1, S::DoorInside)},
         .preview = 1},
        {.name = "a fixed outside door against a wall wants an inside door here",
         .grid = Plot3,
         .fixed = {{{Room(1, 2, W, W, S::DoorOutside, W)}}},
         .judged = {Room(1, 1)},
         .errors = {"block DoorInside Up"},
         .overlapped = 1},
        {.name = "partition meets partition",
         .grid = Plot3,
         .fixed = {{{Room(1, 2, W, W, S::DoorPartition, W)}}},
         .judged = {Room(1, 1, S::DoorPartition)},
         .preview = 1},
        {.name = "a partition against an outside door",
         .grid = Plot3,
         .fixed = {{{Room(1, 2, W, W, S::DoorOutside, W)}}},
         .judged = {Room(1, 1, S::DoorPartition)},
         .errors = {"block DoorPartition Up"},
         .overlapped = 1},
        {.name = "two fixed halves on one square are solid on every side",
         .grid = Plot3,
         .fixed = {{{Room(1, 2, W, W, N, N, Diagonal::UR)}}, {{Room(1, 2, N, N, W, W, Diagonal::DL)}}},
         .judged = {Room(1, 1, S::DoorInside)},
         .errors = {"block DoorInside Up"},
         .overlapped = 2},
        {.name = "an inside entrance facing the board reports both halves twice",
         .grid = Plot3,
         .judged = {Room(0, 1, S::EntranceInsideL, N), Room(1, 1, S::EntranceInsideR, W, W, N)},
         .errors = {"block EntranceInsideL Up", "block EntranceInsideR Up", "block EntranceInsideR Up",
                    "block EntranceInsideL Up"}},
        {.name = "an inside entrance facing off the board is fine",
         .grid = Plot3,
         .judged = {Room(0, 2, S::EntranceInsideL, N), Room(1, 2, S::EntranceInsideR, W, W, N)},
         .preview = 2},
        {.name = "turned once, an own-left outside door faces the grid door above",
         .grid = Plot(1, 1),
         .gridDoors = {{0, 0, D::Up}},
         .judged = {Room(0, 0, W, W, W, S::DoorOutside)},
         .quarterTurns = 1,
         .preview = 2},
        {.name = "unturned, the same cell misses the grid door and faces the edge",
         .grid = Plot(1, 1),
         .gridDoors = {{0, 0, D::Up}},
         .judged = {Room(0, 0, W, W, W, S::DoorOutside)},
         .errors = {"grid Door Up", "block DoorOutside Left"}},
        {.name = "turned twice, a two-cell room runs the other way",
         .grid = Plot3,
         .judged = {Room(1, 1, W, N, W, W), Room(2, 1, W, W, W, N)},
         .quarterTurns = 2,
         .preview = 2},
        {.name = "turned twice at the left edge, the second cell falls off",
         .grid = Plot3,
         .judged = {Room(0, 1, W, N, W, W), Room(1, 1, W, W, W, N)},
         .quarterTurns = 2,
         .hasSpace = false},
    };
}

class PlacementRules : public BoardFixture {};

TEST_F(PlacementRules, JudgeEveryRuleOnSmallBoards) {
    for (const Row& row : Rows()) {
        // Adds the row's name to any failure below, since the checks themselves don't say which
        // row they belong to. They are EXPECTs, so a failing row doesn't stop the later ones.
        SCOPED_TRACE(row.name);
        // GoogleTest calls SetUp and TearDown once per test, not per row, so the loop calls them
        // itself to keep one row's blocks off the next board. Both therefore run twice in a row at
        // the ends of the loop and must allow that.
        SetUp();
        Game::Grid& grid = MakeGrid(row.grid, row.gridDoors);
        for (Coordinate c : row.locked)
            grid.GetGridCell(c)->SetLockForGame(true);
        // Fixed blocks go down first, at their own coordinates; the judged block is left unfixed.
        for (const Fixed& fixed : row.fixed)
            MakeBlock(fixed.cells).SwitchFix(true, false);
        Game::Block& judged = MakeBlock(row.judged);
        // Made once all of the row's blocks exist.
        Game::BlockCollection& collection = MakeCollection();
        if (row.quarterTurns != 0) {
            // Taken before the block moves: position and rotation are both worked out from the
            // unturned pose, and only then written.
            const glm::vec3 pivot = judged.IBlockCells()[0]->Position();
            const auto [p, r] = Game::BlockUtils::GetPositionAndRotationAroundAxis(judged.Position(), judged.Rotation(),
                                                                                   pivot, row.quarterTurns);
            judged.SetPosition(p);
            judged.SetRotation(r);
        }
        // No target cell or scale is passed, so the block is judged where it stands.
        const auto verdict = BlockControlHelper::CanPut(judged, grid, collection, row.noDoorMode);
        std::vector<std::string> errorNames;
        for (const auto& e : verdict.errors)
            errorNames.push_back(Describe(e));
        EXPECT_EQ(verdict.hasSpace, row.hasSpace);
        EXPECT_EQ(errorNames, row.errors);
        EXPECT_EQ(verdict.puttingGridCells.size(), static_cast<std::size_t>(row.preview));
        EXPECT_EQ(verdict.overlappedCells.size(), static_cast<std::size_t>(row.overlapped));
        TearDown();
    }
}

TEST_F(PlacementRules, AnEntranceOnTheBoardLogsOnce) {
    MakeGrid(Plot(3, 3));
    Game::Block& block =
        MakeBlock({Room(0, 1, S::EntranceInsideL, S::None), Room(1, 1, S::EntranceInsideR, S::Wall, S::Wall, S::None)});
    const auto verdict = BlockControlHelper::CanPut(block, *currentGrid, MakeCollection(), false);
    // The same room on the same plot gives four errors in the table above, yet the mismatch is
    // logged a single time.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "EntranceInside and Grid is not matched. Up"), 1);
    EXPECT_FALSE(verdict.Fits());
}

TEST_F(PlacementRules, ATrayBlockIsTestedForLocksOnTheCellsItWouldCover) {
    Game::Grid& grid = MakeGrid(Plot(4, 1));
    grid.GetGridCell({2, 0})->SetLockForGame(true);
    Game::Block& block = MakeBlock({Room(0, 0, S::Wall, S::None), Room(1, 0, S::Wall, S::Wall, S::Wall, S::None)});
    // Moved off the board and shrunk, so the answers below must come from the coordinate passed
    // in, not from where the block stands.
    block.SetToBlockArea({0, 0, -3}, glm::vec3(0.52f));
    // With its first cell at (1, 0) the room would cover (1, 0) and the locked (2, 0); from (0, 0)
    // it covers (0, 0) and (1, 0), both free.
    EXPECT_TRUE(BlockControlHelper::IsPlacementLocked(block, grid, {1, 0}));
    EXPECT_FALSE(BlockControlHelper::IsPlacementLocked(block, grid, {0, 0}));
}

TEST_F(PlacementRules, ScaleCorrectMeasuresOffsetsInCells) {
    Game::Grid& grid = MakeGrid(Plot(3, 1));
    Game::Block& block = MakeBlock({Room(0, 0, S::Wall, S::None), Room(1, 0, S::Wall, S::None, S::Wall, S::None),
                                    Room(2, 0, S::Wall, S::Wall, S::Wall, S::None)});
    block.SetToBlockArea({5, 0, -3}, glm::vec3(0.5f));
    // At scale 0.5 the cells stand half a unit apart, so the factor 2 brings the offsets 0, 0.5
    // and 1 back to 0, 1 and 2. The three cells then fill the 3 x 1 grid from (0, 0); uncorrected,
    // they would not land on three separate cells.
    const auto verdict = BlockControlHelper::CanPut(block, grid, MakeCollection(), false, {0, 0}, 2.0f);
    EXPECT_TRUE(verdict.Fits());
    EXPECT_EQ(verdict.puttingGridCells.size(), 3u);
}

TEST_F(PlacementRules, AFloorPreviewStillUnderTheBlockCountsAsOverlapping) {
    Game::Grid& grid = MakeGrid(Plot(3, 3));
    Game::Block& block = MakeBlock({Room(0, 0)});
    // The preview is taken once, at the starting place, and then held against the block's later
    // positions.
    const auto verdict = BlockControlHelper::CanPut(block, grid, MakeCollection(), false);
    // Less than half a cell off in x and z, so the block still covers part of its preview; being
    // lifted by 1 makes no difference.
    block.SetPosition({0.4f, 1, 0.3f});
    EXPECT_TRUE(BlockControlHelper::IsAnyBlockOverlapping(block, grid, verdict.puttingGridCells));
    // More than a whole cell to the right, so the two squares no longer touch.
    block.SetPosition({1.6f, 1, 0});
    EXPECT_FALSE(BlockControlHelper::IsAnyBlockOverlapping(block, grid, verdict.puttingGridCells));
}

} // namespace
} // namespace Testing
