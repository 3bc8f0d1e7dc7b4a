#include "board/templates/Scenery.h"

#include "board/BoardView.h"
#include "board/Signboard.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/ColliderBox.h"
#include "engine/scene/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <memory>

namespace Game::Scenery {
namespace {

using Engine::GameObject;
using Engine::MeshData;
namespace P = Engine::Primitives;

constexpr glm::vec4 Paper{0.969f, 0.941f, 0.890f, 1};
constexpr glm::vec4 PaperDot{0.898f, 0.867f, 0.812f, 1};
constexpr glm::vec4 Plot{0.863f, 0.824f, 0.753f, 1};
constexpr glm::vec4 Lawn{0.659f, 0.839f, 0.533f, 1};
constexpr glm::vec4 LawnDark{0.561f, 0.773f, 0.459f, 1};
constexpr glm::vec4 Stone{0.953f, 0.925f, 0.867f, 1};
constexpr glm::vec4 Fence{0.976f, 0.969f, 0.949f, 1};
constexpr glm::vec4 Bark{0.549f, 0.412f, 0.306f, 1};
constexpr glm::vec4 Leaves{0.376f, 0.702f, 0.431f, 1};
constexpr glm::vec4 LeavesLight{0.459f, 0.776f, 0.498f, 1};
constexpr glm::vec4 Wood{0.851f, 0.659f, 0.443f, 1};
constexpr glm::vec4 Ink{0.239f, 0.227f, 0.294f, 1};

// The lot the house stands on, and the garden around it.
constexpr glm::vec2 LotHalf{5.0f, 4.5f};
constexpr float FenceMargin = 0.8f;
constexpr float GateHalf = 0.8f;

glm::mat4 At(glm::vec3 p, float yaw = 0) {
    return glm::rotate(glm::translate(glm::mat4(1), p), glm::radians(yaw), glm::vec3(0, 1, 0));
}

// Merged meshes grow by doubling; a built one keeps only what it holds.
Engine::SharedMesh Fitted(MeshData mesh) {
    mesh.positions.shrink_to_fit();
    mesh.normals.shrink_to_fit();
    mesh.uvs.shrink_to_fit();
    mesh.indices.shrink_to_fit();
    return std::make_shared<const MeshData>(std::move(mesh));
}

void Show(GameObject& parent, const char* name, Engine::SharedMesh mesh, const char* material, glm::vec4 color) {
    GameObject& object = parent.Scene().CreateObject(name, &parent.Transform());
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.SetMesh(std::move(mesh));
    renderer.SetMaterialName(material);
    renderer.SetColor(color);
}

void Show(GameObject& parent, const char* name, MeshData mesh, const char* material, glm::vec4 color) {
    Show(parent, name, Fitted(std::move(mesh)), material, color);
}

// Paper under the board, a faint dot every half unit, a little below everything the board draws. The game's look
// and the floor plan's lay the same sheet, made for whichever is shown first.
class PaperSheet {
public:
    void Lay(GameObject& root) {
        if (!_paper)
            Make();
        Show(root, "Paper", _paper, "SceneryFlat", Paper);
        Show(root, "Dots", _dots, "SceneryFlat", PaperDot);
    }

private:
    void Make() {
        const glm::vec2 size{Game::BoardView::Width + 2, Game::BoardView::Height + 2};
        _paper = Fitted(P::Plane(size));
        MeshData dots;
        // Seen from above only, and a few pixels wide: a flat disc, not a cylinder seven times its triangles.
        const MeshData dot = P::Disc(0.025f, 8);
        for (float x = -size.x / 2; x <= size.x / 2; x += 0.5f)
            for (float z = -size.y / 2; z <= size.y / 2; z += 0.5f)
                dots.Append(dot, At({x, 0.003f, z}));
        _dots = Fitted(std::move(dots));
    }

    Engine::SharedMesh _paper;
    Engine::SharedMesh _dots;
};

void BuildGarden(GameObject& root) {
    Show(root, "Lawn", P::Plane({60, 60}), "Scenery", Lawn);
    Show(root, "Lot", P::RoundedSlab(LotHalf * 2.0f + 0.4f, 0.02f, 0.2f, 0), "Scenery", LawnDark);

    // Stepping stones from the gate down the front of the garden.
    MeshData stones;
    for (int k = 0; k < 5; ++k)
        stones.Append(P::RoundedSlab({1.2f, 0.55f}, 0.05f, 0.12f, 0.02f),
                      At({0, 0, -LotHalf.y - FenceMargin - 0.6f - 0.9f * static_cast<float>(k)}));
    Show(root, "Path", std::move(stones), "Scenery", Stone);

    // A picket fence around the lot, open at the gate.
    MeshData fence;
    const glm::vec2 half = LotHalf + FenceMargin;
    // A few pixels wide from the home camera: a chamfer reads as the rounding at half the vertices.
    const MeshData picket = P::BeveledBox({0.14f, 0.6f, 0.06f}, 0.03f, 1);
    auto run = [&](glm::vec2 a, glm::vec2 b) {
        const glm::vec2 d = b - a;
        const float length = glm::length(d);
        const float yaw = glm::degrees(std::atan2(d.x, d.y)) - 90.0f;
        const int count = static_cast<int>(length / 0.3f);
        for (int k = 0; k <= count; ++k) {
            const glm::vec2 p = glm::mix(a, b, static_cast<float>(k) / static_cast<float>(std::max(count, 1)));
            fence.Append(picket, At({p.x, 0.3f, p.y}, yaw));
        }
        const glm::vec2 mid = (a + b) * 0.5f;
        fence.Append(P::BeveledBox({length, 0.07f, 0.04f}, 0.015f, 1), At({mid.x, 0.42f, mid.y}, yaw));
    };
    run({-half.x, half.y}, {half.x, half.y});
    run({-half.x, -half.y}, {-half.x, half.y});
    run({half.x, -half.y}, {half.x, half.y});
    run({-half.x, -half.y}, {-GateHalf, -half.y});
    run({GateHalf, -half.y}, {half.x, -half.y});
    Show(root, "Fence", std::move(fence), "Scenery", Fence);

    // Trees behind and beside the lot, bushes along the front.
    MeshData trunks;
    MeshData crowns;
    const struct {
        glm::vec2 at;
        float height;
        float crown;
    } trees[] = {{{-5.5f, 7.2f}, 1.4f, 1.3f},  {{-1.8f, 7.8f}, 1.7f, 1.5f}, {{2.6f, 7.0f}, 1.3f, 1.2f},
                 {{6.2f, 7.6f}, 1.6f, 1.4f},   {{-8.0f, 2.0f}, 1.5f, 1.3f}, {{8.2f, 1.0f}, 1.4f, 1.2f},
                 {{-8.4f, -4.0f}, 1.2f, 1.1f}, {{8.0f, -5.2f}, 1.3f, 1.2f}};
    for (const auto& tree : trees) {
        trunks.Append(P::Cylinder(0.16f, tree.height, 0.03f, 10), At({tree.at.x, 0, tree.at.y}));
        crowns.Append(P::Sphere(tree.crown, 6, 10), At({tree.at.x, tree.height + tree.crown * 0.55f, tree.at.y}));
        crowns.Append(P::Sphere(tree.crown * 0.7f, 6, 10),
                      At({tree.at.x + tree.crown * 0.45f, tree.height + tree.crown * 1.1f, tree.at.y - 0.2f}));
    }
    Show(root, "Trunks", std::move(trunks), "Scenery", Bark);
    Show(root, "Crowns", std::move(crowns), "Scenery", Leaves);
    MeshData bushes;
    for (float x : {-4.2f, -3.4f, -2.6f, 2.6f, 3.5f, 4.3f})
        bushes.Append(P::Sphere(0.38f, 5, 9), At({x, 0.2f, -half.y - 0.7f}));
    Show(root, "Bushes", std::move(bushes), "Scenery", LeavesLight);
}

// A wooden signboard on a post, turned to face the path, with an ink padlock for the house it stands for.
GameObject& BuildSignboard(GameObject& parent, int number, glm::vec3 at) {
    GameObject& board = parent.Scene().CreateObject("Signboard" + std::to_string(number), &parent.Transform());
    board.Transform().SetPosition(at);
    board.AddComponent<Signboard>();
    MeshData wood = P::Cylinder(0.07f, 1.0f, 0.02f, 8);
    wood.Append(P::BeveledBox({1.0f, 0.55f, 0.08f}, 0.04f, 2), At({0, 0.95f, 0}));
    Show(board, "Board", std::move(wood), "Scenery", Wood);
    MeshData padlock = P::RoundedSlab({0.26f, 0.2f}, 0.03f, 0.05f, 0.01f);
    Show(board, "Padlock", std::move(padlock), "Scenery", Ink);
    board.Transform().Find("Padlock")->SetLocalPosition({0, 0.95f, -0.05f});
    board.Transform().Find("Padlock")->SetLocalEulerAngles({-90, 0, 0});
    auto& collider = board.AddComponent<Engine::BoxCollider>();
    collider.SetCenter({0, 0.8f, 0});
    collider.SetSize({1.1f, 1.6f, 0.4f});
    return board;
}

void RegisterMaterials() {
    Engine::Materials::Register({.name = "Scenery"});
    Engine::Materials::Register({.name = "SceneryFlat", .lit = false, .castsShadows = false});
}

} // namespace

Environment& Create(Engine::Scene& scene) {
    RegisterMaterials();
    GameObject& object = scene.CreateObject("Environment");
    auto root = [&](const char* name) -> GameObject& {
        GameObject& r = scene.CreateObject(name, &object.Transform());
        r.Transform().SetLocalPosition({0, -0.3f, 0});
        return r;
    };
    GameObject& game = root("Game");
    GameObject& home = root("Home");
    home.Transform().SetLocalPosition(glm::vec3(0));
    BuildGarden(home);
    std::array<GameObject*, 4> signboards{};
    for (int k = 0; k < 4; ++k) {
        const int row = k / 2;
        signboards[static_cast<std::size_t>(k)] =
            &BuildSignboard(home, k + 1,
                            {1.5f + 1.3f * static_cast<float>(k % 2), 0,
                             -LotHalf.y - FenceMargin - 2.2f - 1.5f * static_cast<float>(row)});
    }
    GameObject& floorPlan = root("FloorPlan");
    auto& environment = object.AddComponent<Environment>();
    environment.SetRoots(game, home, floorPlan, signboards);
    auto sheet = std::make_shared<PaperSheet>();
    environment.BuildWhenFirstShown(Environment::Mode::Game, [sheet](GameObject& root) { sheet->Lay(root); });
    environment.BuildWhenFirstShown(Environment::Mode::FloorPlan, [sheet](GameObject& root) {
        sheet->Lay(root);
        Show(root, "Plot", P::RoundedSlab(LotHalf * 2.0f + 0.6f, 0.01f, 0.3f, 0), "SceneryFlat", Plot);
    });
    // The game starts at home; the paper is laid when a level or the floor plan first shows it.
    environment.Setup(Environment::Mode::Home);
    return environment;
}

} // namespace Game::Scenery
