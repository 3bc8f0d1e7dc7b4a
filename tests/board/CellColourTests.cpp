// The colour states of a block cell's pieces, all read from ParameterManager's table: which material keyword
// decides, the error-only and error-proof decorations, the lock colour over the room colour, and that every door
// kind of the real cell template shows its error.
#include "BoardFixture.h"
#include "board/BlockCell.h"
#include "board/BlockCellPart.h"
#include "board/ParameterManager.h"
#include "engine/scene/GameObject.h"

#include <functional>

namespace Testing {
namespace {

using Game::BlockCellPart;
using Type = BlockCellPart::Type;

// Checks which colour a block cell's pieces show in each state and whether they are visible. A
// table of cases makes one bare piece per row, runs one or more calls on it and compares its
// renderer with the expected colour. A second test puts errors on real cells built from the
// template and clears them again. Expected colours are read from the parameter table, so a change
// to the palette needs no change here.
const Game::Parameters::Color& Colors() { return Game::ParameterManager::Colors(); }

// The three differ from one another, so a result tells which source won: Authored means the piece
// was left alone, the others that an override reached it.
constexpr glm::vec4 Authored{0.1f, 0.2f, 0.3f, 1};
constexpr glm::vec4 RoomColour{0.9f, 0.5f, 0.5f, 1};
constexpr glm::vec4 Paint{0.2f, 0.9f, 0.2f, 1};

// Piece() remembers the renderer it made last and Shown() returns that one, so a test must finish
// checking a piece before it makes the next.
class CellColour : public BoardFixture {
protected:
    // A piece with one renderer of that material and tag, in its authored colour.
    BlockCellPart& Piece(const std::string& material, const std::string& tag = {}) {
        Engine::Scene& scene = Engine::SceneManager::Active();
        Engine::GameObject& object = scene.CreateObject("Piece");
        Engine::GameObject& shown = scene.CreateObject(material, &object.Transform());
        shown.SetTag(tag);
        auto& renderer = shown.AddComponent<Engine::MeshRenderer>();
        renderer.SetMaterialName(material);
        renderer.SetColor(Authored);
        _renderer = &renderer;
        // Added last, when the child already has its tag, material and colour: the ErrorOnly row
        // that makes no call expects the renderer to be hidden by this step alone.
        return object.AddComponent<BlockCellPart>();
    }
    Engine::MeshRenderer& Shown() const { return *_renderer; }

private:
    // Not owned: the renderer belongs to its object in the scene. Null until the first Piece().
    Engine::MeshRenderer* _renderer = nullptr;
};

TEST_F(CellColour, EachStateTakesTheColourOfTheFirstKeywordTheMaterialHolds) {
    // Names holding several keywords show which one decides: FloorWall takes the floor's colour,
    // and WallGlassBody and PartitionGlassBody differ although both hold Glass. Highlight leaves a
    // floor in its block colour, as only outlines have a highlight.
    const struct {
        const char* material;
        const char* tag;
        std::function<void(BlockCellPart&)> act;
        // A function rather than a value, so the colour is looked up when the row is checked and
        // not while the table is being built.
        std::function<glm::vec4()> expected;
        // Whether the renderer's own object is active after the call. It is separate from the
        // colour, since a hidden decoration is still recoloured.
        bool shown;
    } cases[] = {
        {"Floor", "", [](BlockCellPart& p) { p.ChangeFloorColor(Type::Default); }, [] { return Colors().BlockColor; },
         true},
        {"Floor", "", [](BlockCellPart& p) { p.ChangeFloorColor(Type::Select); }, [] { return Colors().SelectColor; },
         true},
        {"Floor", "", [](BlockCellPart& p) { p.ChangeFloorColor(Type::Error); }, [] { return Colors().WarningColor; },
         true},
        {"Floor", "", [](BlockCellPart& p) { p.ChangeFloorColor(Type::Highlight); }, [] { return Colors().BlockColor; },
         true},
        {"FloorWall", "", [](BlockCellPart& p) { p.ChangeFloorColor(Type::Default); },
         [] { return Colors().BlockColor; }, true},
        {"WallGlassBody", "", [](BlockCellPart& p) { p.ChangeFloorColor(Type::Default); },
         [] { return Colors().GridColor; }, true},
        {"PartitionGlassBody", "", [](BlockCellPart& p) { p.ChangeFloorColor(Type::Default); },
         [] { return Colors().GlassColor; }, true},
        {"PartitionGlassBody", "", [](BlockCellPart& p) { p.ChangeFloorColor(Type::Error); },
         [] { return Colors().WarningColor; }, true},
        {"GlassEdge", "", [](BlockCellPart& p) { p.ChangeFloorColor(Type::Default); },
         [] { return Colors().BorderColor; }, true},
        {"GridBase", "", [](BlockCellPart& p) { p.ChangeFloorColor(Type::Select); },
         [] { return Colors().SelectColor; }, true},
        {"DoorLeaf", "", [](BlockCellPart& p) { p.ChangeFloorColor(Type::Default); }, [] { return Colors().DoorColor; },
         true},
        {"DoorLeaf", "", [](BlockCellPart& p) { p.ChangeFloorColor(Type::Error); },
         [] { return Colors().WarningColor; }, true},
        {"PlanksFloor", "", [](BlockCellPart& p) { p.ChangeFloorColor(Type::Error); },
         [] { return BlockCellPart::PlankColor(Colors().WarningColor); }, true},
        {"Socket", "", [](BlockCellPart& p) { p.ChangeFloorColor(Type::Error); }, [] { return Authored; }, true},
        {"BlockEdge", "", [](BlockCellPart& p) { p.ChangeFloorColor(Type::Error); }, [] { return Authored; }, true},
        // Error-only decorations start hidden, show with the error and hide with any other body colour.
        {"Floor", "ErrorOnly", [](BlockCellPart&) {}, [] { return Authored; }, false},
        {"Floor", "ErrorOnly", [](BlockCellPart& p) { p.ChangeFloorColor(Type::Error); },
         [] { return Colors().WarningColor; }, true},
        {"Floor", "ErrorOnly",
         [](BlockCellPart& p) {
             // The error has to come first: a decoration that starts hidden would pass the hidden
             // check even if Default did nothing to it.
             p.ChangeFloorColor(Type::Error);
             p.ChangeFloorColor(Type::Default);
         },
         [] { return Colors().BlockColor; }, false},
        {"Floor", "IgnoreError", [](BlockCellPart& p) { p.ChangeFloorColor(Type::Error); }, [] { return Authored; },
         true},
        {"Floor", "IgnoreError", [](BlockCellPart& p) { p.ChangeFloorColor(Type::Select); },
         [] { return Colors().SelectColor; }, true},
        // The lock colour lies over the room colour until it is cleared.
        {"Floor", "",
         [](BlockCellPart& p) {
             // Default then means the room colour instead of the table's BlockColor.
             p.SetBlockColorOverride(RoomColour);
             p.ChangeFloorColor(Type::Default);
         },
         [] { return RoomColour; }, true},
        {"Floor", "",
         [](BlockCellPart& p) {
             // With both set, the lock colour wins over the room colour.
             p.SetBlockColorOverride(RoomColour);
             p.SetBlockColorOverrideLock();
             p.ChangeFloorColor(Type::Default);
         },
         [] { return Colors().LockColor; }, true},
        {"Floor", "",
         [](BlockCellPart& p) {
             // The other way round: a room colour given while the lock colour lies on top is kept,
             // and it appears once the lock is cleared.
             p.SetBlockColorOverrideLock();
             p.SetBlockColorOverride(RoomColour);
             p.ClearBlockColorOverrideLock();
             p.ChangeFloorColor(Type::Default);
         },
         [] { return RoomColour; }, true},
        // Outlines answer only to the edge colour, with the paint aid's override as their default.
        {"BlockEdge", "", [](BlockCellPart& p) { p.ChangeEdgeColor(Type::Highlight); },
         [] { return Colors().HighlightColor; }, true},
        {"BlockEdge", "",
         [](BlockCellPart& p) {
             p.SetEdgeOverride(Paint);
             p.ChangeEdgeColor(Type::Default);
         },
         [] { return Paint; }, true},
        {"BlockEdge", "",
         [](BlockCellPart& p) {
             // Despite the Lock in its name, this call drops the override set just before, so
             // Default falls back to BorderColor.
             p.SetEdgeOverride(Paint);
             p.ClearEdgeColorOverrideLock();
             p.ChangeEdgeColor(Type::Default);
         },
         [] { return Colors().BorderColor; }, true},
        {"Floor", "", [](BlockCellPart& p) { p.ChangeEdgeColor(Type::Error); }, [] { return Authored; }, true},
    };
    int row = 0;
    for (const auto& c : cases) {
        // A fresh piece for each row keeps overrides and hidden states from leaking into the next
        // one.
        BlockCellPart& piece = Piece(c.material, c.tag);
        c.act(piece);
        // The row number, counted from 0, finds the failing case where several share a material
        // and tag.
        EXPECT_EQ(Shown().Color(), c.expected()) << "row " << row << ": " << c.material << " " << c.tag;
        EXPECT_EQ(Shown().GameObject().ActiveSelf(), c.shown) << "row " << row;
        ++row;
    }
}

// The real cell template: a wrong side of every door kind turns red, and clearing the errors leaves the floor.
TEST_F(CellColour, EveryDoorKindShowsItsErrorAndResetErrorLeavesTheFloor) {
    MakeGrid(Plot(1, 1));
    for (S kind : {S::DoorOutside, S::DoorInside, S::DoorPartition, S::EntranceInsideL, S::EntranceInsideR}) {
        Game::Block& block = MakeBlock({Room(0, 0, kind)});
        Game::BlockCell& cell = *block.BlockCells()[0];
        // Puts the cell into its normal colours first, so any red counted later comes from
        // SetError.
        cell.SetDefault();
        // The kind was planned as the first side, which is Up, so the piece is asked for with the
        // same pair.
        BlockCellPart& piece = *cell.GetBlockCellPart(kind, D::Up);
        // Counts over the piece and its children, because a door is made of several renderers and
        // not all of them have to turn red.
        auto red = [&] {
            int count = 0;
            for (const Engine::MeshRenderer* renderer :
                 piece.GameObject().GetComponentsInChildren<Engine::MeshRenderer>())
                count += renderer->Color() == Colors().WarningColor ? 1 : 0;
            return count;
        };
        // Without a zero here, the count above zero after SetError would prove nothing.
        ASSERT_EQ(red(), 0) << static_cast<int>(kind);
        cell.SetError(kind, D::Up);
        EXPECT_GT(red(), 0) << "side kind " << static_cast<int>(kind) << " shows no error";
        cell.ResetError();
        EXPECT_EQ(red(), 0) << static_cast<int>(kind);
    }

    Game::Block& plain = MakeBlock({Room(0, 0)});
    Game::BlockCell& cell = *plain.BlockCells()[0];
    // The floor's part and its renderer sit on the same object, unlike in Piece(), where the
    // renderer is on a child.
    auto& floor = *cell.Transform().Find("Floor")->GameObject().GetComponent<BlockCellPart>();
    floor.ChangeFloorColor(Type::Error);
    // The wall is put in error as well, so ResetError has a side to clear while the floor next to
    // it stays red.
    cell.GetBlockCellPart(S::Wall, D::Up)->ChangeFloorColor(Type::Error);
    cell.ResetError();
    const auto* floorRenderer = floor.GameObject().GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(floorRenderer->Color(), Colors().WarningColor) << "ResetError leaves the floor";
    // SetDefault is what brings the floor back, so ResetError alone is not enough after a floor
    // was coloured directly.
    cell.SetDefault();
    EXPECT_EQ(floorRenderer->Color(), Colors().BlockColor);
}

} // namespace
} // namespace Testing
