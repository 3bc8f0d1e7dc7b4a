#include "engine/core/Log.h"
#include "engine/render/Batcher.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class BatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        Materials::Clear();
        Materials::Register({.name = "Wood"});
        Materials::Register({.name = "Glass", .transparent = true});
    }
    void TearDown() override { Materials::Clear(); }

    MeshRenderer& Add(const SharedMesh& mesh, const std::string& material, glm::vec4 color, int layer = 0) {
        GameObject& object = scene.CreateObject("piece");
        object.SetLayer(layer);
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetMesh(mesh);
        renderer.SetMaterialName(material);
        renderer.SetColor(color);
        return renderer;
    }

    Scene scene{"batching"};
    SharedMesh box = std::make_shared<MeshData>(Primitives::BeveledBox({1, 1, 1}, 0.1f));
    SharedMesh ball = std::make_shared<MeshData>(Primitives::Sphere(0.5f));
};

TEST_F(BatcherTest, GroupsByMeshAndMaterialWhateverTheColour) {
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

TEST_F(BatcherTest, SkipsHiddenObjectsDisabledRenderersAndOtherLayers) {
    Add(box, "Wood", glm::vec4(1));
    Add(box, "Wood", glm::vec4(1)).GameObject().SetActive(false);
    Add(box, "Wood", glm::vec4(1)).SetEnabled(false);
    Add(box, "Wood", glm::vec4(1), 5);
    GameObject& parent = scene.CreateObject("hidden room");
    Add(box, "Wood", glm::vec4(1)).GameObject().Transform().SetParent(&parent.Transform());
    parent.SetActive(false);

    EXPECT_EQ(MeshRenderer::Enabled().size(), 2u) << "only live renderers are visited per frame";
    Batcher batcher;
    batcher.Collect(~(1u << 5));
    ASSERT_EQ(batcher.Batches().size(), 1u);
    EXPECT_EQ(batcher.Batches()[0]->instances.size(), 1u);
    batcher.Collect(Layers::Everything);
    EXPECT_EQ(batcher.Batches()[0]->instances.size(), 2u);

    scene.Clear();
    EXPECT_TRUE(MeshRenderer::Enabled().empty());
}

TEST_F(BatcherTest, RendererColourAndEmissionFallBackToTheMaterial) {
    Materials::Register({.name = "Lamp", .baseColor = {1, 0.9f, 0.6f, 1}, .emission = {0.3f, 0.3f, 0.2f}});
    MeshRenderer& lamp = Add(box, "Lamp", glm::vec4(1));
    lamp.ClearColor();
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
