/*
 * Checks which renderers of a scene end up in draw batches, how they are grouped and ordered, and
 * where their colour and material come from. Add puts a renderer into the fixture's scene,
 * Batcher::Collect gathers the live ones by layer mask and, if given, a view, and the tests read
 * Batches(). The material registry and the list of enabled renderers are static, so what one test
 * leaves behind could reach the next.
 */
#include "engine/core/Log.h"
#include "engine/render/Batcher.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scene.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace Engine {
namespace {

// The registry is cleared on both sides of a test. TearDown runs before the members are destroyed,
// so the materials go while the scene's renderers still exist.
class BatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        Materials::Clear();
        Materials::Register({.name = "Wood"});
        Materials::Register({.name = "Glass", .transparent = true});
    }
    void TearDown() override { Materials::Clear(); }

    // Without a colour the renderer takes its material's.
    MeshRenderer& Add(const SharedMesh& mesh, const std::string& material, int layer = 0) {
        GameObject& object = scene.CreateObject("piece");
        object.SetLayer(layer);
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetMesh(mesh);
        renderer.SetMaterialName(material);
        return renderer;
    }
    MeshRenderer& Add(const SharedMesh& mesh, const std::string& material, glm::vec4 color, int layer = 0) {
        MeshRenderer& renderer = Add(mesh, material, layer);
        renderer.SetColor(color);
        return renderer;
    }

    Scene scene{"batching"};
    SharedMesh box = std::make_shared<MeshData>(Primitives::BeveledBox({1, 1, 1}, 0.1f));
    SharedMesh ball = std::make_shared<MeshData>(Primitives::Sphere(0.5f));
};

TEST_F(BatcherTest, GroupsByMeshAndMaterialWhateverTheColour) {
    // The reds run from 0 to 0.4 in steps of 0.1, so instance 3 must hold 0.3: instances keep the
    // order in which the pieces were added.
    for (int i = 0; i < 5; ++i)
        Add(box, "Wood", {0.1f * i, 0, 0, 1});
    Add(ball, "Wood", {1, 1, 1, 1});
    Add(box, "Glass", {1, 1, 1, 0.5f});
    Batcher batcher;
    batcher.Collect(Layers::Everything);
    ASSERT_EQ(batcher.Batches().size(), 3u);
    std::size_t woodBoxes = 0;
    for (const DrawBatch* batch : batcher.Batches())
        if (batch->mesh == box && batch->material->name == "Wood") {
            woodBoxes = batch->instances.size();
            EXPECT_FLOAT_EQ(batch->instances[3].color.r, 0.3f);
        }
    EXPECT_EQ(woodBoxes, 5u);
    EXPECT_TRUE(batcher.Batches().back()->material->transparent) << "transparent batches come last";
}

// Seen from above by an orthographic and by a perspective camera: opaque batches near first, so the ground, drawn
// last, is not shaded where they cover it; transparent ones far first, so they blend over what lies behind.
TEST_F(BatcherTest, OrdersOpaqueNearFirstAndTransparentFarFirst) {
    SharedMesh ground = std::make_shared<MeshData>(Primitives::Plane({40, 40}));
    Add(ground, "Wood", glm::vec4(1));
    Add(box, "Wood", glm::vec4(1)).GameObject().Transform().SetPosition({0, 3, 0});
    Add(ball, "Wood", glm::vec4(1)).GameObject().Transform().SetPosition({2, 1, 0});
    Add(box, "Glass", glm::vec4(1)).GameObject().Transform().SetPosition({0, 1, 0});
    Add(ball, "Glass", glm::vec4(1)).GameObject().Transform().SetPosition({0, 4, 0});
    // The view runs along -y, so up has to be another axis; with y the two would be parallel and
    // the matrix degenerate. From the eye at y 10 the wood box, ball and ground lie 7, 9 and 10
    // deep, the glass box and ball 9 and 6.
    const glm::mat4 down = glm::lookAtLH(glm::vec3(0, 10, 0), glm::vec3(0), glm::vec3(0, 0, 1));
    // With the orthographic lens w is 1 everywhere, with the perspective one it is the view depth,
    // so an order taken from w alone would tie under the first.
    const glm::mat4 lenses[] = {glm::orthoLH_NO(-20.0f, 20.0f, -20.0f, 20.0f, 0.1f, 50.0f),
                                glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, 0.1f, 50.0f)};
    for (const glm::mat4& lens : lenses) {
        Batcher batcher;
        batcher.Collect(Layers::Everything, lens * down);
        std::vector<std::string> order;
        for (const DrawBatch* batch : batcher.Batches())
            order.push_back(batch->material->name + (batch->mesh == box    ? " box"
                                                     : batch->mesh == ball ? " ball"
                                                                           : " ground"));
        EXPECT_EQ(order, (std::vector<std::string>{"Wood box", "Wood ball", "Wood ground", "Glass box", "Glass ball"}));
    }
}

TEST_F(BatcherTest, SkipsHiddenObjectsDisabledRenderersAndOtherLayers) {
    Add(box, "Wood", glm::vec4(1));
    Add(box, "Wood", glm::vec4(1)).GameObject().SetActive(false);
    Add(box, "Wood", glm::vec4(1)).SetEnabled(false);
    Add(box, "Wood", glm::vec4(1), 5);
    GameObject& parent = scene.CreateObject("hidden room");
    // The child's own active flag stays on; it is hidden only through its parent, which is
    // switched off after the child was attached.
    Add(box, "Wood", glm::vec4(1)).GameObject().Transform().SetParent(&parent.Transform());
    parent.SetActive(false);

    EXPECT_EQ(MeshRenderer::Enabled().size(), 2u) << "only live renderers are visited per frame";
    Batcher batcher;
    // Each layer is one bit of the mask, so this lets through all but layer 5, which leaves only
    // the first box.
    batcher.Collect(~(1u << 5));
    ASSERT_EQ(batcher.Batches().size(), 1u);
    EXPECT_EQ(batcher.Batches()[0]->instances.size(), 1u);
    // Collecting again replaces the last result: the box on layer 5 joins the first, giving 2
    // instances and not 1 + 2 = 3.
    batcher.Collect(Layers::Everything);
    EXPECT_EQ(batcher.Batches()[0]->instances.size(), 2u);

    scene.Clear();
    EXPECT_TRUE(MeshRenderer::Enabled().empty());
}

TEST_F(BatcherTest, RendererColourAndEmissionFallBackToTheMaterial) {
    Materials::Register({.name = "Lamp", .baseColor = {1, 0.9f, 0.6f, 1}, .emission = {0.3f, 0.3f, 0.2f}});
    // No colour is set on this renderer, so Color() must come from the material; the three-part
    // emission comes back with alpha 1.
    MeshRenderer& lamp = Add(box, "Lamp");
    EXPECT_EQ(lamp.Color(), glm::vec4(1, 0.9f, 0.6f, 1));
    EXPECT_EQ(lamp.EmissionColor(), glm::vec4(0.3f, 0.3f, 0.2f, 1));
    lamp.SetEmissionColor({0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(lamp.EmissionColor(), glm::vec4(0.5f, 0.5f, 0.5f, 1));
    // A material registered again under its name reaches renderers that already use it.
    Materials::Register({.name = "Lamp", .baseColor = {0, 0, 1, 1}});
    EXPECT_EQ(lamp.Color(), glm::vec4(0, 0, 1, 1));
}

TEST_F(BatcherTest, UnknownMaterialWarnsOnceAndDrawsPlain) {
    int warnings = 0;
    // Set before the first Add, so a warning counts whether it comes on naming the material or on
    // looking it up. The tap refers to a local and must be taken off before the test returns.
    Log::SetTap([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning && line.find("Missing") != std::string_view::npos)
            ++warnings;
    });
    MeshRenderer& first = Add(box, "Missing", glm::vec4(1));
    MeshRenderer& second = Add(box, "Missing", glm::vec4(1));
    EXPECT_TRUE(first.Material().lit);
    EXPECT_EQ(&first.Material(), &second.Material());
    Log::SetTap(nullptr);
    EXPECT_EQ(warnings, 1);
}

} // namespace
} // namespace Engine
