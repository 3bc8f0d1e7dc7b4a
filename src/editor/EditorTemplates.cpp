/*
 * Registers builder functions for the objects the editor draws with, under the addresses Prefabs
 * gives. A builder receives a root, hangs meshes, colliders and text on it, and adds the editor
 * component that goes with them. Pieces that depend on a cell's state are all built at once,
 * nearly all switched off, and the component receives them so that it can show the fitting ones
 * later without building anything.
 */
#include "editor/EditorTemplates.h"

#include "board/BlockCellPart.h"
#include "board/ParameterManager.h"
#include "board/templates/BoardMeshes.h"
#include "board/templates/WorldText.h"
#include "editor/BlockCell.h"
#include "editor/BlockName.h"
#include "editor/GridLockCell.h"
#include "editor/Markers.h"
#include "editor/Prefabs.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ColliderBox.h"
#include "engine/scene/ColliderMesh.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Templates.h"
#include "ui/Theme.h"

namespace StageEdit::EditorTemplates {
namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::SharedMesh;
using Game::Direction;
namespace M = Game::BoardMeshes;
namespace Palette = Game::UI::Theme::Palette;

glm::vec4 Colour(const char* hex) { return Game::UI::Theme::Color(hex); }

GameObject& Child(GameObject& parent, const std::string& name, bool active = true, float yaw = 0) {
    GameObject& child = parent.Scene().CreateObject(name, &parent.Transform());
    child.Transform().SetLocalEulerAngles({0, yaw, 0});
    child.SetActive(active);
    return child;
}

// Without an offset the renderer goes on the object itself; with one it goes on a new child named
// after the material. Meshes at several heights can so belong to one piece and be turned and
// switched with it.
void Draw(GameObject& object, const SharedMesh& mesh, const char* material, glm::vec4 color,
          glm::vec3 at = glm::vec3(0)) {
    GameObject& target = at == glm::vec3(0) ? object : Child(object, material);
    target.Transform().SetLocalPosition(at);
    auto& renderer = target.AddComponent<Engine::MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.SetMaterialName(material);
    renderer.SetColor(color);
}

// What the pick ray of the drawing mode hits: the shape a cell shows, on the "Block" layer.
void Pickable(GameObject& piece, const SharedMesh& floor, bool square) {
    piece.SetLayer(Engine::Layers::NameToLayer("Block"));
    // A whole square gets a box around the floor mesh's bounds. A half or round floor needs its
    // real triangles: a box around it would also catch clicks in the corner it leaves empty.
    if (square) {
        auto& box = piece.AddComponent<Engine::BoxCollider>();
        box.SetCenter(floor->LocalBounds().Center());
        box.SetSize(floor->LocalBounds().Size());
        return;
    }
    piece.AddComponent<Engine::MeshCollider>().SetTriangles(floor->positions, floor->indices);
}

void BuildBlockCell(GameObject& root) {
    const Game::Parameters::Color& c = Game::ParameterManager::Colors();
    const glm::vec4 ink = c.BorderColor;
    const glm::vec4 leaf = c.DoorColor;
    BlockCell::Pieces pieces;
    for (Direction dir : Game::DirectionUtils::Directions) {
        // The direction's value gives both the slot and the turn: value 0 stays as modelled, value
        // 2 is turned by 180 degrees. The values therefore have to follow the quarter turns.
        const auto k = static_cast<std::size_t>(dir);
        const float yaw = 90.0f * static_cast<float>(k);
        const std::string side(Game::DirectionUtils::Name(dir));
        // A plain return would make the lambda's type a GameObject by value; std::ref keeps it a
        // reference to the object in the scene. Each piece starts switched off.
        auto piece = [&](const char* kind) {
            return std::ref(Child(root, std::string(kind) + "_" + side, false, yaw));
        };
        GameObject& wall = piece("Wall");
        Draw(wall, M::Wall(), "BlockEdge", ink);
        GameObject& outside = piece("DoorOutside");
        Draw(outside, M::DoorOutsideWall(), "BlockEdge", ink);
        Draw(outside, M::DoorOutsideLeaf(), "DoorLeaf", leaf);
        GameObject& inside = piece("DoorInside");
        Draw(inside, M::DoorInsideWall(), "BlockEdge", ink);
        // The layers rise in steps, 0 for the wall, 0.001 for the socket and 0.042 for the fill;
        // the two with an offset become children of the piece.
        Draw(inside, M::DoorInsideSocket(), "BlockEdge", ink, {0, 0.001f, 0});
        Draw(inside, M::DoorInsideFill(), "Socket", Colour(Palette::Plot), {0, 0.042f, 0});
        GameObject& partition = piece("DoorPartition");
        Draw(partition, M::PartitionWall(), "BlockEdge", ink);
        Draw(partition, M::PartitionLeaves(), "PartitionGlassBody", c.GlassColor);
        GameObject& insideL = piece("EntranceInsideL");
        Draw(insideL, M::EntranceWall(), "BlockEdge", ink);
        Draw(insideL, M::EntranceLeaf(), "DoorLeaf", leaf);
        GameObject& insideR = piece("EntranceInsideR");
        Draw(insideR, M::EntranceWallMirrored(), "BlockEdge", ink);
        Draw(insideR, M::EntranceLeafMirrored(), "DoorLeaf", leaf);
        // The level's entrance: the grid's dashed door, in green, just past the wall it opens.
        GameObject& entrance = piece("Entrance");
        Draw(entrance, M::GridDoor(), "GridDoorLine", Colour(Palette::Go), {0, 0.06f, 0});
        pieces.walls[k] = wall;
        pieces.doorOutsides[k] = outside;
        pieces.doorInsides[k] = inside;
        pieces.doorPartitions[k] = partition;
        pieces.entranceInsideLs[k] = insideL;
        pieces.entranceInsideRs[k] = insideR;
        pieces.entrances[k] = entrance;
    }
    GameObject& floor = Child(root, "Floor");
    Draw(floor, M::CellFloor(), "Floor", c.BlockColor);
    Draw(floor, M::CellPlanks(), "Planks", Game::BlockCellPart::PlankColor(c.BlockColor));
    Pickable(floor, M::CellFloor(), true);
    pieces.floor = floor;
    // Counting starts at 1, so slot 0 of diagonals and rounds is not filled here; k = 1 is
    // unturned and k = 4 is turned by 270 degrees. Each shape brings its own floor, planks, wall
    // and collider, as it stands in for the whole square.
    for (std::size_t k = 1; k <= 4; ++k) {
        // Each shape is the UR one turned into place.
        const float yaw = 90.0f * static_cast<float>(k - 1);
        GameObject& half = Child(root, "Diagonal_" + std::to_string(k), false, yaw);
        Draw(half, M::HalfFloor(), "Floor", c.BlockColor);
        Draw(half, M::HalfPlanks(), "Planks", Game::BlockCellPart::PlankColor(c.BlockColor));
        Draw(half, M::HalfWall(), "BlockEdge", ink);
        Pickable(half, M::HalfFloor(), false);
        GameObject& round = Child(root, "Round_" + std::to_string(k), false, yaw);
        Draw(round, M::RoundFloor(), "Floor", c.BlockColor);
        Draw(round, M::RoundPlanks(), "Planks", Game::BlockCellPart::PlankColor(c.BlockColor));
        Draw(round, M::RoundWall(), "BlockEdge", ink);
        Pickable(round, M::RoundFloor(), false);
        pieces.diagonals[k] = half;
        pieces.rounds[k] = round;
    }
    root.AddComponent<BlockCell>(std::move(pieces));
}

void BuildGridLockCell(GameObject& root) {
    const glm::vec4 shade{0.78f, 0.74f, 0.68f, 0.85f};
    const glm::vec4 ink = Colour(Palette::Ink);
    // Each quarter is the lower-left one turned into place; a quarter turn swaps which edge lies on which side.
    const struct {
        float yaw;
        glm::vec3 at;
    } quarters[] = {{90, {-0.25f, 0.05f, 0.25f}},
                    {180, {0.25f, 0.05f, 0.25f}},
                    {0, {-0.25f, 0.05f, -0.25f}},
                    {270, {0.25f, 0.05f, -0.25f}}};
    GridLockCell::Corners corners;
    // The quarters are listed upper left, upper right, lower left, lower right, the order in which
    // GridLockCell::UpdateVisualState reads its corners. Reordering one means reordering the
    // other.
    for (std::size_t k = 0; k < 4; ++k) {
        // At 90 degrees the lower-left quarter's left edge comes to lie along the top, so the
        // horizontal line is made from LockEdgeLeft. At 180 degrees the bottom edge becomes the
        // top one and is still horizontal, so nothing is swapped.
        const bool swapped = quarters[k].yaw == 90 || quarters[k].yaw == 270;
        // The outer piece is what gets switched; the turned child inside carries the shade and the
        // line. A null line leaves the shade alone, which is the fill, for a corner connected on
        // both of its sides.
        auto part = [&](const std::string& name, const SharedMesh* line) {
            GameObject& piece = Child(root, name, false);
            GameObject& turned = Child(piece, "Quarter", true, quarters[k].yaw);
            turned.Transform().SetLocalPosition(quarters[k].at);
            Draw(turned, M::LockShade(), "LockShade", shade);
            if (line)
                Draw(turned, *line, "LockOutline", ink, {0, 0.002f, 0});
            return Ref<GameObject>(piece);
        };
        corners[k] = {.fill = part("Fill", nullptr),
                      .corner = part("Corner", &M::LockCorner()),
                      .horizontal = part("Horizontal", swapped ? &M::LockEdgeLeft() : &M::LockEdgeDown()),
                      .vertical = part("Vertical", swapped ? &M::LockEdgeDown() : &M::LockEdgeLeft())};
    }
    root.AddComponent<GridLockCell>(std::move(corners));
}

// A counting marker: a body no wider than a cell, so it leaves its neighbours in view, and its count just above the
// body's top, where nothing covers it.
struct CounterLook {
    const SharedMesh& body;
    const char* material;
    glm::vec4 color;
    glm::vec4 text;
    float lift;        // the body's base
    float footprint;   // the body's scale across the drawing
    float labelHeight; // over the body's top
};

template <typename Marker>
void BuildCounter(GameObject& root, const CounterLook& look) {
    GameObject& body = Child(root, "Body");
    // Only the two ground axes are scaled, so heights stay as given: the box with footprint 0.36
    // is still lifted by the full 0.3.
    body.Transform().SetLocalScale({look.footprint, 1, look.footprint});
    Draw(body, look.body, look.material, look.color, {0, look.lift, 0});
    // The text hangs on the root and not on Body, so the footprint does not squeeze it, and its
    // height counts from the root.
    root.AddComponent<Marker>().SetLabel(
        Game::WorldText(root, {0.5f, 0.34f}, 30, look.text, {0, look.labelHeight, -0.02f}));
}

// Takes any marker type with a SetLabel; the caller adds the marker to the root while making the
// call. Outline, body and count lie at 0.5, 0.53 and 0.6, so from above each lies over the one
// before.
void BuildPadlock(GameObject& root, glm::vec4 body, auto& marker) {
    Draw(root, M::PadlockOutline(), "BadgeRing", Colour(Palette::Ink), {0, 0.5f, -0.09f});
    Draw(root, M::PadlockBody(), "Badge", body, {0, 0.53f, -0.09f});
    marker.SetLabel(Game::WorldText(root, M::PadlockBodySize, 30, Colour(Palette::Ink), {0, 0.6f, -0.09f}));
}

void BuildBlockName(GameObject& root) {
    // A layer of its own keeps names apart from the floors on "Block", so a pick ray can be
    // limited to either.
    root.SetLayer(Engine::Layers::NameToLayer("BlockName"));
    auto& box = root.AddComponent<Engine::BoxCollider>();
    box.SetSize({2, 1, 0.5f});
    Engine::Label& label = Game::WorldText(root, {2, 0.5f}, 34, Colour(Palette::Ink), {0, 0.4f, 0});
    label.SetText(BlockName::NewName);
    // BlockName gets the label and also the RectTransform of the label's parent. This line relies
    // on WorldText putting the label under a parent that has one.
    root.AddComponent<BlockName>(label,
                                 *label.Transform().Parent()->GameObject().GetComponent<Engine::RectTransform>());
}

} // namespace

void Register() {
    const Prefabs p;
    Engine::Templates::Register(p.blockCell, BuildBlockCell);
    Engine::Templates::Register(p.gridLockCell, BuildGridLockCell);
    Engine::Templates::Register(p.blockName, BuildBlockName);
    Engine::Templates::Register(p.blockLock, [](GameObject& root) {
        BuildPadlock(root, Colour(Palette::Coin), root.AddComponent<BlockLock>());
    });
    Engine::Templates::Register(p.gridLock, [](GameObject& root) {
        BuildPadlock(root, Colour(Palette::Preview), root.AddComponent<GridLock>());
    });
    // The box's slab is as wide as a room on the board; here it is one marker among others.
    Engine::Templates::Register(p.blockBox, [](GameObject& root) {
        BuildCounter<BlockBox>(
            root, {M::BoxBody(), "BoxBody", Colour(Palette::Coin), Colour(Palette::Ink), 0.3f, 0.36f, 0.7f});
    });
    Engine::Templates::Register(p.blockBomb, [](GameObject& root) {
        BuildCounter<BlockBomb>(
            root, {M::BombBody(), "BombBody", Colour(Palette::Ink), Colour(Palette::Card), 0.3f, 1.0f, 0.7f});
    });
    Engine::Templates::Register(p.blockRotationAxis, [](GameObject& root) {
        BuildCounter<BlockRotationAxis>(
            root, {M::Pin(), "Pin", Colour(Palette::Special), Colour(Palette::Card), 0.2f, 1.0f, 0.4f});
    });
    Engine::Templates::Register(p.blockSecretName, [](GameObject& root) {
        root.AddComponent<BlockSecretName>();
        GameObject& card = Child(root, "Card");
        // The scale is set on the card alone, so the text, which hangs on the root, keeps its
        // proportions; it lies 0.05 above the card.
        card.Transform().SetLocalScale({1.2f, 1, 0.4f});
        Draw(card, M::LabelCard(), "LabelCard", Colour(Palette::Special), {0, 0.45f, 0});
        Game::WorldText(root, {1.1f, 0.36f}, 30, Colour(Palette::Card), {0, 0.5f, 0}).SetText("? ? ?");
    });
    Engine::Templates::Register(p.blockNumber, [](GameObject& root) {
        Draw(root, M::Pin(), "Pin", Colour(Palette::Info));
        root.AddComponent<BlockNumber>().SetLabel(
            Game::WorldText(root, {0.8f, 0.5f}, 40, Colour(Palette::Card), {0, 0.2f, 0}));
    });
}

} // namespace StageEdit::EditorTemplates
