#pragma once
// Renderer: owns the GL state and draws a frame: every enabled camera in depth order (shadows, opaque meshes in
// instanced batches, world-space draw lists, transparent meshes), then whatever draw lists the canvas hands it,
// all into an offscreen frame (multisampled when the quality asks for it) that EndFrame puts on the screen. Without
// multisampling, where the window's own buffer has the frame's size and a depth of 24 bits or more, it draws
// straight into that buffer and keeps no frame of its own (a software rasteriser's frame is memory and a copy).
// Use: BeginFrame, RenderCameras, Draw (any number), EndFrame; Capture after EndFrame, before the window swaps.
// Misuse: making one without a current OpenGL ES 3 context (the constructor throws RendererError).
#include "engine/render/Batcher.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GpuMeshCache.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Texture.h"

#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace Engine {

class Camera;
class Light;

class RendererError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Renderer {
public:
    // Without a quality it is chosen from the rasteriser (RenderQuality::Detect); samples are clamped to what the
    // GPU offers.
    explicit Renderer(std::optional<RenderQuality> quality = std::nullopt);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void BeginFrame(glm::ivec2 pixelSize);
    void RenderCameras();
    void RenderCamera(const Camera& camera);
    // Draws a list in one space through one projection, one draw per run of texture and clip.
    // With depthTest it is hidden behind meshes (world-space lists); without it, it lies on top (the canvas).
    void Draw(const DrawList& list, const glm::mat4& viewProjection, bool depthTest = false);
    // Resolves the frame and draws it onto the default framebuffer, whatever that one's multisampling.
    void EndFrame();

    // Writes the last finished frame as a PNG; false (with a logged error) when it cannot.
    bool Capture(const std::string& path) const;
    // The last finished frame as RGBA rows, top row first.
    std::vector<std::uint8_t> ReadPixels() const;

    // Draw calls issued since BeginFrame.
    int DrawCount() const { return _drawCount; }
    glm::ivec2 FrameSize() const { return _size; }
    int Samples() const { return _quality.samples; }
    // Whether the last frame went straight into the window's buffer.
    bool DrawsToWindow() const { return _direct; }

private:
    bool WindowFits(glm::ivec2 size);
    void ResizeTargets(glm::ivec2 size);
    void ReleaseTargets();
    std::uint32_t FrameFramebuffer() const { return _direct ? 0 : _frameFramebuffer; }
    void RenderShadows(const Light& light, const Bounds& casters);
    void SetMeshUniforms(const Camera& camera, const Light* sun);
    GlProgram& MeshProgram(const Material& material);
    void DrawBatches(bool transparent);
    void DrawWorldLists(const Camera& camera);
    void BindInstances(std::size_t first);
    std::uint32_t TextureName(TextureId id);

    RenderQuality _quality;
    glm::ivec2 _size{0};
    int _drawCount = 0;

    // Unlit, lit, and lit with shadows: each material's batches use the cheapest that shades it; and the shadow
    // map's. Compiled when the first mesh is drawn, so a first frame of canvases alone does not wait for them.
    struct WorldPrograms {
        explicit WorldPrograms(int shadowTaps);
        std::array<GlProgram, 3> mesh;
        GlProgram shadow;
    };
    WorldPrograms& World();

    std::unique_ptr<WorldPrograms> _world;
    GlProgram _listProgram;
    // Made on the first frame drawn into a frame of our own.
    std::unique_ptr<GlProgram> _presentProgram;
    GpuMeshCache _meshes;
    Batcher _batcher;
    std::vector<MeshInstance> _instanceData;
    std::uint32_t _instanceBuffer = 0;
    std::uint32_t _listArray = 0;
    std::uint32_t _emptyArray = 0;
    std::uint32_t _listVertices = 0;
    std::uint32_t _listIndices = 0;
    std::unique_ptr<Texture> _white;
    DrawList _worldList;

    // The frame is drawn into _frameFramebuffer: the multisampled one when there is multisampling, else straight
    // into the resolved copy (with its own depth). Then the shadow map.
    std::uint32_t _msFramebuffer = 0, _msColor = 0, _msDepth = 0;
    std::uint32_t _resolveFramebuffer = 0, _resolveColor = 0, _resolveDepth = 0;
    std::uint32_t _frameFramebuffer = 0;
    bool _direct = false;
    std::optional<bool> _windowBufferFits;
    std::uint32_t _shadowFramebuffer = 0, _shadowDepth = 0;
    glm::mat4 _lightViewProjection{1};
    float _shadowRadius = 1;
    bool _hasShadow = false;
};

} // namespace Engine
