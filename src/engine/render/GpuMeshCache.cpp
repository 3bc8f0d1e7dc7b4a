/*
 * Uploads each mesh to GL buffers on its first Bind and reuses them until the mesh's version
 * changes or the mesh dies. Entries are keyed by address, with an owner and a version beside them
 * to show whether the upload still matches. Prune frees what belonged to dead meshes, and the
 * destructor frees the rest if a context is current.
 */
#include "engine/render/GpuMeshCache.h"

#include "engine/render/Gl.h"

namespace Engine {

namespace {
struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};
} // namespace

GpuMeshCache::~GpuMeshCache() {
    if (!Gl::HasContext())
        return;
    for (auto& [mesh, entry] : _entries)
        Free(entry.gpu);
}

void GpuMeshCache::Free(GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
    // Zeroed handles mark the entry as not uploaded, which is what makes Bind fill it again.
    gpu = {};
}

const GpuMesh& GpuMeshCache::Bind(const SharedMesh& mesh) {
    Entry& entry = _entries[mesh.get()];
    // The same address may be a new mesh once the old one died; the weak pointer tells them apart.
    if (entry.gpu.vertexArray && (entry.owner.lock() != mesh || entry.version != mesh->Version()))
        Free(entry.gpu);
    if (!entry.gpu.vertexArray) {
        // Positions set the vertex count; a vertex without a normal gets straight up, and one
        // without a uv gets 0, 0.
        std::vector<Vertex> vertices(mesh->positions.size());
        for (std::size_t i = 0; i < vertices.size(); ++i)
            vertices[i] = {mesh->positions[i], i < mesh->normals.size() ? mesh->normals[i] : glm::vec3(0, 1, 0),
                           i < mesh->uvs.size() ? mesh->uvs[i] : glm::vec2(0)};
        GpuMesh& gpu = entry.gpu;
        glGenVertexArrays(1, &gpu.vertexArray);
        glBindVertexArray(gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, uv)));
        glGenBuffers(1, &gpu.indexBuffer);
        // The vertex array records this index buffer binding, so it must be bound first; drawing
        // then needs only the vertex array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)),
                     mesh->indices.data(), GL_STATIC_DRAW);
        gpu.indexCount = static_cast<std::int32_t>(mesh->indices.size());
        entry.owner = mesh;
        // Later edits to the mesh reach the GPU only if its version changes.
        entry.version = mesh->Version();
    }
    // Needed for a mesh already uploaded, which skipped the block above.
    glBindVertexArray(entry.gpu.vertexArray);
    return entry.gpu;
}

void GpuMeshCache::Prune() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.owner.expired()) {
            // Deleting GL objects needs a current context, which unlike the destructor this does
            // not check.
            Free(it->second.gpu);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine
