// Renders a small furnished room to render-sample-WxH.png in the working folder, to be looked at beside the
// game's reference pictures, and checks what can be checked by numbers: lit faces differ from shaded ones and
// the lifted block casts a shadow.
#include "GlFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

// Splits a colour written as 0xRRGGBB into bytes and scales them to 0..1, with alpha fixed at 1.
// For 0xA8D88A the red byte is 0xA8 = 168, and 168 / 255 gives about 0.66.
glm::vec4 Hex(unsigned rgb) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, 1};
}

class SampleScene : public GlTest {
protected:
    void SetUp() override {
        // Part passes these names to SetMaterialName, so a new material in Build has to be added
        // here too. When SetUpWith returns false, Build is skipped: the scene stays empty and
        // lifted stays null.
        if (!SetUpWith({{.name = "Ground"},
                        {.name = "Floor"},
                        {.name = "Wall"},
                        {.name = "Fabric"},
                        {.name = "Glow", .emission = {0.35f, 0.3f, 0.15f}}}))
            return;
        Build();
    }

    MeshRenderer& Part(Transform* parent, const SharedMesh& mesh, const char* material, glm::vec4 color,
                       glm::vec3 position, glm::vec3 euler = glm::vec3(0)) {
        GameObject& object = scene.CreateObject("part", parent);
        object.Transform().SetLocalPosition(position);
        object.Transform().SetLocalEulerAngles(euler);
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetMesh(mesh);
        renderer.SetMaterialName(material);
        renderer.SetColor(color);
        return renderer;
    }

    // Parts that are to be drawn together must hold the same pointer; calling this twice on equal
    // data makes two separate meshes.
    static SharedMesh Share(MeshData mesh) { return std::make_shared<MeshData>(std::move(mesh)); }

    void Build() {
        GameObject& cameraObject = scene.CreateObject("camera");
        Camera& camera = cameraObject.AddComponent<Camera>();
        camera.SetFieldOfView(40);
        camera.SetBackgroundColor(Hex(0xA8D88A));
        // Pitched down by 55 degrees, the view axis runs forward 13.5 / tan 55 = 9.45 while it
        // drops 13.5, so it meets the ground at z = -0.05, almost the room's centre. Change
        // height, distance and angle together.
        cameraObject.Transform().SetPosition({0, 13.5f, -9.5f});
        cameraObject.Transform().SetEulerAngles({55, 0, 0});

        GameObject& sun = scene.CreateObject("sun");
        sun.Transform().SetEulerAngles({58, 35, 0});
        sun.AddComponent<Light>();

        Transform* root = &scene.CreateObject("room").Transform();
        Part(root, Share(Primitives::Plane({40, 40})), "Ground", Hex(0xA8D88A), {0, 0, 0});
        // The slab's top lies at y = 0.2. Sofa, table and bed are placed at that height and the
        // shadow test has the same 0.2 written into it, so a thicker floor changes those too.
        Part(root, Share(Primitives::RoundedSlab({7, 6}, 0.2f, 0.15f, 0.05f)), "Floor", Hex(0xFFE3B3), {0, 0, 0});
        // Planks: thin darker strips laid on the floor.
        const SharedMesh plank = Share(Primitives::BeveledBox({6.8f, 0.02f, 0.04f}, 0.01f, 1));
        // Eleven strips run from z = -2.5 to 2.5. Centred at 0.205 and 0.02 thick, a strip spans
        // 0.195 to 0.215, so it is sunk a little and has no face level with the floor's top.
        for (int i = 0; i < 11; ++i)
            Part(root, plank, "Floor", Hex(0xF2D29F), {0, 0.205f, -2.5f + 0.5f * i});

        const SharedMesh wallLong = Share(Primitives::BeveledBox({7.2f, 1.2f, 0.24f}, 0.06f));
        const SharedMesh wallShort = Share(Primitives::BeveledBox({0.24f, 1.2f, 6.2f}, 0.06f));
        Part(root, wallLong, "Wall", Hex(0x3D3A4B), {0, 0.8f, 3.0f});
        Part(root, wallShort, "Wall", Hex(0x3D3A4B), {-3.5f, 0.8f, 0});
        Part(root, wallShort, "Wall", Hex(0xF7F0E3), {3.5f, 0.8f, 0});

        // A sofa of several shaped parts.
        Transform* sofa = &scene.CreateObject("sofa", root).Transform();
        sofa->SetLocalPosition({-1.2f, 0.2f, 2.1f});
        const glm::vec4 coral = Hex(0xF0685A), coralLight = Hex(0xF68C80);
        Part(sofa, Share(Primitives::BeveledBox({2.4f, 0.45f, 0.9f}, 0.12f)), "Fabric", coral, {0, 0.3f, 0});
        Part(sofa, Share(Primitives::BeveledBox({2.4f, 0.7f, 0.3f}, 0.12f)), "Fabric", coral, {0, 0.6f, 0.35f});
        const SharedMesh arm = Share(Primitives::BeveledBox({0.3f, 0.6f, 0.9f}, 0.12f));
        Part(sofa, arm, "Fabric", coral, {-1.25f, 0.45f, 0});
        Part(sofa, arm, "Fabric", coral, {1.25f, 0.45f, 0});
        const SharedMesh cushion = Share(Primitives::BeveledBox({1.05f, 0.18f, 0.7f}, 0.08f));
        Part(sofa, cushion, "Fabric", coralLight, {-0.55f, 0.6f, -0.05f});
        Part(sofa, cushion, "Fabric", coralLight, {0.55f, 0.6f, -0.05f});

        // A round table and a lamp.
        Transform* table = &scene.CreateObject("table", root).Transform();
        table->SetLocalPosition({1.2f, 0.2f, 0.2f});
        // The heights build on one another, taking a cylinder to stand on its position: the leg is
        // 0.6 tall, the top goes from 0.6 to 0.7, and the lamp of radius 0.2 centred at 0.9 just
        // touches it.
        Part(table, Share(Primitives::Cylinder(0.8f, 0.1f, 0.04f, 48)), "Floor", Hex(0xB7835A), {0, 0.6f, 0});
        Part(table, Share(Primitives::Cylinder(0.08f, 0.6f, 0.02f, 16)), "Floor", Hex(0x8C5E3C), {0, 0, 0});
        Part(table, Share(Primitives::Cylinder(0.4f, 0.05f, 0.02f, 32)), "Floor", Hex(0x8C5E3C), {0, 0, 0});
        Part(table, Share(Primitives::Sphere(0.2f)), "Glow", Hex(0xFFC23D), {0.3f, 0.9f, 0.1f});

        // A lifted block that throws a shadow on the floor, and a bed.
        lifted = &Part(root, Share(Primitives::BeveledBox({1.2f, 0.3f, 1.2f}, 0.1f)), "Fabric", Hex(0x56A8E8),
                       {-1.6f, 1.6f, -0.9f});
        Transform* bed = &scene.CreateObject("bed", root).Transform();
        bed->SetLocalPosition({2.0f, 0.2f, -1.6f});
        Part(bed, Share(Primitives::BeveledBox({1.6f, 0.35f, 2.2f}, 0.08f)), "Fabric", Hex(0x9B7BDB), {0, 0.2f, 0});
        Part(bed, Share(Primitives::BeveledBox({1.5f, 0.15f, 0.5f}, 0.07f)), "Fabric", Hex(0xFFFBF3), {0, 0.45f, 0.7f});

        // Trees outside.
        const SharedMesh trunk = Share(Primitives::Cylinder(0.15f, 1.0f, 0.03f, 16));
        const SharedMesh crown = Share(Primitives::Sphere(0.9f, 12, 24));
        for (glm::vec3 at : {glm::vec3(-2.6f, 0, 4.6f), glm::vec3(0.6f, 0, 5.4f), glm::vec3(3.0f, 0, 4.4f)}) {
            Part(root, trunk, "Floor", Hex(0x8C5E3C), at);
            Part(root, crown, "Ground", Hex(0x4CB782), at + glm::vec3(0, 1.5f, 0));
        }
        const SharedMesh cone = Share(Primitives::Cone(0.6f, 0, 1.6f, 24));
        Part(root, cone, "Ground", Hex(0x3F9E6C), {-2.2f, 0, -4.2f});

        ParticleSystem& confetti = scene.CreateObject("confetti").AddComponent<ParticleSystem>();
        confetti.GameObject().Transform().SetPosition({0, 3, 0});
        confetti.GameObject().Transform().SetEulerAngles({-90, 0, 0});
        confetti.Settings().look = ParticleLook::Square;
        confetti.Settings().aspect = 0.4f;
        confetti.Settings().startSize = {0.12f, 0.18f};
        confetti.Settings().startColorA = Hex(0xFFC23D);
        confetti.Settings().startColorB = Hex(0x9B7BDB);
        confetti.Settings().startRotation = {0, 360};
        // The settings come before Emit, which makes the particles. Simulate then moves them on by
        // hand, because the tests draw frames without updating the scene.
        confetti.Emit(40);
        confetti.Simulate(0.15f);
    }

    // Draws one whole frame and reads it back after EndFrame, when the picture is finished. A
    // caller that wants just the file can drop the result and call Capture next.
    std::vector<std::uint8_t> Render(glm::ivec2 size) {
        renderer->BeginFrame(size);
        renderer->RenderCameras();
        renderer->EndFrame();
        return renderer->ReadPixels();
    }

    Scene scene{"sample"};
    // Set by Build for the shadow test. The scene owns the component, so this must not be deleted
    // or used after the scene is cleared.
    MeshRenderer* lifted = nullptr;
};

TEST_F(SampleScene, RendersAtPhoneSizes) {
    for (glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)}) {
        Render(size);
        // Build makes 36 parts from 19 meshes. Drawn once for the picture and once for the shadow
        // map, the meshes come to 38 draws, whereas one draw per part would need 72 and break the
        // limit.
        EXPECT_LE(renderer->DrawCount(), 40) << "shared meshes are batched";
        EXPECT_TRUE(renderer->Capture(fmt::format("render-sample-{}x{}.png", size.x, size.y)));
    }
}

TEST_F(SampleScene, ALiftedBlockShadowsTheFloorBelowIt) {
    const glm::ivec2 size{540, 960};
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    // The projected points index the pixels of the frame rendered below, so this size has to equal
    // the size of that frame.
    Camera::SetScreenSize(size);
    // The floor point that lies under the block along the light.
    const glm::vec3 blockCentre = lifted->GameObject().Transform().Position();
    const glm::vec3 toLight = -Light::Sun()->Direction();
    // Follows the light from the block's centre down to the floor top at 0.2. The drop is 1.6 -
    // 0.2 = 1.4 and toLight.y is about 0.85, so the factor is about 1.65 and the point lands near
    // (-1.10, 0.2, -0.18). The sun must shine downwards, or toLight.y is not above zero.
    const glm::vec3 shaded = blockCentre - toLight * ((blockCentre.y - 0.2f) / toLight.y);
    // The block reaches 0.6 from its centre, so 1.6 towards -z, against the way the shadow falls,
    // is clear of the shadow and still on the floor.
    const glm::vec3 open = shaded + glm::vec3(0, 0, -1.6f);
    auto brightness = [&](const std::vector<std::uint8_t>& pixels, glm::vec3 world) {
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        // Screen y and the row that Pixel takes run in opposite directions, so y = 0 becomes row
        // 959. The point must lie inside the frame.
        const glm::ivec4 p = Pixel(pixels, static_cast<int>(screen.x), size.y - 1 - static_cast<int>(screen.y));
        return p.r + p.g + p.b;
    };
    const std::vector<std::uint8_t> pixels = Render(size);
    EXPECT_LT(brightness(pixels, shaded), brightness(pixels, open) * 0.9f);
}

} // namespace
} // namespace Engine

namespace Engine {
namespace {

// The board, straight from above: a plot of cells, one room placed and one lifted over it.
class SampleBoard : public GlTest {
protected:
    void SetUp() override {
        if (!SetUpWith({{.name = "GridBase"}, {.name = "Floor"}, {.name = "BlockEdge"}}))
            return;
        GameObject& cameraObject = scene.CreateObject("camera");
        Camera& camera = cameraObject.AddComponent<Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(6);
        camera.SetBackgroundColor(Hex(0xF7F0E3));
        cameraObject.Transform().SetPosition({0, 20, 0});
        // Looking straight down puts world +z upwards in the picture. Without perspective the
        // lifted room hides just what is below it and leaves the strip beside it in view.
        cameraObject.Transform().SetEulerAngles({90, 0, 0});
        GameObject& sun = scene.CreateObject("sun");
        sun.Transform().SetEulerAngles({70, 20, 0});
        Light& light = sun.AddComponent<Light>();
        light.SetShadowSoftness(0.2f);

        const SharedMesh cell =
            std::make_shared<MeshData>(Primitives::RoundedSlab({0.96f, 0.96f}, 0.05f, 0.06f, 0.02f));
        for (int x = -2; x <= 2; ++x)
            for (int z = -3; z <= 3; ++z)
                Add(nullptr, cell, "GridBase", Hex(0xDCD2C0), {x, 0, z});
        // Centres are chosen so that edges fall between cells: 2 x 3 at (-1.5, 1) spans x
        // -2.5..-0.5 and z -0.5..2.5. An even size needs a centre at a half, an odd size one at a
        // whole number.
        Room({-1.5f, 0.05f, 1}, {2, 3}, 0, Hex(0xFFE3B3));
        Room({1, 0.05f, -1.5f}, {3, 2}, 1.2f, Hex(0xFFE3B3));
    }

    void Add(Transform* parent, const SharedMesh& mesh, const char* material, glm::vec4 color, glm::vec3 at) {
        GameObject& object = scene.CreateObject("part", parent);
        object.Transform().SetLocalPosition(at);
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetMesh(mesh);
        renderer.SetMaterialName(material);
        renderer.SetColor(color);
    }

    // A room of w x d cells: a floor with faint planks inside a thick ink wall, raised by lift.
    void Room(glm::vec3 at, glm::vec2 size, float lift, glm::vec4 floor) {
        Transform* room = &scene.CreateObject("room").Transform();
        room->SetPosition(at + glm::vec3(0, lift, 0));
        Add(room, std::make_shared<MeshData>(Primitives::RoundedSlab(size, 0.06f, 0.05f, 0.01f)), "Floor", floor, {});
        const SharedMesh plank = std::make_shared<MeshData>(Primitives::BeveledBox({size.x - 0.2f, 0.01f, 0.015f}, 0));
        // Starts 0.25 inside one edge and stops short of the other, so that no strip lands on the
        // wall: a depth of 2 gives 7 strips from -0.75 to 0.75, a depth of 3 gives 11.
        for (float z = -size.y / 2 + 0.25f; z < size.y / 2 - 0.1f; z += 0.25f)
            Add(room, plank, "Floor", Hex(0xF3D3A0), {0, 0.065f, z});
        MeshData wall;
        const float t = 0.12f;
        // The extra t carries a side half a thickness past the corner at both ends, which fills
        // the notch there. Merging the four sides into one mesh lets the wall be drawn as one
        // part.
        wall.Append(Primitives::BeveledBox({size.x + t, 0.14f, t}, 0.03f),
                    glm::translate(glm::mat4(1), {0, 0.07f, size.y / 2}));
        wall.Append(Primitives::BeveledBox({size.x + t, 0.14f, t}, 0.03f),
                    glm::translate(glm::mat4(1), {0, 0.07f, -size.y / 2}));
        wall.Append(Primitives::BeveledBox({t, 0.14f, size.y + t}, 0.03f),
                    glm::translate(glm::mat4(1), {size.x / 2, 0.07f, 0}));
        wall.Append(Primitives::BeveledBox({t, 0.14f, size.y + t}, 0.03f),
                    glm::translate(glm::mat4(1), {-size.x / 2, 0.07f, 0}));
        Add(room, std::make_shared<MeshData>(std::move(wall)), "BlockEdge", Hex(0x3D3A4B), {});
    }

    Scene scene{"board"};
};

TEST_F(SampleBoard, RendersFromAbove) {
    for (glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)}) {
        renderer->BeginFrame(size);
        renderer->RenderCameras();
        renderer->EndFrame();
        // The cells take 1 draw and the rooms 3 + 3, as their meshes are made per room; these 7,
        // doubled by the shadow map, make 14.
        EXPECT_LE(renderer->DrawCount(), 16)
            << "35 cells in one draw, three meshes per room, each also into the shadow map";
        EXPECT_TRUE(renderer->Capture(fmt::format("render-board-{}x{}.png", size.x, size.y)));
    }
}

TEST_F(SampleBoard, TheLiftedRoomShadowsTheCellsBesideIt) {
    const glm::ivec2 size{540, 960};
    renderer->BeginFrame(size);
    renderer->RenderCameras();
    renderer->EndFrame();
    const std::vector<std::uint8_t> pixels = renderer->ReadPixels();
    auto brightness = [&](glm::vec3 world) {
        const glm::vec3 screen = Camera::Main()->WorldToScreenPoint(world);
        const glm::ivec4 p = Pixel(pixels, static_cast<int>(screen.x), size.y - 1 - static_cast<int>(screen.y));
        return p.r + p.g + p.b;
    };
    // The light falls towards +z, so the room held up over z -2.5..-0.5 shades the cell just past its edge.
    EXPECT_LT(brightness({1, 0.05f, -0.3f}), brightness({1, 0.05f, 2}) * 0.9f);
}

} // namespace
} // namespace Engine
