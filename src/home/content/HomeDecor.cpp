#include "home/content/HomeDecor.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "home/content/HouseCatalog.h"
#include "home/content/PartMeshes.h"
#include "home/content/UpgradeEffect.h"

#include <array>
#include <cmath>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <optional>

namespace Game::HouseContent {
namespace {

constexpr const char* WeedsMaterial = "HouseWeeds";

struct Tuft {
    PartShape shape;
    glm::vec3 size;
    glm::vec3 base;
    int colour; // 0 weeds, 1 grass, 2 accent, 3 white
};

// Each house's weeds: a few tufts on one cell.
const std::vector<Tuft>& Look(int houseNum) {
    using S = PartShape;
    static const std::vector<std::vector<Tuft>> looks = {
        // Cottage: low clumps of bushes with daisies; rounded, so a field of them reads as a shrubby lawn.
        {{S::Ball, {0.44f, 0.26f, 0.4f}, {-0.14f, 0, -0.1f}, 0},
         {S::Ball, {0.32f, 0.2f, 0.32f}, {0.18f, 0, 0.18f}, 1},
         {S::Ball, {0.22f, 0.16f, 0.22f}, {0.24f, 0, -0.22f}, 0},
         {S::Ball, {0.07f, 0.07f, 0.07f}, {0.18f, 0.19f, 0.18f}, 3},
         {S::Ball, {0.07f, 0.07f, 0.07f}, {-0.2f, 0.25f, -0.08f}, 2}},
        // Beach house: dune mounds, marram grass and a shell.
        {{S::Ball, {0.5f, 0.16f, 0.44f}, {0.02f, -0.06f, -0.04f}, 1},
         {S::Cone, {0.12f, 0.36f, 0.12f}, {-0.12f, 0, 0.06f}, 0},
         {S::Cone, {0.1f, 0.3f, 0.1f}, {0.14f, 0, -0.1f}, 0},
         {S::Ball, {0.1f, 0.05f, 0.08f}, {0.26f, 0, 0.24f}, 2}},
        // Forest cabin: ferns and a red mushroom.
        {{S::Soft, {0.36f, 0.12f, 0.2f}, {-0.12f, 0, -0.1f}, 0},
         {S::Soft, {0.2f, 0.14f, 0.34f}, {0.16f, 0, 0.12f}, 1},
         {S::Cylinder, {0.05f, 0.1f, 0.05f}, {0.22f, 0, -0.22f}, 3},
         {S::Ball, {0.14f, 0.08f, 0.14f}, {0.22f, 0.09f, -0.22f}, 2},
         {S::Cone, {0.2f, 0.26f, 0.2f}, {-0.24f, 0, 0.24f}, 0}},
        // City loft: paving slabs with dandelions in the cracks.
        {{S::Box, {0.42f, 0.04f, 0.42f}, {-0.2f, 0, -0.2f}, 3},
         {S::Box, {0.42f, 0.04f, 0.42f}, {0.22f, 0, 0.2f}, 3},
         {S::Cone, {0.16f, 0.2f, 0.16f}, {0.2f, 0, -0.2f}, 0},
         {S::Cone, {0.14f, 0.18f, 0.14f}, {-0.22f, 0, 0.22f}, 1},
         {S::Ball, {0.07f, 0.07f, 0.07f}, {0.2f, 0.18f, -0.2f}, 2}},
        // Candy villa: round bushes in bloom.
        {{S::Ball, {0.34f, 0.28f, 0.34f}, {-0.14f, 0, -0.12f}, 0},
         {S::Ball, {0.26f, 0.22f, 0.26f}, {0.18f, 0, 0.16f}, 1},
         {S::Ball, {0.07f, 0.07f, 0.07f}, {-0.1f, 0.24f, -0.2f}, 2},
         {S::Ball, {0.07f, 0.07f, 0.07f}, {0.22f, 0.2f, 0.1f}, 2},
         {S::Ball, {0.06f, 0.06f, 0.06f}, {-0.24f, 0.18f, -0.02f}, 3}}};
    return looks.at(static_cast<std::size_t>(houseNum - 1));
}

// Turns each cell's weeds by where they stand, so a field of them does not line up.
class WeedsScatter : public Engine::Component {
protected:
    void Start() override {
        const glm::vec3 p = Transform().Position();
        const unsigned hash =
            static_cast<unsigned>(std::lround(p.x) * 73856093) ^ static_cast<unsigned>(std::lround(p.z) * 19349663);
        Transform().SetLocalEulerAngles({0, static_cast<float>(hash % 4) * 90.0f, 0});
        Transform().SetLocalScale(glm::vec3(0.85f + 0.1f * static_cast<float>(hash % 3)));
    }
};

constexpr std::size_t ColourCount = 4;
using TuftSet = std::array<Engine::SharedMesh, ColourCount>;

// A look's tufts merged by colour; empty where the look has none of that colour.
TuftSet MergeTufts(int houseNum) {
    std::array<Engine::MeshData, ColourCount> merged;
    for (const Tuft& tuft : Look(houseNum)) {
        const glm::mat4 place =
            glm::scale(glm::translate(glm::mat4(1), PartOrigin(tuft.shape, tuft.base, tuft.size)), tuft.size);
        merged.at(static_cast<std::size_t>(tuft.colour)).Append(*PartMesh(tuft.shape), place);
    }
    TuftSet meshes;
    for (std::size_t colour = 0; colour < ColourCount; ++colour)
        if (!merged[colour].indices.empty())
            meshes[colour] = std::make_shared<const Engine::MeshData>(std::move(merged[colour]));
    return meshes;
}

// Made on first use and shared by every cell of the house, like the board's meshes: a cell of weeds is one object
// with a renderer per colour, not one per tuft.
const TuftSet& TuftMeshes(int houseNum) {
    static std::array<std::optional<TuftSet>, 5> made;
    std::optional<TuftSet>& house = made.at(static_cast<std::size_t>(houseNum - 1));
    if (!house)
        house = MergeTufts(houseNum);
    return *house;
}
} // namespace

std::string WeedsAddress(int houseNum) {
    return fmt::format("Assets/_Game/MyHouse/Weeds/WeedsPart{}.prefab", houseNum);
}

void BuildWeeds(Engine::GameObject& root, int houseNum) {
    const HouseTheme& theme = Theme(houseNum);
    const glm::vec4 colours[4] = {theme.Weeds, theme.Grass, theme.Accent, glm::vec4(1, 0.984f, 0.953f, 1)};
    root.AddComponent<WeedsScatter>();
    const TuftSet& meshes = TuftMeshes(houseNum);
    for (std::size_t colour = 0; colour < ColourCount; ++colour) {
        if (!meshes[colour])
            continue;
        auto& renderer = root.AddComponent<Engine::MeshRenderer>();
        renderer.SetMesh(meshes[colour]);
        renderer.SetMaterialName(WeedsMaterial);
        renderer.SetColor(colours[colour]);
    }
}

void RegisterHomeDecor() {
    Engine::Materials::Register({.name = WeedsMaterial});
    Engine::Materials::Register({.name = "HouseSparkle", .lit = false, .castsShadows = false});
    for (int house = 1; house <= 5; ++house)
        Engine::Templates::Register(WeedsAddress(house),
                                    [house](Engine::GameObject& root) { BuildWeeds(root, house); });
    Engine::Templates::Register(UpgradeEffectAddress,
                                [](Engine::GameObject& root) { root.AddComponent<UpgradeEffect>(); });
}

} // namespace Game::HouseContent
