#include "engine/render/Batcher.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Engine {

void Batcher::Collect(Layers::Mask cullingMask, const Frustum& view) {
    for (auto& [key, batch] : _batches) {
        batch.instances.clear();
        batch.shadowCasters.clear();
        batch.casterBounds.clear();
    }
    _casterBounds.reset();
    for (MeshRenderer* renderer : MeshRenderer::Enabled()) {
        const SharedMesh& mesh = renderer->Mesh();
        if (!mesh || mesh->indices.empty() || !Layers::Contains(cullingMask, renderer->GameObject().Layer()))
            continue;
        const Material& material = renderer->Material();
        DrawBatch& batch = _batches[{mesh.get(), &material}];
        if (!batch.mesh)
            batch.mesh = mesh;
        batch.material = &material;
        const glm::mat4& model = renderer->GameObject().Transform().LocalToWorld();
        const MeshInstance instance{model, renderer->Color(), renderer->EmissionColor()};
        const Bounds world = mesh->LocalBounds().Transformed(model);
        if (view.Intersects(world))
            batch.instances.push_back(instance);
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
    std::sort(_ordered.begin(), _ordered.end(), [](const DrawBatch* a, const DrawBatch* b) {
        return a->material->transparent < b->material->transparent;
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
