// The counting markers as the drawing shows them: each count stands above its marker's body, where nothing covers
// it, and no body reaches over the neighbouring squares.
#include "editor/EditorFixture.h"
#include "editor/Markers.h"
#include "editor/Prefabs.h"
#include "editor/Spawn.h"
#include "engine/render/MeshRenderer.h"

namespace Testing {
namespace {

class MarkerLook : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        Start();
    }

    // Spawns one marker on square (2, 3), which reaches from 1.5 to 2.5 in x and from 2.5 to 3.5
    // in z; those are the limits checked below. The kind only names the marker in a failure
    // message.
    template <typename Marker>
    void ExpectCountInView(const std::string& address, const char* kind) {
        Marker& marker = StageEdit::Spawn<Marker>(address, Drawing().Transform(), {2, 0, 3});
        marker.SetCount(7);
        Frames(1);
        const auto labels = marker.GameObject().template GetComponentsInChildren<Engine::Label>();
        ASSERT_EQ(labels.size(), 1u) << kind;
        EXPECT_EQ(labels.front()->Text(), "7") << kind;
        const float labelHeight = labels.front()->Transform().Position().y;
        // The word template is required here because the marker's type depends on the template
        // parameter.
        for (const Engine::MeshRenderer* body :
             marker.GameObject().template GetComponentsInChildren<Engine::MeshRenderer>()) {
            const Engine::Bounds bounds = body->WorldBounds();
            // Each body has to end strictly below the label's height; a top level with the label
            // fails too.
            EXPECT_LT(bounds.max.y, labelHeight) << kind << " covers its count";
            EXPECT_GE(bounds.min.x, 1.5f) << kind << " reaches the square on its left";
            EXPECT_LE(bounds.max.x, 2.5f) << kind << " reaches the square on its right";
            EXPECT_GE(bounds.min.z, 2.5f) << kind << " reaches the square below";
            EXPECT_LE(bounds.max.z, 3.5f) << kind << " reaches the square above";
        }
    }
};

// The markers are not removed between calls and all share one square. That does no harm, since
// labels and bodies are looked up only among the children of the marker just spawned.
TEST_F(MarkerLook, EveryCountStandsAboveItsMarkerWithinItsSquare) {
    const StageEdit::Prefabs p;
    ExpectCountInView<StageEdit::BlockBox>(p.blockBox, "box");
    ExpectCountInView<StageEdit::BlockBomb>(p.blockBomb, "bomb");
    ExpectCountInView<StageEdit::BlockLock>(p.blockLock, "lock");
    ExpectCountInView<StageEdit::BlockRotationAxis>(p.blockRotationAxis, "rotation axis");
    ExpectCountInView<StageEdit::GridLock>(p.gridLock, "grid lock");
}

} // namespace
} // namespace Testing
