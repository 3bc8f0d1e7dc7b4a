#include "board/templates/BoardTemplates.h"

#include "board/BlockCell.h"
#include "board/BlockCellPart.h"
#include "board/GridCell.h"
#include "board/GridCellPart.h"
#include "board/GridLock.h"
#include "board/ParameterManager.h"
#include "board/PrefabMap.h"
#include "board/gimmicks/BlockBomb.h"
#include "board/gimmicks/BlockBox.h"
#include "board/gimmicks/BlockCounter.h"
#include "board/gimmicks/BlockName.h"
#include "board/gimmicks/BlockRotationAxis.h"
#include "board/templates/BoardMeshes.h"
#include "board/templates/LiftShadow.h"
#include "board/templates/RoomNameFit.h"
#include "board/templates/TrayLegibility.h"
#include "board/templates/UnlockEffect.h"
#include "board/templates/WorldText.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ColliderBox.h"
#include "engine/scene/ColliderMesh.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Templates.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>

namespace Game::BoardTemplates {
namespace {

using Engine::GameObject;
using Engine::SharedMesh;
namespace M = BoardMeshes;

// The board's own colours beside ParameterManager's table: counters, boxes, pins and the tray.
constexpr glm::vec4 Card{1.0f, 0.984f, 0.953f, 1};
constexpr glm::vec4 Coin{1.0f, 0.761f, 0.239f, 1};
constexpr glm::vec4 Special{0.608f, 0.482f, 0.859f, 1};
constexpr glm::vec4 Shade{0.78f, 0.74f, 0.68f, 1};
constexpr glm::vec4 LockedGround{0.62f, 0.72f, 0.52f, 1};
constexpr glm::vec4 Tray{0.937f, 0.902f, 0.843f, 1}; // a shade darker than the paper

// Every line and letter of the board is drawn in the rooms' ink.
glm::vec4 Ink() { return ParameterManager::Colors().BorderColor; }

Engine::MeshRenderer& Renderer(GameObject& parent, const SharedMesh& mesh, const char* material, glm::vec4 color,
                               glm::vec3 position = glm::vec3(0), float yaw = 0) {
    // Unmoved renderers go on the piece itself: a stage has thousands of pieces, and every object costs its
    // creation.
    const bool onParent = position == glm::vec3(0) && yaw == 0;
    GameObject& object = onParent ? parent : parent.Scene().CreateObject(material, &parent.Transform());
    if (!onParent) {
        object.Transform().SetLocalPosition(position);
        object.Transform().SetLocalEulerAngles({0, yaw, 0});
    }
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.SetMaterialName(material);
    renderer.SetColor(color);
    return renderer;
}

template <typename Part>
GameObject& Piece(GameObject& root, const std::string& name, bool active) {
    GameObject& piece = root.Scene().CreateObject(name, &root.Transform());
    piece.AddComponent<Part>();
    piece.SetActive(active);
    return piece;
}

float YawOf(Direction dir) { return 90.0f * static_cast<float>(dir); }

// Two shapes of one material as one mesh.
SharedMesh Joined(const SharedMesh& a, const SharedMesh& b) {
    Engine::MeshData joined = *a;
    joined.Append(*b);
    return std::make_shared<const Engine::MeshData>(std::move(joined));
}

// What a pointer presses: the floor a piece brings, on the named ray-cast layer. Only active pieces take part, so a
// cell answers with exactly the shape it shows. A full square is a box; a half or a rounded floor its own triangles.
void Pressable(GameObject& piece, const SharedMesh& floor, const char* layer, bool square) {
    piece.SetLayer(Engine::Layers::NameToLayer(layer));
    if (square) {
        const Engine::Bounds& bounds = floor->LocalBounds();
        auto& box = piece.AddComponent<Engine::BoxCollider>();
        box.SetCenter(bounds.Center());
        box.SetSize(bounds.Size());
        return;
    }
    piece.AddComponent<Engine::MeshCollider>().SetTriangles(floor->positions, floor->indices);
}

void BuildBlockCell(GameObject& root) {
    static const SharedMesh socket = Joined(M::DoorInsideWall(), M::DoorInsideSocket());
    const Parameters::Color& c = ParameterManager::Colors();
    root.AddComponent<BlockCell>();
    for (Direction dir : DirectionUtils::Directions) {
        const float yaw = YawOf(dir);
        // A side's pieces are made for the Up side and turned to theirs.
        auto side = [&](SideType kind) {
            GameObject& piece = Piece<BlockCellPart>(root, BlockCell::PieceName(kind, dir), false);
            piece.Transform().SetLocalEulerAngles({0, yaw, 0});
            return std::ref(piece);
        };
        Renderer(side(SideType::Wall), M::Wall(), "BlockEdge", c.BorderColor);
        GameObject& outside = side(SideType::DoorOutside);
        Renderer(outside, M::DoorOutsideWall(), "BlockEdge", c.BorderColor);
        Renderer(outside, M::DoorOutsideLeaf(), "DoorLeaf", c.DoorColor);
        GameObject& inside = side(SideType::DoorInside);
        Renderer(inside, socket, "BlockEdge", c.BorderColor);
        // The floor it brings keeps its planks running across, whichever side the door is on.
        Renderer(inside, M::CellFloor(), "InsideFloor", c.BlockColor, {}, -yaw);
        Renderer(inside, M::CellPlanks(), "Planks", BlockCellPart::PlankColor(c.BlockColor), {}, -yaw);
        Renderer(inside, M::DoorInsideFill(), "Socket", c.GridColor, {0, 0.042f, 0});
        Pressable(inside, M::CellFloor(), "Block", true);
        GameObject& partition = side(SideType::DoorPartition);
        Renderer(partition, M::PartitionWall(), "BlockEdge", c.BorderColor);
        // Glass panes, so that a wrong partition shows the error as every other door does.
        Renderer(partition, M::PartitionLeaves(), "PartitionGlassBody", c.GlassColor);
        GameObject& entranceL = side(SideType::EntranceInsideL);
        Renderer(entranceL, M::EntranceWall(), "BlockEdge", c.BorderColor);
        Renderer(entranceL, M::EntranceLeaf(), "DoorLeaf", c.DoorColor);
        // The right half mirrors the left, hinged at the other corner.
        GameObject& entranceR = side(SideType::EntranceInsideR);
        Renderer(entranceR, M::EntranceWallMirrored(), "BlockEdge", c.BorderColor);
        Renderer(entranceR, M::EntranceLeafMirrored(), "DoorLeaf", c.DoorColor);
    }
    GameObject& floor = Piece<BlockCellPart>(root, "Floor", true);
    Renderer(floor, M::CellFloor(), "Floor", c.BlockColor);
    Renderer(floor, M::CellPlanks(), "Planks", BlockCellPart::PlankColor(c.BlockColor));
    Pressable(floor, M::CellFloor(), "Block", true);
    for (std::size_t k = 0; k < 4; ++k) {
        const float yaw = 90.0f * static_cast<float>(k);
        GameObject& half = Piece<BlockCellPart>(root, BlockCell::DiagonalPieceName(BlockCell::Diagonals[k]), false);
        half.Transform().SetLocalEulerAngles({0, yaw, 0});
        Renderer(half, M::HalfFloor(), "Floor", c.BlockColor);
        Renderer(half, M::HalfPlanks(), "Planks", BlockCellPart::PlankColor(c.BlockColor));
        Renderer(half, M::HalfWall(), "BlockEdge", c.BorderColor);
        Pressable(half, M::HalfFloor(), "Block", false);
        GameObject& round = Piece<BlockCellPart>(root, BlockCell::RoundPieceName(BlockCell::Rounds[k]), false);
        round.Transform().SetLocalEulerAngles({0, yaw, 0});
        Renderer(round, M::RoundFloor(), "Floor", c.BlockColor);
        Renderer(round, M::RoundPlanks(), "Planks", BlockCellPart::PlankColor(c.BlockColor));
        Renderer(round, M::RoundWall(), "BlockEdge", c.BorderColor);
        Pressable(round, M::RoundFloor(), "Block", false);
    }
    root.AddComponent<LiftShadow>().SetLook({.square = M::CellFloor(),
                                             .half = M::HalfFloor(),
                                             .round = M::RoundFloor(),
                                             .material = "LiftShadow",
                                             .color = {glm::vec3(Ink()), 0.18f}});
}

GameObject& TurnedGridPiece(GameObject& root, const std::string& name, float yaw) {
    GameObject& piece = Piece<GridCellPart>(root, name, false);
    piece.Transform().SetLocalEulerAngles({0, yaw, 0});
    return piece;
}

// The floor and the ground not yet bought: all a house's square cells have.
void BuildHouseGridCell(GameObject& root) {
    const Parameters::Color& c = ParameterManager::Colors();
    root.AddComponent<GridCell>();
    Renderer(Piece<GridCellPart>(root, "Floor", true), M::GridFloor(), "GridBase", c.GridColor);
    // Ground not yet bought, for house grids: a muted, slightly lower lawn tile.
    GameObject& lockFloor = root.Scene().CreateObject("LockFloor", &root.Transform());
    lockFloor.Transform().SetLocalPosition({0, -0.01f, 0});
    lockFloor.SetActive(false);
    Renderer(lockFloor, M::GridFloor(), "GridBase", LockedGround);
}

// A stage's cell adds the entrance markers and the half-cell and rounded shapes its cells may take.
void BuildGridCell(GameObject& root) {
    BuildHouseGridCell(root);
    const Parameters::Color& c = ParameterManager::Colors();
    for (Direction dir : DirectionUtils::Directions) {
        GameObject& door = TurnedGridPiece(root, GridCell::DoorPieceName(dir), YawOf(dir));
        Renderer(door, M::GridDoorFill(), "GridBase", c.GridColor);
        Renderer(door, M::GridDoor(), "GridDoorLine", Ink());
    }
    for (std::size_t k = 0; k < 4; ++k) {
        const float yaw = 90.0f * static_cast<float>(k);
        Renderer(TurnedGridPiece(root, BlockCell::DiagonalPieceName(BlockCell::Diagonals[k]), yaw), M::GridHalf(),
                 "GridBase", c.GridColor);
        Renderer(TurnedGridPiece(root, BlockCell::RoundPieceName(BlockCell::Rounds[k]), yaw), M::GridRound(),
                 "GridBase", c.GridColor);
    }
}

void BuildGridLockCell(GameObject& root) {
    root.AddComponent<GridLockCell>();
    Pressable(root, M::GridFloor(), "GridLock", true);
    // Each quarter is the lower-left one turned into place; a quarter turn swaps which base line lands on which side.
    const struct {
        const char* name;
        const char* horizontal; // the neighbour left or right
        const char* vertical;   // the neighbour above or below
        float yaw;
        glm::vec3 at;
    } quarters[] = {{"LeftDown", "Left", "Down", 0, {-0.25f, 0, -0.25f}},
                    {"LeftUp", "Left", "Up", 90, {-0.25f, 0, 0.25f}},
                    {"RightUp", "Right", "Up", 180, {0.25f, 0, 0.25f}},
                    {"RightDown", "Right", "Down", 270, {0.25f, 0, -0.25f}}};
    for (const auto& q : quarters) {
        const bool swapped = q.yaw == 90 || q.yaw == 270;
        auto part = [&](const std::string& suffix, const SharedMesh* line) {
            GameObject& piece = root.Scene().CreateObject(std::string(q.name) + suffix, &root.Transform());
            Renderer(piece, M::LockShade(), "LockShade", Shade, q.at, q.yaw);
            if (line)
                Renderer(piece, *line, "LockOutline", Ink(), q.at, q.yaw);
            piece.SetActive(false);
        };
        part("Fill", nullptr);
        part("Corner", &M::LockCorner());
        // Continuing sideways, the outline runs along the quarter's upper or lower side; continuing up or down,
        // along its left or right side.
        part(q.horizontal, swapped ? &M::LockEdgeLeft() : &M::LockEdgeDown());
        part(q.vertical, swapped ? &M::LockEdgeDown() : &M::LockEdgeLeft());
    }
}

// A padlock with the count on its body in ink, legible at the smallest tray scale.
Engine::Label& PadlockBadge(GameObject& root, glm::vec4 body) {
    constexpr float shackle = 0.09f; // the body sits this far below the badge's centre, so lock and shackle centre
    Renderer(root, M::PadlockOutline(), "BadgeRing", Ink(), {0, 0.3f, -shackle});
    Renderer(root, M::PadlockBody(), "Badge", body, {0, 0.33f, -shackle});
    return WorldText(root, M::PadlockBodySize, 30, Ink(), {0, 0.4f, -shackle});
}

template <typename Counter>
void ShowCount(Counter& counter, Engine::Label& label) {
    Engine::Ref<Engine::Label> ref(label);
    counter.SetCountView([ref](int count) {
        if (Engine::Label* shown = ref.Get())
            shown->SetText(std::to_string(count));
    });
}

// Seen straight from above the board is a drawing: nothing casts the sun's shadow (it would smudge the grid under
// a lifted room, which brings a shadow of its own), and ink and paper are flat.
void RegisterMaterials() {
    for (const char* name : {"BlockEdge", "GridDoorLine", "LockOutline", "BadgeRing", "TrayCard"})
        Engine::Materials::Register({.name = name, .lit = false, .castsShadows = false});
    for (const char* name : {"Floor", "DoorLeaf", "InsideFloor", "Planks", "PartitionGlassBody", "GridBase", "Socket",
                             "LockShade", "Badge", "BoxBody", "BombBody", "Burst", "LabelCard", "Pin"})
        Engine::Materials::Register({.name = name, .castsShadows = false});
    Engine::Materials::Register({.name = "Sparkle", .lit = false, .transparent = true, .castsShadows = false});
    Engine::Materials::Register({.name = "LiftShadow", .lit = false, .transparent = true, .castsShadows = false});
}

} // namespace

void Register() {
    RegisterMaterials();
    const PrefabMap::Addresses a;
    Engine::Templates::Register(a.BlockCellPrefab, BuildBlockCell);
    Engine::Templates::Register(a.GridCellPrefab, BuildGridCell);
    Engine::Templates::Register(a.HouseGridCellPrefab, BuildHouseGridCell);
    Engine::Templates::Register(a.GridLockCell, BuildGridLockCell);
    Engine::Templates::Register(
        a.GridLock, [](GameObject& root) { ShowCount(root.AddComponent<GridLock>(), PadlockBadge(root, Coin)); });
    Engine::Templates::Register(a.BlockLock, [](GameObject& root) {
        ShowCount(root.AddComponent<BlockLock>(), PadlockBadge(root, Coin));
        root.AddComponent<TrayLegibility>();
    });
    Engine::Templates::Register(a.BlockBoxPrefab, [](GameObject& root) {
        auto& box = root.AddComponent<BlockBox>();
        Renderer(root, M::BoxBody(), "BoxBody", Coin);
        // The room inside is hidden, so the box takes its presses.
        Pressable(root, M::BoxBody(), "Block", true);
        GameObject& badge = root.Scene().CreateObject("Badge", &root.Transform());
        badge.Transform().SetLocalPosition({0, 0.1f, 0});
        ShowCount(box, PadlockBadge(badge, Card));
        badge.AddComponent<TrayLegibility>();
    });
    Engine::Templates::Register(a.BlockBombPrefab, [](GameObject& root) {
        GameObject& body = root.Scene().CreateObject("Bomb", &root.Transform());
        Renderer(body, M::BombBody(), "BombBody", Ink(), {0, 0.3f, 0});
        GameObject& explosion = root.Scene().CreateObject("Explosion", &root.Transform());
        Renderer(explosion, M::Burst(), "Burst", ParameterManager::Colors().WarningColor, {0, 0.3f, 0});
        Renderer(explosion, M::Burst(), "Burst", Coin, {0, 0.36f, 0}, 18).Transform().SetLocalScale(glm::vec3(0.6f));
        auto& bomb = root.AddComponent<BlockBomb>();
        root.AddComponent<TrayLegibility>();
        Engine::Ref<Engine::Label> text(WorldText(root, {0.7f, 0.34f}, 30, Card, {0, 0.62f, -0.02f}));
        bomb.SetTextView({.setText =
                              [text](int t) {
                                  if (text)
                                      text->SetText(std::to_string(t));
                              },
                          .setColor =
                              [text](glm::vec4 color) {
                                  if (text)
                                      text->SetColor(color);
                              },
                          .color = [text] { return text ? text->Color() : Card; },
                          .setScale =
                              [text](float s) {
                                  if (text)
                                      text->Transform().SetLocalScale(glm::vec3(s));
                              },
                          .scale = [text] { return text ? text->Transform().LocalScale().x : 1.0f; }});
    });
    Engine::Templates::Register(a.BlockRotationAxis, [](GameObject& root) {
        root.AddComponent<BlockRotationAxis>();
        Renderer(root, M::Pin(), "Pin", Special, {0, 0.2f, 0});
        GameObject& mark = root.Scene().CreateObject("Mark", &root.Transform());
        Renderer(mark, M::Arrow(), "Pin", Card, {0, 0.31f, 0});
    });
    Engine::Templates::Register(a.BlockNamePrefab, [](GameObject& root) {
        auto& name = root.AddComponent<BlockName>();
        Engine::Label& label = WorldText(root, {2.0f, 0.5f}, 34, Ink(), {0, 0.3f, 0});
        Engine::Ref<Engine::Label> text(label);
        name.SetTextView([text](const std::string& shown) {
            if (text)
                text->SetText(shown);
        });
        // In the tray the letters grow, and the box is whatever the room's floor leaves them.
        root.AddComponent<TrayLegibility>();
        root.AddComponent<RoomNameFit>().SetLabel(
            label, *label.Transform().Parent()->GameObject().GetComponent<Engine::RectTransform>());
    });
    Engine::Templates::Register(a.BlockSecretNamePrefab, [](GameObject& root) {
        root.AddComponent<BlockSecretName>();
        root.AddComponent<TrayLegibility>();
        Renderer(root, M::LabelCard(), "LabelCard", Special, {0, 0.2f, 0}).Transform().SetLocalScale({1.2f, 1, 0.4f});
        // The name is a secret until the stage is solved.
        WorldText(root, {1.1f, 0.36f}, 30, Card, {0, 0.23f, 0}).SetText("? ? ?");
    });
    Engine::Templates::Register(a.TrayCard, [](GameObject& root) { Renderer(root, M::TrayCard(), "TrayCard", Tray); });
    Engine::Templates::Register(a.UnlockEffectGamePrefab, [](GameObject& root) {
        // Twelve dots, coin and card by turns, every other one smaller and nearer the middle, so the ring is no
        // wheel; large enough to be seen from the tray at a glance.
        constexpr int dots = 12;
        for (int k = 0; k < dots; ++k) {
            const bool large = k % 2 == 0;
            const float angle =
                glm::two_pi<float>() * (static_cast<float>(k) + 0.3f * static_cast<float>(k % 2)) / dots;
            const float size = large ? 0.24f : 0.15f;
            const float radius = large ? 0.3f : 0.22f;
            GameObject& dot = root.Scene().CreateObject("Dot", &root.Transform());
            dot.Transform().SetLocalPosition({radius * std::cos(angle), 0.5f, radius * std::sin(angle)});
            dot.Transform().SetLocalScale({size, 1, size});
            Renderer(dot, M::Dot(), "Sparkle", large ? Coin : Card);
        }
        root.AddComponent<UnlockEffect>();
    });
}

} // namespace Game::BoardTemplates
