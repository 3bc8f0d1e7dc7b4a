/*
 * Builds one grid cell out of a flat tile and four line objects, and lets each line be switched by
 * direction. The meshes are made once and shared by the cells. Sides, _lines and the numeric
 * values of Direction must keep the same order, since one index serves all three.
 */
#include "debug/capture/BlockScreenshotBlockCell.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/Theme.h"

namespace Game::Dev {
namespace {

constexpr float LineWidth = 0.08f;
constexpr float LineHeight = 0.06f;
constexpr float TileInset = 0.02f;

// Built on the first call. The line runs along x and is 1.08 long, reaching 0.04 past the side at
// both ends.
const Engine::SharedMesh& LineMesh() {
    // Longer than the side by its width, so two lines meet in a full corner.
    static const Engine::SharedMesh mesh = std::make_shared<Engine::MeshData>(
        Engine::Primitives::BeveledBox({1 + LineWidth, LineHeight, LineWidth}, LineWidth * 0.3f));
    return mesh;
}

// The tile is 0.98 wide, which leaves a gap of 0.02 between the tiles of neighbouring cells.
const Engine::SharedMesh& TileMesh() {
    static const Engine::SharedMesh mesh =
        std::make_shared<Engine::MeshData>(Engine::Primitives::Plane({1 - TileInset, 1 - TileInset}));
    return mesh;
}

Engine::MeshRenderer& AddMesh(Engine::GameObject& object, const Engine::SharedMesh& mesh, const char* hex) {
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.SetColor(UI::Theme::Color(hex));
    return renderer;
}

// Where the line of a side lies and how it turns, from the cell's centre.
struct Side {
    glm::vec3 offset;
    float yaw;
};
// Up and Down lie along x as the mesh does; Right and Left need the quarter turn. Reordering the
// rows would make SetLine switch the wrong side.
constexpr std::array<Side, 4> Sides = {{
    {{0, 0, 0.5f}, 0},   // Up
    {{0.5f, 0, 0}, 90},  // Right
    {{0, 0, -0.5f}, 0},  // Down
    {{-0.5f, 0, 0}, 90}, // Left
}};

} // namespace

BlockScreenshotBlockCell& BlockScreenshotBlockCell::Create(Engine::Scene& scene) {
    using UI::Theme::Palette::Floor;
    using UI::Theme::Palette::Ink;
    Engine::GameObject& object = scene.CreateObject("BlockScreenshotBlockCell");
    AddMesh(object, TileMesh(), Floor).SetCastShadows(false);
    auto& cell = object.AddComponent<BlockScreenshotBlockCell>();
    for (std::size_t side = 0; side < Sides.size(); ++side) {
        // Made as a child with a local position, so the line follows when the caller moves the
        // cell to its coordinate.
        Engine::GameObject& line = scene.CreateObject("Line", &object.Transform());
        line.Transform().SetLocalPosition(Sides[side].offset + glm::vec3(0, LineHeight / 2, 0));
        line.Transform().SetLocalEulerAngles({0, Sides[side].yaw, 0});
        AddMesh(line, LineMesh(), Ink);
        cell._lines[side] = &line;
    }
    return cell;
}

void BlockScreenshotBlockCell::SetLine(Direction dir, bool bOn) {
    // A negative direction turns into a very large index here, so the single comparison below
    // rejects values on both ends.
    const auto side = static_cast<std::size_t>(dir);
    if (side < _lines.size())
        _lines[side]->SetActive(bOn);
}

} // namespace Game::Dev
