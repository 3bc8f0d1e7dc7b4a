#include "home/blocks/MyHouseBlockTemplates.h"

#include "board/BlockCellPart.h"
#include "board/ParameterManager.h"
#include "board/PrefabMap.h"
#include "board/gimmicks/BlockName.h"
#include "board/templates/BoardMeshes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ColliderBox.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "home/blocks/MyHouseBlock.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Game::MyHouseBlockTemplates {
namespace {

using Engine::GameObject;
namespace M = BoardMeshes;

constexpr glm::vec4 Ink{0.239f, 0.227f, 0.294f, 1};
constexpr glm::vec4 Seam{0.78f, 0.74f, 0.68f, 1}; // the faint line between two cells of one room
constexpr float SeamThickness = 0.25f;            // of a wall's

Engine::MeshRenderer& Draw(GameObject& object, const Engine::SharedMesh& mesh, const char* material, glm::vec4 color) {
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.SetMaterialName(material);
    renderer.SetColor(color);
    return renderer;
}

GameObject& Child(GameObject& parent, const std::string& name) {
    return parent.Scene().CreateObject(name, &parent.Transform());
}

// The wall line thinned towards the cell's edge, where the wall's outer face lies: the seam as a mesh of its own, so
// it draws from the side's object beside the line instead of from one more object.
const Engine::SharedMesh& SeamWall() {
    static const Engine::SharedMesh mesh = [] {
        Engine::MeshData seam;
        const glm::mat4 thinned =
            glm::scale(glm::translate(glm::mat4(1), {0, 0, 0.5f * (1 - SeamThickness)}), {1, 0.5f, SeamThickness});
        seam.Append(*M::Wall(), thinned);
        return std::make_shared<const Engine::MeshData>(std::move(seam));
    }();
    return mesh;
}

// A side drawn for the Up side and turned to its own: the wall line or the thin seam. A house has thousands of these
// sides, so both drawings are renderers of the one side object.
MyHouseBlockCellPart& SidePart(GameObject& cell, Direction dir) {
    GameObject& side = Child(cell, "Side_" + std::string(DirectionUtils::Name(dir)));
    side.Transform().SetLocalEulerAngles({0, 90.0f * static_cast<float>(dir), 0});
    Engine::MeshRenderer& line = Draw(side, M::Wall(), "BlockEdge", Ink);
    Engine::MeshRenderer& separator = Draw(side, SeamWall(), "BlockEdge", Seam);
    auto& part = side.AddComponent<MyHouseBlockCellPart>();
    part.SetPieces(line, separator);
    return part;
}

void BuildCell(GameObject& root, const HouseContent::RoomShape& shape, Coordinate at) {
    const glm::vec4 floor = ParameterManager::Colors().BlockColor;
    GameObject& object = Child(root, "Cell");
    object.Transform().SetLocalPosition({static_cast<float>(at.I()), 0, static_cast<float>(at.J())});
    auto& cell = object.AddComponent<MyHouseBlockCell>();
    cell.SetLocalCoordinate(at);
    GameObject& plan = Child(object, "FloorPlan");
    // What the pointer presses to drag the room; it lives with the floor-plan look, so that rooms in the home view
    // (standing behind a level's board, too) take no presses.
    plan.SetLayer(Engine::Layers::NameToLayer("Block"));
    plan.AddComponent<Engine::BoxCollider>().SetSize({1, 0.1f, 1});
    Draw(plan, M::CellFloor(), "Floor", floor);
    Draw(plan, M::CellPlanks(), "Planks", BlockCellPart::PlankColor(floor));
    cell.SetFloorPlan(plan);
    for (Direction dir : DirectionUtils::Directions) {
        const bool wall = shape.HasWall(at, dir);
        cell.SetPart(dir, SidePart(plan, dir));
        cell.SetWallForEditor(dir, wall);
        cell.SetupPartForEditor(dir, wall);
    }
    plan.SetActive(false);
}

void BuildBlock(GameObject& root, const HouseContent::RoomShape& shape) {
    auto& block = root.AddComponent<MyHouseBlock>();
    for (Coordinate at : shape.Cells())
        BuildCell(root, shape, at);
    const glm::vec3 middle{static_cast<float>(shape.Width - 1) * 0.5f, 0.05f,
                           static_cast<float>(shape.Depth - 1) * 0.5f};
    // Where the board registers its name label, which a scene's own addresses do not move.
    static const std::string nameLabel = PrefabMap::Addresses{}.BlockNamePrefab;
    Engine::Ref<GameObject> label = Engine::Templates::Instantiate(nameLabel, &root.Transform());
    if (!label)
        return;
    label->Transform().SetLocalPosition(middle);
    auto* name = label->GetComponent<BlockName>();
    if (!name)
        return;
    name->SetSize(static_cast<float>(shape.Width), static_cast<float>(shape.Depth));
    auto& houseName = label->AddComponent<MyHouseBlockName>();
    houseName.SetLabel(*name);
    block.SetBlockNameLabel(houseName);
    label->SetActive(false);
}

} // namespace

std::string Address(const std::string& prefabName) { return Folder + prefabName + ".prefab"; }

void Register(const HouseContent::RoomShape& shape) {
    Engine::Templates::Register(Address(shape.PrefabName), [shape](GameObject& root) { BuildBlock(root, shape); });
}

void Register() {
    for (const HouseContent::RoomShape& shape : HouseContent::RoomShapes())
        Register(shape);
}

} // namespace Game::MyHouseBlockTemplates
