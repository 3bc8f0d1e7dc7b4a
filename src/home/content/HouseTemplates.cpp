/*
 * Turns the house catalogues into templates. RegisterHouseTemplates registers a builder for each
 * room that has a plan and for each look of its props, and a builder makes objects only when it is
 * run on a root. BuildRoom sets out prop objects that carry their place and pattern rules but no
 * meshes; BuildLook makes the visible pieces, branching into furniture, walls or floors. Both
 * kinds of piece, furniture and building, go through Piece, which stretches a unit mesh to size.
 * Cells are one unit wide and centred on whole coordinates, so a room reaches from -0.5 to Width -
 * 0.5.
 */
#include "home/content/HouseTemplates.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ColliderBox.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "home/assets/MyHousePropLoader.h"
#include "home/assets/MyHouseRoomLoader.h"
#include "home/content/HomeDecor.h"
#include "home/content/PartMeshes.h"
#include "home/rooms/HeightSwitcherController.h"
#include "home/rooms/MyHouseRoom.h"
#include "home/rooms/UpgradedProp.h"
#include "home/rooms/WallController.h"

#include <algorithm>

namespace Game::HouseContent {
namespace {

using Engine::GameObject;
using HeightType = MyHouseHeightSwitcher::HeightType;

// Renderers refer to materials by these names, so a name handed to Piece must also be registered
// in RegisterMaterials.
constexpr const char* FurnitureMaterial = "HouseFurniture";
constexpr const char* WallMaterial = "HouseWall";
constexpr const char* FloorMaterial = "HouseFloor";
// Each room's wall stands inside its own rim, so two rooms side by side make one wall of twice this.
constexpr float WallHalf = MyHouseRoom::WallThickness * 0.5f;
constexpr float PillarSize = 0.07f;
constexpr float FloorHeight = 0.04f;
constexpr float PlankSpacing = 0.25f;
// Taken out of a wall's height rather than added to it, so the top of the cap is exactly the
// height asked for.
constexpr float CapHeight = 0.03f;
constexpr glm::vec4 Ink{0.239f, 0.227f, 0.294f, 1};

GameObject& Child(GameObject& parent, std::string name) {
    return parent.Scene().CreateObject(std::move(name), &parent.Transform());
}

// The size becomes the local scale, which is right only for a mesh of unit size. The position is
// where the mesh's origin goes; for PlainBox that is its middle, so callers add half the height
// themselves.
Engine::MeshRenderer& Piece(GameObject& parent, const Engine::SharedMesh& mesh, const char* material,
                            glm::vec3 position, glm::vec3 size, glm::vec4 colour, std::string name = "Part") {
    GameObject& object = Child(parent, std::move(name));
    object.Transform().SetLocalPosition(position);
    object.Transform().SetLocalScale(size);
    Engine::MeshRenderer& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.SetMaterialName(material);
    renderer.SetColor(colour);
    return renderer;
}

// A slot within the look's colours picks from them and any other, such as -1, falls back to the
// part's own fixed colour. The lower bound is tested before the cast, which would turn a negative
// slot into a huge index.
glm::vec4 ColourOf(const FurniturePart& part, const LookColours& colours) {
    return part.Slot >= 0 && part.Slot < static_cast<int>(colours.size()) ? colours[static_cast<std::size_t>(part.Slot)]
                                                                          : part.Fixed;
}

// A model's y = 0 is the top of the room's floor, so what lies flat (a rug) lies on it, not in it.
void BuildFurnitureLook(GameObject& root, const FurnitureModel& model, const LookColours& colours) {
    const glm::vec3 onFloor{0, FloorHeight, 0};
    for (const FurniturePart& part : model.Parts)
        Piece(root, PartMesh(part.Shape), FurnitureMaterial, PartOrigin(part.Shape, part.Base + onFloor, part.Size),
              part.Size, ColourOf(part, colours));
    // The collider gets the same lift as the parts, or picking would sit below what is seen. A
    // model from (-0.5, 0, -0.5) to (0.5, 1, 0.5) gets centre (0, 0.54, 0) and size (1, 1, 1).
    Engine::BoxCollider& collider = root.AddComponent<Engine::BoxCollider>();
    collider.SetCenter((model.Min + model.Max) * 0.5f + onFloor);
    collider.SetSize(model.Max - model.Min);
    root.SetLayer(Engine::Layers::NameToLayer(PropLayer));
}

// The middle of side d of cell (x, z), pulled inside the rim by half a wall.
glm::vec3 SideMiddle(Coordinate cell, Direction d) {
    const glm::vec3 centre{static_cast<float>(cell.I()), 0, static_cast<float>(cell.J())};
    // The wall box is WallHalf thick, so moving its middle in by half of that puts its outer face
    // exactly on the cell's edge at 0.5.
    const float reach = 0.5f - WallHalf * 0.5f;
    switch (d) {
    case Direction::Up:
        return centre + glm::vec3(0, 0, reach);
    case Direction::Right:
        return centre + glm::vec3(reach, 0, 0);
    case Direction::Down:
        return centre - glm::vec3(0, 0, reach);
    case Direction::Left:
        return centre - glm::vec3(reach, 0, 0);
    }
    // Reached only when d is none of the four sides.
    return centre;
}

// The corner where side d meets the next side counterclockwise: Up the up-left corner, and so on round.
glm::vec3 PillarCorner(Coordinate cell, Direction d) {
    const glm::vec3 centre{static_cast<float>(cell.I()), 0, static_cast<float>(cell.J())};
    // 0.5 - 0.035 = 0.465, so the pillar's outer faces are flush with the cell's edges: side Right
    // of cell (2, 1) gives (2.465, 0, 1.465).
    const float reach = 0.5f - PillarSize * 0.5f;
    switch (d) {
    case Direction::Up:
        return centre + glm::vec3(-reach, 0, reach);
    case Direction::Right:
        return centre + glm::vec3(reach, 0, reach);
    case Direction::Down:
        return centre + glm::vec3(reach, 0, -reach);
    case Direction::Left:
        return centre + glm::vec3(-reach, 0, -reach);
    }
    return centre;
}

// Three visuals, each a wall of its height under an ink cap, the thick line the floor plan draws.
void HeightVisuals(MyHouseHeightSwitcher& switcher, glm::vec3 base, glm::vec2 footprint, float extra,
                   glm::vec4 colour) {
    GameObject& owner = switcher.GameObject();
    auto visual = [&](const char* name, float height) -> GameObject& {
        // A tall wall has a body of 0.9 - 0.03 = 0.87 and a cap centred at 0.885, ending at 0.9. A
        // pillar's extra 0.02 lifts its top to 0.92, just above the walls it joins.
        const float body = height + extra - CapHeight;
        GameObject& shown = Child(owner, name);
        Piece(shown, PlainBox(), WallMaterial, base + glm::vec3(0, body * 0.5f, 0), {footprint.x, body, footprint.y},
              colour, "Wall");
        Piece(shown, PlainBox(), WallMaterial, base + glm::vec3(0, body + CapHeight * 0.5f, 0),
              {footprint.x, CapHeight, footprint.y}, Ink, "Cap");
        return shown;
    };
    GameObject& tall = visual("Tall", TallWall);
    GameObject& medium = visual("Medium", MediumWall);
    GameObject& low = visual("Short", ShortWall);
    switcher.SetVisuals(tall, medium, low);
    // Must follow SetVisuals: a switch works through the stored refs, and without it all three
    // heights would stand inside each other.
    switcher.SwitchVisual(HeightType::Tall);
}

// Builds one switcher object per outer side, then one per rim corner, each tagged with its cell
// and side so the controller can find it later. Walls take colours[0] and pillars colours[1].
void BuildWallsLook(GameObject& root, const RoomShape& room, const LookColours& colours) {
    for (Coordinate cell : room.Cells())
        for (Direction d : DirectionUtils::Directions) {
            if (!room.HasWall(cell, d))
                continue;
            GameObject& wall = Child(root, std::string(HeightSwitcherController::WallName));
            auto& switcher = wall.AddComponent<MyHouseHeightSwitcher>();
            switcher.SetupForEditor(cell.I(), cell.J(), d);
            // Walls on the Up and Down sides run along x and are thin in z; those on Right and
            // Left are the other way round.
            const bool alongX = d == Direction::Up || d == Direction::Down;
            const glm::vec2 footprint = alongX ? glm::vec2(1.0f, WallHalf) : glm::vec2(WallHalf, 1.0f);
            HeightVisuals(switcher, SideMiddle(cell, d), footprint, 0, colours[0]);
        }
    for (Coordinate cell : room.Cells())
        for (Direction d : DirectionUtils::Directions) {
            // A corner gets a pillar when either side meeting there has a wall. In a 3 x 2 room
            // each of the four corner cells gets three pillars and each of the two middle cells
            // two, 16 in all; inner corners get none.
            if (!room.HasWall(cell, d) && !room.HasWall(cell, DirectionUtils::Counterclockwise(d)))
                continue;
            GameObject& pillar = Child(root, std::string(HeightSwitcherController::PillarName));
            auto& switcher = pillar.AddComponent<MyHouseHeightSwitcher>();
            switcher.SetupForEditor(cell.I(), cell.J(), d);
            HeightVisuals(switcher, PillarCorner(cell, d), glm::vec2(PillarSize), 0.02f, colours[1]);
        }
    // Comes last because the controller lists the pieces that exist at the time of the call,
    // telling them apart by the object names given above.
    root.AddComponent<HeightSwitcherController>().AutoSetForEditor();
}

void BuildFloorsLook(GameObject& root, const RoomShape& room, const LookColours& colours) {
    const glm::vec2 size{static_cast<float>(room.Width), static_cast<float>(room.Depth)};
    // Cell centres lie on whole numbers, so a floor 4 wide runs from -0.5 to 3.5 and its middle is
    // at 1.5, not 2.
    const glm::vec3 middle{size.x * 0.5f - 0.5f, 0, size.y * 0.5f - 0.5f};
    Piece(root, PlainBox(), FloorMaterial, middle + glm::vec3(0, FloorHeight * 0.5f, 0), {size.x, FloorHeight, size.y},
          colours[0], "Floor");
    // Planks run front to back, as the board draws them.
    const int planks = static_cast<int>(size.x / PlankSpacing);
    // Draws the seams between planks, leaving out both outer edges: a width of 2 gives 8 planks
    // and 7 seams, from x = -0.25 to 1.25. Each strip spans heights 0.04 to 0.042, resting on the
    // floor's top so that the two do not share a surface.
    for (int k = 1; k < planks; ++k)
        Piece(root, PlainBox(), FloorMaterial,
              {-0.5f + static_cast<float>(k) * PlankSpacing, FloorHeight + 0.001f, middle.z},
              {0.012f, 0.002f, size.y - 0.02f}, colours[1], "Plank");
}

// Patterns are numbered from 1 but the list from 0, so pattern 3 is infos[2]. The model is null
// for walls and floors, which therefore never reach into a wall.
std::vector<UpgradedProp::PatternInfo> PatternInfos(std::string_view propName, const FurnitureModel* model) {
    const std::vector<int> rewards = RewardPatterns(propName, model);
    const bool reachesWall = model && model->ReachesWall;
    std::vector<UpgradedProp::PatternInfo> infos;
    for (int pattern = 1; pattern <= PatternCount(propName, model); ++pattern)
        infos.push_back({.RequestReward = std::ranges::find(rewards, pattern) != rewards.end(),
                         .AllowWallPenetration = reachesWall});
    return infos;
}

void RegisterMaterials() {
    Engine::Materials::Register({.name = FurnitureMaterial});
    Engine::Materials::Register({.name = WallMaterial});
    Engine::Materials::Register({.name = FloorMaterial, .castsShadows = false});
}

} // namespace

// "House2_Room07" becomes "Assets/_Game/MyHouse/Blocks/House2_Room07_Room.prefab".
std::string RoomTemplateAddress(std::string_view prefabName) {
    return std::string(MyHouseRoomLoader::Folder) + std::string(prefabName) + std::string(MyHouseRoom::Suffix) +
           ".prefab";
}

std::string PropTemplateAddress(std::string_view lookName) {
    return std::string(MyHousePropLoader::Folder) + std::string(lookName) + ".prefab";
}

// Props must be direct children named after their PropName, because MyHouseRoom::Setup looks only
// at the root's children and files them by object name. Furniture whose model is not in the
// catalogue is left out of the room.
void BuildRoom(GameObject& root, const RoomPlan& plan) {
    root.AddComponent<MyHouseRoom>();
    root.AddComponent<WallController>();
    for (std::string_view fixed : {WallsProp, FloorsProp})
        Child(root, std::string(fixed))
            .AddComponent<UpgradedProp>()
            .SetTemplate(PatternInfos(fixed, nullptr), false, false, RotateType::Fixed);
    for (const PlacedProp& placed : plan.Furniture) {
        const FurnitureModel* model = FindFurniture(placed.Model);
        if (!model)
            continue;
        GameObject& object = Child(root, placed.PropName);
        // The plan is two-dimensional: its y is the room's z.
        object.Transform().SetLocalPosition({placed.Position.x, 0, placed.Position.y});
        object.Transform().SetLocalEulerAngles({0, placed.Yaw, 0});
        object.AddComponent<UpgradedProp>().SetTemplate(PatternInfos(placed.PropName, model), true, model->Movable,
                                                        model->Rotate);
    }
}

// A look without a model must carry a room, since both other branches dereference it. Any such
// look not named as the walls is built as a floor.
void BuildLook(GameObject& root, const PropLook& look) {
    if (look.Model)
        BuildFurnitureLook(root, *look.Model, look.Colours);
    else if (look.PropName == WallsProp)
        BuildWallsLook(root, *look.Room, look.Colours);
    else
        BuildFloorsLook(root, *look.Room, look.Colours);
}

// Materials are registered before the templates whose pieces name them. A room shape without a
// plan gets neither a room template nor looks.
void RegisterHouseTemplates() {
    RegisterMaterials();
    RegisterHomeDecor();
    for (const RoomShape& shape : RoomShapes()) {
        const RoomPlan* plan = FindRoomPlan(shape.PrefabName);
        if (!plan)
            continue;
        // Captures the pointer, not a copy, so the plan must stay where it is for as long as the
        // template can be built.
        Engine::Templates::Register(RoomTemplateAddress(shape.PrefabName),
                                    [plan](GameObject& root) { BuildRoom(root, *plan); });
        std::vector<std::pair<std::string, const FurnitureModel*>> props = {{std::string(WallsProp), nullptr},
                                                                            {std::string(FloorsProp), nullptr}};
        for (const PlacedProp& placed : plan->Furniture)
            props.emplace_back(placed.PropName, FindFurniture(placed.Model));
        // Pattern 0 is the look before any purchase and exists only for some props. With three
        // patterns, a prop that has a default look registers 0 to 3, another just 1 to 3.
        for (const auto& [propName, model] : props)
            for (int pattern = HasDefaultLook(propName) ? 0 : 1; pattern <= PatternCount(propName, model); ++pattern) {
                const std::string name = LookName(shape.PrefabName, propName, pattern);
                // The name is captured by value because the builder outlives this loop. The look
                // is searched for only when the template is built, and if none is found the root
                // stays empty.
                Engine::Templates::Register(PropTemplateAddress(name), [name](GameObject& root) {
                    if (const std::optional<PropLook> look = FindLook(name))
                        BuildLook(root, *look);
                });
            }
    }
}

} // namespace Game::HouseContent
