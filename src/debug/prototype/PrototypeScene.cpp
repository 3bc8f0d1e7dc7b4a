/*
 * Builds one of three small stages in code and hooks it to what drives it. Build picks the stage
 * by kind: the block stage hands its BlockMover to PrototypeControls, the child stage its
 * ChildSelector, and the floor stage runs by its own FloorManager while the controls stay idle.
 * BlockMover and FloorManager gather their children and tagged objects in Start, so the stage
 * functions create all of these up front. When a picture time is set, a PrototypePicture is added
 * to whichever stage was built.
 */
#include "debug/prototype/PrototypeScene.h"

#include "debug/ToolStage.h"
#include "debug/prototype/PrototypeControls.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/ColliderBox.h"
#include "engine/scene/Templates.h"
#include "home/content/HomeDecor.h"
#include "home/content/HouseCatalog.h"
#include "home/content/HouseTemplates.h"
#include "ui/Theme.h"

#include <array>

namespace Game::Dev {
namespace {

using UI::Theme::Color;
namespace Palette = UI::Theme::Palette;
using ToolStage::AddCameraAndSun;
using ToolStage::AddGround;
using ToolStage::AddMesh;
using ToolStage::Share;

Engine::GameObject& Part(Engine::Scene& scene, const char* name, Engine::Transform& parent, glm::vec3 at,
                         Engine::SharedMesh mesh, glm::vec4 color) {
    Engine::GameObject& part = scene.CreateObject(name, &parent);
    part.Transform().SetLocalPosition(at);
    AddMesh(part, std::move(mesh), color);
    return part;
}

// An L of four pieces after a pivot without renderers; each piece is a slab with a rim on top.
constexpr std::array<glm::ivec2, 4> BlockCells = {{{0, 0}, {1, 0}, {2, 0}, {0, 1}}};
// Height 0 matters: ReturnToOriginalHeight brings the block back to it, level with the default
// target.
constexpr glm::vec3 BlockStart{-3, 0, -2};

BlockMover& BuildBlockSet(Engine::Scene& scene, const BlockMover::Settings& settings) {
    AddCameraAndSun(scene, {-0.5f, 0, -0.3f}, 9.5f);
    AddGround(scene, {7.2f, 5.6f}, {-0.5f, 0, -0.2f});
    const Engine::SharedMesh outline = Share(Engine::Primitives::RoundedSlab({0.96f, 0.96f}, 0.02f, 0.12f, 0.01f));
    for (const glm::vec3& target : settings.correctPositions)
        for (const glm::ivec2 cell : BlockCells) {
            Engine::GameObject& mark = scene.CreateObject("Target");
            // Lifted by 0.001 so that the mark does not share a plane with a surface at height 0
            // and flicker against it.
            mark.Transform().SetPosition(target + glm::vec3(cell.x, 0.001f, cell.y));
            AddMesh(mark, outline, Color(Palette::Preview));
        }
    Engine::GameObject& block = scene.CreateObject("Block");
    block.Transform().SetPosition(BlockStart);
    // Takes child number 0 and has neither collider nor parts, so BlockMover keeps an empty slot
    // for it and the pieces are children 1 to 4.
    scene.CreateObject("Pivot", &block.Transform());
    const Engine::SharedMesh slab = Share(Engine::Primitives::RoundedSlab({0.94f, 0.94f}, 0.28f, 0.14f, 0.05f));
    const Engine::SharedMesh rim = Share(Engine::Primitives::RoundedSlab({0.7f, 0.7f}, 0.06f, 0.1f, 0.02f));
    for (const glm::ivec2 cell : BlockCells) {
        Engine::GameObject& piece = scene.CreateObject("Piece", &block.Transform());
        piece.Transform().SetLocalPosition({cell.x, 0, cell.y});
        // On the piece rather than its slab or rim, because BlockMover looks for colliders on its
        // direct children. One unit wide, like the spacing of the cells, so neighbouring pieces
        // leave no gap between their boxes.
        auto& collider = piece.AddComponent<Engine::BoxCollider>();
        collider.SetCenter({0, 0.15f, 0});
        collider.SetSize({1, 0.3f, 1});
        // SetColors searches from the children of each piece downwards, so the slab and the rim
        // have to be objects of their own under it.
        Part(scene, "Slab", piece.Transform(), {0, 0, 0}, slab, Color(Palette::Floor));
        // The offset repeats the 0.28 given to the slab mesh; change the two together.
        Part(scene, "Rim", piece.Transform(), {0, 0.28f, 0}, rim, Color(Palette::Card));
    }
    auto& mover = block.AddComponent<BlockMover>();
    mover.Setup(settings);
    return mover;
}

// The looks of the living room's sofa, one child each.
constexpr const char* SelectorRoom = "House1_Room01";
constexpr const char* SelectorProp = "Sofa";

ChildSelector& BuildChildSet(Engine::Scene& scene) {
    AddCameraAndSun(scene, {0, 0.25f, 0}, 3.2f);
    AddGround(scene, {2.6f, 2}, {0, 0, 0});
    Engine::GameObject& root = scene.CreateObject("Selector");
    const HouseContent::RoomPlan* room = HouseContent::FindRoomPlan(SelectorRoom);
    // Points into the room's own furniture list, which is why the loop below takes each prop by
    // reference. Of several props with this name the last one wins.
    const HouseContent::PlacedProp* sofa = nullptr;
    if (room)
        for (const HouseContent::PlacedProp& prop : room->Furniture)
            if (prop.PropName == SelectorProp)
                sofa = &prop;
    // Without the sofa the selector has no children, and PrototypeControls then fails the run when
    // it asks for the first one.
    if (sofa) {
        const int patterns = HouseContent::PatternCount(sofa->PropName, HouseContent::FindFurniture(sofa->Model));
        for (int pattern = 1; pattern <= patterns; ++pattern) {
            const std::string look = HouseContent::LookName(SelectorRoom, sofa->PropName, pattern);
            Engine::Templates::Instantiate(HouseContent::PropTemplateAddress(look), &root.Transform());
        }
    }
    return root.AddComponent<ChildSelector>();
}

// A two by three room: floor tiles grow, the four walls rise, the furniture settles with a burst.
constexpr int HouseWidth = 3, HouseDepth = 2;
constexpr float WallHeight = 0.6f, WallThickness = 0.12f;

void BuildFloorSet(Engine::Scene& scene, const FloorManager::Settings& settings) {
    // Tiles stand one unit apart, centred on whole numbers: 3 by 2 of them have their middle at
    // (1, 0, 0.5), and the room reaches from -0.5 to 2.5 in x and from -0.5 to 1.5 in z.
    const glm::vec3 centre{(HouseWidth - 1) / 2.0f, 0, (HouseDepth - 1) / 2.0f};
    AddCameraAndSun(scene, centre, 7.5f);
    AddGround(scene, {HouseWidth + 2.0f, HouseDepth + 2.0f}, centre);
    const Engine::SharedMesh tile = Share(Engine::Primitives::RoundedSlab({0.98f, 0.98f}, 0.08f, 0.06f, 0.02f));
    for (int x = 0; x < HouseWidth; ++x)
        for (int z = 0; z < HouseDepth; ++z) {
            Engine::GameObject& floor = scene.CreateObject("Floor");
            // FloorManager finds floors and walls by tag, so the tag comes from the same settings;
            // the object's name plays no part.
            floor.SetTag(settings.floorObjectName);
            floor.Transform().SetPosition({x, 0, z});
            // Zero in x and z only: ScaleFloor grows those two to 1 and keeps y as it finds it, so
            // y has to start at 1.
            floor.Transform().SetLocalScale({0, 1, 0});
            AddMesh(floor, tile, Color(Palette::Floor));
        }
    struct Wall {
        glm::vec3 at;
        glm::vec3 size;
    };
    const float w = HouseWidth, d = HouseDepth;
    // The walls along x are 3.12 long, half a thickness past the room at each end, which closes
    // the corners with the side walls. The last one is 0.6 * 0.35 = 0.21 high.
    const Wall walls[] = {{{centre.x, 0, d - 0.5f}, {w + WallThickness, WallHeight, WallThickness}},
                          {{-0.5f, 0, centre.z}, {WallThickness, WallHeight, d}},
                          {{w - 0.5f, 0, centre.z}, {WallThickness, WallHeight, d}},
                          {{centre.x, 0, -0.5f}, {w + WallThickness, WallHeight * 0.35f, WallThickness}}};
    for (const Wall& wall : walls) {
        Engine::GameObject& object = scene.CreateObject("Wall");
        object.SetTag(settings.wallObjectName);
        object.Transform().SetPosition(wall.at);
        // Raised by half its height, so the wall object's origin is at the wall's foot and the
        // height 0 that FloorManager ends on stands it on the floor.
        Part(scene, "Piece", object.Transform(), {0, wall.size.y / 2, 0},
             Share(Engine::Primitives::BeveledBox(wall.size, 0.03f)), Color(Palette::Card));
    }
    Engine::GameObject& props = scene.CreateObject("Props");
    // The height the group comes down from; Lower takes it to 0.
    props.Transform().SetPosition({0, 1.5f, 0});
    if (const HouseContent::RoomPlan* room = HouseContent::FindRoomPlan(SelectorRoom))
        for (const HouseContent::PlacedProp& prop : room->Furniture) {
            const std::string look = HouseContent::LookName(SelectorRoom, prop.PropName, 1);
            if (Engine::GameObject* piece =
                    Engine::Templates::Instantiate(HouseContent::PropTemplateAddress(look), &props.Transform()).Get()) {
                // The plan is flat, and its second coordinate becomes z.
                piece->Transform().SetLocalPosition({prop.Position.x, 0, prop.Position.y});
                piece->Transform().SetLocalEulerAngles({0, prop.Yaw, 0});
            }
        }
    Engine::GameObject& effects = scene.CreateObject("Effects");
    effects.Transform().SetPosition(centre);
    if (Engine::Templates::Exists(HouseContent::UpgradeEffectAddress))
        Engine::Templates::Instantiate(HouseContent::UpgradeEffectAddress, &effects.Transform());
    // FloorManager hides the floors and props in its Start but not the effects, so they are hidden
    // here until its Props routine turns them on.
    effects.SetActive(false);
    scene.CreateObject("FloorManager").AddComponent<FloorManager>().Setup(settings, &props, &effects);
}

} // namespace

namespace PrototypeScene {

void Build(Engine::Scene& scene, const PrototypeSettings& settings) {
    auto& controls = scene.CreateObject("PrototypeControls").AddComponent<PrototypeControls>();
    switch (settings.Kind) {
    case PrototypeKind::Blocks:
        controls.Setup(&BuildBlockSet(scene, settings.Block), nullptr, 0);
        break;
    case PrototypeKind::Children:
        // The settings count children from 1, the selector from 0.
        controls.Setup(nullptr, &BuildChildSet(scene), settings.Child - 1);
        break;
    case PrototypeKind::Floors:
        BuildFloorSet(scene, settings.Floors);
        break;
    }
    if (settings.PictureAfter)
        scene.CreateObject("PrototypePicture")
            .AddComponent<PrototypePicture>()
            .Setup(*settings.PictureAfter, PictureName(settings.Kind));
}

std::string PictureName(PrototypeKind kind) {
    switch (kind) {
    case PrototypeKind::Blocks:
        return "prototype_blocks.png";
    case PrototypeKind::Children:
        return "prototype_children.png";
    case PrototypeKind::Floors:
        return "prototype_floors.png";
    }
    return "prototype.png";
}

} // namespace PrototypeScene

PrototypeSettings DefaultPrototypeSettings(PrototypeKind kind) {
    PrototypeSettings settings;
    settings.Kind = kind;
    settings.Block.correctPositions = {{0, 0, 0}};
    settings.Block.minWorldBounds = {-4, -1, -3};
    settings.Block.maxWorldBounds = {3, 1, 2};
    // SetColors deals these out in turn, and each piece has two parts, so the slabs take the first
    // colour and the rims the second.
    settings.Block.childColors = {Color(Palette::Info), Color(Palette::Preview)};
    // Floors quicken as the pass goes on; walls and props take a tenth of the length each.
    settings.Floors.floorAnimationCurve.keys = {{0, glm::vec4(0.6f)}, {1, glm::vec4(0.3f)}};
    // For a length of 10 this is 0.6 seconds per wall at game time 0 and 1 second at game time 10.
    settings.Floors.wallAnimationCurve.keys = {{0, glm::vec4(0.06f)}, {1, glm::vec4(0.1f)}};
    settings.Floors.propsAnimationCurve.keys = {{0, glm::vec4(0.08f)}, {1, glm::vec4(0.1f)}};
    return settings;
}

} // namespace Game::Dev
