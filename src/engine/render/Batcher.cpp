#include "engine/render/Batcher.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <limits>

namespace Engine {

namespace {

// Clip z plus w grows with the distance from the camera, and linearly, for an orthographic and a perspective
// projection alike.
glm::vec4 DepthRow(const glm::mat4& viewProjection) {
    return glm::vec4(viewProjection[0][2] + viewProjection[0][3], viewProjection[1][2] + viewProjection[1][3],
                     viewProjection[2][2] + viewProjection[2][3], viewProjection[3][2] + viewProjection[3][3]);
}

// The depth of the box's farthest corner: a wide ground then counts as far although its middle may be near.
float FarDepth(const glm::vec4& row, const Bounds& box) {
    const glm::vec3 along(row);
    return glm::dot(along, box.Center()) + row.w + glm::dot(glm::abs(along), box.Size() * 0.5f);
}

} // namespace

void Batcher::Collect(Layers::Mask cullingMask, const std::optional<glm::mat4>& viewProjection) {
    for (auto& [key, batch] : _batches) {
        batch.instances.clear();
        batch.shadowCasters.clear();
        batch.casterBounds.clear();
        batch.depth = std::numeric_limits<float>::max();
    }
    const Frustum view = viewProjection ? Frustum(*viewProjection) : Frustum::Everything();
    const glm::vec4 depthRow = viewProjection ? DepthRow(*viewProjection) : glm::vec4(0);
    _casterBounds.reset();
    for (MeshRenderer* renderer : MeshRenderer::Enabled()) {
        const SharedMesh& mesh = renderer->Mesh();
        if (!mesh || mesh->indices.empty() || !Layers::Contains(cullingMask, renderer->GameObject().Layer()))
            continue;
        const Material& material = renderer->Material();
        DrawBatch& batch = _batches[{mesh.get(), &material}];
        if (!batch.mesh) {
            batch.mesh = mesh;
            batch.serial = _made++;
            batch.depth = std::numeric_limits<float>::max();
        }
        batch.material = &material;
        const glm::mat4& model = renderer->GameObject().Transform().LocalToWorld();
        const MeshInstance instance{model, renderer->Color(), renderer->EmissionColor()};
        const Bounds world = mesh->LocalBounds().Transformed(model);
        if (view.Intersects(world)) {
            batch.instances.push_back(instance);
            batch.depth = std::min(batch.depth, FarDepth(depthRow, world));
        }
        if (renderer->CastShadows()) {
            batch.shadowCasters.push_back(instance);
            batch.casterBounds.push_back(world);
            if (_casterBounds)
                _casterBounds->Encapsulate(world);
            else
                _casterBounds = world;
        }
    }
    _ordered.clear();
    for (auto it = _batches.begin(); it != _batches.end();) {
        if (it->second.instances.empty() && it->second.shadowCasters.empty()) {
            // A batch unused for a frame goes, so a mesh that died leaves no stale key behind.
            it = _batches.erase(it);
            continue;
        }
        _ordered.push_back(&it->second);
        ++it;
    }
    // Batches at one depth keep the order they were made in, so coplanar faces do not trade places.
    std::sort(_ordered.begin(), _ordered.end(), [](const DrawBatch* a, const DrawBatch* b) {
        if (a->material->transparent != b->material->transparent)
            return b->material->transparent;
        if (a->depth != b->depth)
            return a->material->transparent ? a->depth > b->depth : a->depth < b->depth;
        return a->serial < b->serial;
    });
}

void Batcher::KeepCastersIn(const Frustum& light) {
    for (DrawBatch* batch : _ordered) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < batch->shadowCasters.size(); ++i) {
            if (!light.Intersects(batch->casterBounds[i]))
                continue;
            batch->shadowCasters[kept] = batch->shadowCasters[i];
            batch->casterBounds[kept] = batch->casterBounds[i];
            ++kept;
        }
        batch->shadowCasters.resize(kept);
        batch->casterBounds.resize(kept);
    }
}

} // namespace Engine
