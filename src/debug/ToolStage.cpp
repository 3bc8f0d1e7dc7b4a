/*
 * Sets up what a development tool photographs: a camera with a sun, a slab of ground, and the
 * looks of a room hung under a parent. Meshes added through AddMesh refer to one material by name
 * only; AddCameraAndSun is what registers that name. Rooms are put together from templates, with
 * the walls lowered after they are made so the inside can be seen.
 */
#include "debug/ToolStage.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "home/content/HouseCatalog.h"
#include "home/content/HouseTemplates.h"
#include "home/rooms/MyHouseHeightSwitcher.h"
#include "ui/Theme.h"

namespace Game::Dev::ToolStage {

using UI::Theme::Color;
namespace Palette = UI::Theme::Palette;

// Lit and casting shadows, as the home's pieces are.
constexpr const char* StageMaterial = "ToolStage";
constexpr float FieldOfView = 40;
constexpr float Pitch = 52;

void AddCameraAndSun(Engine::Scene& scene, glm::vec3 lookAt, float distance) {
    // Materials are looked up by name, so a second scene finds the first one's entry and does not
    // register it again.
    if (!Engine::Materials::Exists(StageMaterial))
        Engine::Materials::Register({.name = StageMaterial});
    Engine::GameObject& output = scene.CreateObject("Main Camera");
    output.SetTag("MainCamera");
    auto& camera = output.AddComponent<Engine::Camera>();
    camera.SetFieldOfView(FieldOfView);
    camera.SetBackgroundColor(Color(Palette::Paper));
    output.Transform().SetEulerAngles({Pitch, 0, 0});
    // Forward() depends on the rotation, so the angles are set first. Stepping back along the view
    // keeps the point in the middle: at distance 10, a pitch of 52 puts the camera about 7.9 above
    // the point and 6.2 away from it along the ground.
    output.Transform().SetPosition(lookAt - output.Transform().Forward() * distance);
    Engine::GameObject& sun = scene.CreateObject("Sun");
    sun.Transform().SetEulerAngles({62, 24, 0});
    sun.AddComponent<Engine::Light>().SetShadowSoftness(0.25f);
}

void AddGround(Engine::Scene& scene, glm::vec2 size, glm::vec3 centre) {
    constexpr float Thickness = 0.06f;
    Engine::GameObject& ground = scene.CreateObject("Ground");
    // Lowered by its own thickness, so with centre.y at 0 the slab fills -0.06 to 0 and things
    // standing at height 0 rest on it.
    ground.Transform().SetPosition(centre + glm::vec3(0, -Thickness, 0));
    AddMesh(ground, Share(Engine::Primitives::RoundedSlab(size, Thickness, 0.4f, 0.03f)), Color(Palette::Plot));
}

namespace {

Engine::GameObject* AddLook(Engine::Transform& parent, std::string_view prefabName, std::string_view propName,
                            int pattern) {
    // The room, the prop and the pattern together name one look, and the template's address is
    // made from that name. Callers must test the result for null.
    const std::string look = HouseContent::LookName(prefabName, propName, pattern);
    return Engine::Templates::Instantiate(HouseContent::PropTemplateAddress(look), &parent).Get();
}

// As the home shows a room with none behind it: the walls facing the camera short, the far ones half height, so the
// floor and the furniture show.
void LowerWalls(const Engine::GameObject& walls) {
    using Height = MyHouseHeightSwitcher::HeightType;
    for (MyHouseHeightSwitcher* piece : walls.GetComponentsInChildren<MyHouseHeightSwitcher>(true)) {
        // A wall piece turned Down or Right becomes Short; one turned Up or Left becomes Medium.
        const bool facing = piece->Direction() == Direction::Down || piece->Direction() == Direction::Right;
        piece->SwitchVisual(facing ? Height::Short : Height::Medium);
    }
}

} // namespace

bool AddRoomLooks(Engine::Transform& parent, std::string_view prefabName, int pattern, bool furniture) {
    const HouseContent::RoomPlan* room = HouseContent::FindRoomPlan(prefabName);
    if (!room)
        return false;
    const Engine::GameObject* walls = AddLook(parent, prefabName, HouseContent::WallsProp, pattern);
    // Walls and floor are both required. The walls are made first, so they are already under the
    // parent if the floor turns out to be lacking.
    if (!walls || !AddLook(parent, prefabName, HouseContent::FloorsProp, pattern))
        return false;
    LowerWalls(*walls);
    if (!furniture)
        return true;
    // Furniture is optional piece by piece: one without a look in this pattern is passed over and
    // the room still counts as made.
    for (const HouseContent::PlacedProp& prop : room->Furniture)
        if (Engine::GameObject* piece = AddLook(parent, prefabName, prop.PropName, pattern)) {
            // The plan is flat, so its y becomes the scene's z: (2, 3) is placed at (2, 0, 3) from
            // the parent.
            piece->Transform().SetLocalPosition({prop.Position.x, 0, prop.Position.y});
            piece->Transform().SetLocalEulerAngles({0, prop.Yaw, 0});
        }
    return true;
}

Engine::SharedMesh Share(Engine::MeshData mesh) { return std::make_shared<const Engine::MeshData>(std::move(mesh)); }

Engine::MeshRenderer& AddMesh(Engine::GameObject& object, Engine::SharedMesh mesh, glm::vec4 color) {
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.SetMesh(std::move(mesh));
    renderer.SetMaterialName(StageMaterial);
    renderer.SetColor(color);
    return renderer;
}

} // namespace Game::Dev::ToolStage
