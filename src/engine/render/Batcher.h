#pragma once
// Batcher: gathers what one camera sees into draw batches, one per mesh and material, each with a matrix and
// colours per instance. This is the CPU side of a frame; the renderer only uploads and draws the result. What lies
// outside the view is left out of the instances; shadow casters are kept wherever they are, since a caster out of
// view may still throw its shadow into it, until KeepCastersIn narrows them to the light's own view.
// Misuse: keeping a frame's batches past the frame; meshes and renderers may be gone by the next.
#include "engine/render/Frustum.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"
#include "engine/scene/Layers.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Engine {

struct MeshInstance {
    glm::mat4 model;
    glm::vec4 color;
    glm::vec4 emission;
};

struct DrawBatch {
    SharedMesh mesh; // held for the frame, so the GPU cache never meets a recycled address
    const Material* material = nullptr;
    std::vector<MeshInstance> instances;
    std::vector<MeshInstance> shadowCasters;
    std::vector<Bounds> casterBounds; // world box of each shadow caster
    float depth = 0;                  // how far the nearest of its instances reaches back from the camera
    std::uint64_t serial = 0;         // when it was made: batches at one depth keep this order
};

class Batcher {
public:
    // Collects every enabled MeshRenderer on the mask's layers. Given a camera's view-projection, only what lies
    // inside its view becomes instances, and opaque batches go near first so that a software rasteriser can skip
    // the pixels they cover (the paper, the ground, drawn last); transparent ones go far first, to blend right.
    // Batches are reused between frames.
    void Collect(Layers::Mask cullingMask, const std::optional<glm::mat4>& viewProjection = std::nullopt);
    // Drops the shadow casters that lie outside the light's view.
    void KeepCastersIn(const Frustum& light);

    // Opaque batches first, then transparent ones, each in depth order; batches with nothing to draw or cast are
    // skipped. A batch may
    // have casters and no instances, or instances and no casters.
    const std::vector<DrawBatch*>& Batches() const { return _ordered; }
    // The world box of everything that casts a shadow, if anything does.
    std::optional<Bounds> CasterBounds() const { return _casterBounds; }

private:
    struct Key {
        const MeshData* mesh;
        const Material* material;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<const void*>()(key.mesh) * 31 ^ std::hash<const void*>()(key.material);
        }
    };

    std::unordered_map<Key, DrawBatch, KeyHash> _batches;
    std::vector<DrawBatch*> _ordered;
    std::optional<Bounds> _casterBounds;
    std::uint64_t _made = 0;
};

} // namespace Engine
