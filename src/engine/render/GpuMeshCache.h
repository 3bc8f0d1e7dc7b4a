#pragma once
// GpuMeshCache: one vertex array per mesh, uploaded on first use and again when the mesh's version changes;
// meshes nobody holds any more are freed at the end of the frame.
// Misuse: using it without a current GL context.
#include "engine/render/MeshData.h"

#include <cstdint>
#include <unordered_map>

namespace Engine {

struct GpuMesh {
    std::uint32_t vertexArray = 0;
    std::uint32_t vertexBuffer = 0;
    std::uint32_t indexBuffer = 0;
    std::int32_t indexCount = 0;
};

class GpuMeshCache {
public:
    GpuMeshCache() = default;
    ~GpuMeshCache();
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;

    // The mesh on the GPU, its vertex array bound; instance attributes are left to the caller.
    const GpuMesh& Bind(const SharedMesh& mesh);
    // Frees what belongs to meshes that are gone.
    void Prune();

private:
    struct Entry {
        std::weak_ptr<const MeshData> owner;
        std::uint64_t version = 0;
        GpuMesh gpu;
    };
    static void Free(GpuMesh& gpu);

    std::unordered_map<const MeshData*, Entry> _entries;
};

} // namespace Engine
