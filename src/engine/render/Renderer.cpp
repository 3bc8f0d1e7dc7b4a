/*
 * Draws a frame: a shadow map and the lit meshes for each camera in turn, then flat draw lists,
 * then the finished picture into the window. BeginFrame decides whether the frame goes straight to
 * the window or into off-screen targets, RenderCameras fills it, callers may add lists through
 * Draw, and EndFrame resolves and presents it. Within one camera the shadow pass comes first,
 * because both passes refill the same instance buffer and the mesh shaders need the light matrix
 * and radius it leaves behind. Passes share GL state, so each sets what it depends on, and depth
 * writes are turned back on after blending.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/Shaders.h"
#include "engine/render/WorldDrawable.h"
#include "engine/scene/GameObject.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

namespace Engine {

namespace {

// Runs ahead of the constructor's body by way of Settle, so a throw here leaves none of the body's
// GL objects behind.
void RequireContext() {
    if (!Gl::HasContext())
        throw RendererError("no OpenGL ES context is current");
    // Starts at 0 because a context older than 3.0 does not know this query: it raises a GL error
    // and leaves the variable untouched, and 0 then fails the test below.
    GLint major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (major < 3)
        throw RendererError("OpenGL ES 3.0 is needed; this GPU offers less");
}

// Turns the asked or detected quality into one this GPU can take, so the rest of the renderer can
// use the numbers unchecked.
RenderQuality Settle(std::optional<RenderQuality> asked) {
    RequireContext();
    RenderQuality quality = asked.value_or(RenderQuality::Detect());
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Asking for more samples than GL_MAX_SAMPLES makes the storage call fail. With a limit of 4,
    // a request of 8 becomes 4; 0 stays 0 and means no multisampled target at all.
    quality.samples = std::clamp(quality.samples, 0, static_cast<int>(most));
    quality.shadowTaps = std::clamp(quality.shadowTaps, 1, 16);
    quality.shadowMapSize = std::max(quality.shadowMapSize, 1);
    return quality;
}

// The part of the casters' box that the camera sees within the light's shadow distance, with a margin for
// casters just outside the view whose shadows fall into it.
std::optional<Bounds> ShadowedRegion(const Camera& camera, const Light& light, std::optional<Bounds> casters) {
    // With no casters there is nothing to fit a map to; the empty result travels up to
    // RenderCamera, which then skips the shadow pass.
    if (!casters)
        return std::nullopt;
    const Bounds cast = *casters;
    // An orthographic view is bounded across already; only a perspective one widens without end.
    const float reach = camera.Orthographic() ? camera.FarClip() : std::min(camera.FarClip(), light.ShadowDistance());
    const glm::mat4 inverse = glm::inverse(camera.ViewProjection());
    const glm::vec3 eye = camera.GameObject().Transform().Position();
    const glm::vec3 forward = camera.GameObject().Transform().Forward();
    // Empty until the first corner widens it.
    Bounds view{glm::vec3(std::numeric_limits<float>::max()), glm::vec3(std::numeric_limits<float>::lowest())};
    // The corner's three bits choose the signs of x, y and z: corner 5 is binary 101, so x = 1, y
    // = -1 and z = 1, a point on the far plane. Undoing the projection needs the divide by w that
    // follows.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec4 ndc{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1, 1};
        glm::vec4 world = inverse * ndc;
        glm::vec3 point = glm::vec3(world) / world.w;
        // Pull far corners in to the shadow distance along their line of sight.
        const float depth = glm::dot(point - eye, forward);
        if (depth > reach) {
            // The near corner on the same x and y gives the other end of the line of sight. With
            // the near plane at 1, the far one at 101 and a reach of 51, the factor is (51 - 1) /
            // (101 - 1) = 0.5, so the point lands halfway along the edge.
            const glm::vec4 nearWorld = inverse * glm::vec4(ndc.x, ndc.y, -1, 1);
            const glm::vec3 nearPoint = glm::vec3(nearWorld) / nearWorld.w;
            const float nearDepth = glm::dot(nearPoint - eye, forward);
            point = nearPoint + (point - nearPoint) * ((reach - nearDepth) / (depth - nearDepth));
        }
        view.Encapsulate(point);
    }
    const float margin = 2;
    // Intersects the two boxes after widening the view. In x, casters from -10 to 10 and a view
    // from 4 to 30 give max(-10, 2) = 2 to min(10, 32) = 10, so the map spends no texels outside
    // that span.
    const Bounds clipped{glm::max(cast.min, view.min - margin), glm::min(cast.max, view.max + margin)};
    // Boxes that do not meet come out inverted: casters from -10 to -5 against a view from 0 to 30
    // give -2 to -5. That means no visible shadow, not a box of negative size.
    if (glm::any(glm::greaterThan(clipped.min, clipped.max)))
        return std::nullopt;
    return clipped;
}

} // namespace

// The position in the mesh array is the variant number handed to MeshFragment, and MeshProgram
// picks by the same numbers: 0 unlit, 1 lit, 2 lit with shadows. Change the order in both places
// together. The tap count is fixed here, when the shader source is made.
Renderer::WorldPrograms::WorldPrograms(int shadowTaps)
    : mesh{GlProgram(Shaders::MeshVertex, Shaders::MeshFragment(0, shadowTaps).c_str()),
           GlProgram(Shaders::MeshVertex, Shaders::MeshFragment(1, shadowTaps).c_str()),
           GlProgram(Shaders::MeshVertex, Shaders::MeshFragment(2, shadowTaps).c_str())},
      shadow(Shaders::ShadowVertex, Shaders::ShadowFragment) {}

// Builds the world's shaders on first use, so a renderer that draws nothing but lists never
// compiles them.
Renderer::WorldPrograms& Renderer::World() {
    if (!_world)
        _world = std::make_unique<WorldPrograms>(_quality.shadowTaps);
    return *_world;
}

Renderer::Renderer(std::optional<RenderQuality> quality)
    : _quality(Settle(quality)), _listProgram(Shaders::ListVertex, Shaders::ListFragment),
      _white(std::make_unique<Texture>(1, 1)) {
    // One opaque white pixel stands in for texture id 0 and for ids that are not found, so a
    // command without a texture still has something to sample.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    _white->Write(0, 0, 1, 1, white);
    glGenBuffers(1, &_instanceBuffer);

    // Stays without attributes: EndFrame draws its triangle with this array bound and no vertex
    // data.
    glGenVertexArrays(1, &_emptyArray);
    glGenVertexArrays(1, &_listArray);
    glBindVertexArray(_listArray);
    glGenBuffers(1, &_listVertices);
    glGenBuffers(1, &_listIndices);
    glBindBuffer(GL_ARRAY_BUFFER, _listVertices);
    // The index buffer binding is stored in the bound vertex array, so this has to happen while
    // _listArray is current. The vertex buffer is instead captured by the glVertexAttribPointer
    // calls that follow.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _listIndices);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                          reinterpret_cast<const void*>(offsetof(DrawVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                          reinterpret_cast<const void*>(offsetof(DrawVertex, uv)));
    glEnableVertexAttribArray(2);
    // Four bytes normalised to 0..1 in the shader: 255 arrives as 1.0 and 51 as 0.2.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(DrawVertex),
                          reinterpret_cast<const void*>(offsetof(DrawVertex, color)));
    glBindVertexArray(0);

    glGenFramebuffers(1, &_shadowFramebuffer);
    glGenTextures(1, &_shadowDepth);
    glBindTexture(GL_TEXTURE_2D, _shadowDepth);
    // Format and type have to change together: the 24-bit format accepts only GL_UNSIGNED_INT. At
    // 1024 texels a side, 16 bits come to 2 MiB.
    const bool shortDepth = _quality.shadowDepthBits <= 16;
    glTexImage2D(GL_TEXTURE_2D, 0, shortDepth ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24, _quality.shadowMapSize,
                 _quality.shadowMapSize, 0, GL_DEPTH_COMPONENT, shortDepth ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling now returns the result of comparing a reference depth with the stored one, not the
    // depth itself. The linear filter set above depends on this: OpenGL ES 3.0 treats a depth
    // texture with linear filtering and no comparison as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowDepth, 0);
    // The shadow framebuffer has depth and no colour, so colour output is switched off for it.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Renderer::~Renderer() {
    Texture::ReleaseAll();
    // When the context is already gone its GL names went with it, and there is nothing left to
    // call GL on.
    if (!Gl::HasContext())
        return;
    glDeleteBuffers(1, &_instanceBuffer);
    glDeleteVertexArrays(1, &_listArray);
    glDeleteVertexArrays(1, &_emptyArray);
    glDeleteBuffers(1, &_listVertices);
    glDeleteBuffers(1, &_listIndices);
    ReleaseTargets();
    glDeleteFramebuffers(1, &_shadowFramebuffer);
    glDeleteTextures(1, &_shadowDepth);
}

// Tells whether the frame can be drawn straight into the window, which saves the off-screen
// targets and the present pass. It needs a frame without multisampling, a window of exactly the
// frame's size in pixels, and a window buffer that passes the depth and sample test below.
bool Renderer::WindowFits(glm::ivec2 size) {
    if (_quality.samples > 0)
        return false;
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window)
        return false;
    glm::ivec2 drawable{0};
    // The drawable size is in pixels and can exceed the window's size in screen units on dense
    // displays, so it is the one to compare with the frame.
    SDL_GL_GetDrawableSize(window, &drawable.x, &drawable.y);
    if (drawable != size)
        return false;
    // The buffer's format is queried once and the answer kept; the size above is compared on every
    // call.
    if (!_windowBufferFits) {
        // Fewer depth bits than the frame's own would let near surfaces fight; samples would cost what we save.
        GLint depthBits = 0;
        GLint sampleBuffers = 0;
        // Both queries describe the bound framebuffer, so the window's has to be bound first.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE,
                                              &depthBits);
        glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
        _windowBufferFits = depthBits >= 24 && sampleBuffers == 0;
    }
    return *_windowBufferFits;
}

// Serves both kinds of target, since glDelete calls ignore the name 0. Zeroing _frameFramebuffer
// matters most: BeginFrame and ResizeTargets read it as the sign that targets exist.
void Renderer::ReleaseTargets() {
    glDeleteFramebuffers(1, &_msFramebuffer);
    glDeleteRenderbuffers(1, &_msColor);
    glDeleteRenderbuffers(1, &_msDepth);
    glDeleteFramebuffers(1, &_resolveFramebuffer);
    glDeleteTextures(1, &_resolveColor);
    glDeleteRenderbuffers(1, &_resolveDepth);
    _msFramebuffer = _msColor = _msDepth = 0;
    _resolveFramebuffer = _resolveColor = _resolveDepth = 0;
    _frameFramebuffer = 0;
}

void Renderer::ResizeTargets(glm::ivec2 size) {
    // The size alone is not enough: frames drawn straight to the window also set _size but own no
    // targets, so the first off-screen frame after them can match in size and still has to build
    // everything.
    if (size == _size && _frameFramebuffer)
        return;
    _size = size;
    const bool multisampled = _quality.samples > 0;
    // Names are generated once and live until ReleaseTargets; a later resize only gives them new
    // storage below.
    if (!_frameFramebuffer) {
        glGenFramebuffers(1, &_resolveFramebuffer);
        glGenTextures(1, &_resolveColor);
        if (multisampled) {
            glGenFramebuffers(1, &_msFramebuffer);
            glGenRenderbuffers(1, &_msColor);
            glGenRenderbuffers(1, &_msDepth);
        } else {
            glGenRenderbuffers(1, &_resolveDepth);
        }
        // The scene is drawn into the multisampled framebuffer when there is one, otherwise
        // directly into the one that is presented. EndFrame compares the two names to know whether
        // a resolve is needed.
        _frameFramebuffer = multisampled ? _msFramebuffer : _resolveFramebuffer;
    }
    if (multisampled) {
        glBindRenderbuffer(GL_RENDERBUFFER, _msColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _quality.samples, GL_RGBA8, size.x, size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, _msDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, _quality.samples, GL_DEPTH_COMPONENT24, size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, _msFramebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _msColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _msDepth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::Error("The multisampled frame buffer cannot be made at this size");
    } else {
        glBindRenderbuffer(GL_RENDERBUFFER, _resolveDepth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    }
    glBindTexture(GL_TEXTURE_2D, _resolveColor);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The texture has no mipmaps, and the default minifying filter would expect them and leave it
    // incomplete. Nearest is enough because the frame is presented pixel for pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolveFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _resolveColor, 0);
    // Only colour is resolved from a multisampled frame, so this framebuffer needs depth just when
    // the scene is drawn into it directly.
    if (!multisampled)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _resolveDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("The frame buffer cannot be made at this size");
}

void Renderer::BeginFrame(glm::ivec2 pixelSize) {
    // A window with no area, such as 0 by 0, still gets a 1 by 1 frame, which keeps storage sizes
    // and aspect ratios away from zero.
    const glm::ivec2 size = glm::max(pixelSize, glm::ivec2(1));
    _direct = WindowFits(size);
    if (_direct) {
        // Targets left from an off-screen frame are given back as soon as the window can be used
        // directly.
        if (_frameFramebuffer)
            ReleaseTargets();
        _size = size;
    } else {
        ResizeTargets(size);
    }
    // Cameras learn the frame's size before RenderCameras asks them for matrices and pixel
    // rectangles.
    Camera::SetScreenSize(_size);
    _drawCount = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, FrameFramebuffer());
    glViewport(0, 0, _size.x, _size.y);
    // glClear obeys the scissor and the depth mask, so leftovers from earlier drawing would leave
    // part of the frame or its depth uncleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Renderer::RenderCameras() {
    // Drawing follows the order of the list, so a later camera lands on top of an earlier one
    // where their rectangles overlap.
    for (Camera* camera : Camera::AllByDepth())
        RenderCamera(*camera);
    // What is drawn after the cameras (the canvas, panels) covers the whole frame, not the last camera's viewport.
    glViewport(0, 0, _size.x, _size.y);
    _meshes.Prune();
}

// Collects what the camera sees, renders the sun's shadow map if it would show, then draws opaque
// batches, world lists and transparent batches into the camera's rectangle.
void Renderer::RenderCamera(const Camera& camera) {
    _batcher.Collect(camera.CullingMask(), camera.ViewProjection());
    const std::vector<DrawBatch*>& batches = _batcher.Batches();

    const Light* sun = Light::Sun();
    const std::optional<Bounds> casters =
        sun && sun->Shadows() ? ShadowedRegion(camera, *sun, _batcher.CasterBounds()) : std::nullopt;
    // A shadow of no strength changes nothing: neither its map nor its taps are worth drawing.
    _hasShadow = casters.has_value() && sun->ShadowStrength() > 0;
    // Has to come before the framebuffer and viewport are set below, since the shadow pass
    // replaces both, and before the instance upload, since it fills the same buffer.
    if (_hasShadow)
        RenderShadows(*sun, *casters);

    const glm::vec4 rect = camera.PixelRect();
    glBindFramebuffer(GL_FRAMEBUFFER, FrameFramebuffer());
    glViewport(static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.z), static_cast<int>(rect.w));
    // The viewport does not limit glClear, only the scissor does. Without it, a camera covering
    // half the frame would wipe the other half too.
    glScissor(static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.z), static_cast<int>(rect.w));
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    // With any other flag neither colour nor depth is cleared, and the camera draws onto what is
    // already there.
    if (camera.ClearFlags() == CameraClear::Color) {
        const glm::vec4 background = camera.BackgroundColor();
        glClearColor(background.r, background.g, background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.ClearFlags() == CameraClear::DepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);

    // Skipped when there is nothing to draw, which also keeps World() from compiling shaders for a
    // camera that sees no meshes.
    if (!batches.empty())
        SetMeshUniforms(camera, sun);
    // Unit 1 matches the uShadowMap value in SetMeshUniforms. Unit 0 is made active again so that
    // later texture binds do not replace the shadow map.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _shadowDepth);
    glActiveTexture(GL_TEXTURE0);

    // Every instance of the camera goes up in one buffer; batches draw from their part of it.
    _instanceData.clear();
    // Instances are laid out in batch order, transparent and opaque alike; DrawBatches finds its
    // offsets by walking the batches in this same order.
    for (const DrawBatch* batch : batches)
        _instanceData.insert(_instanceData.end(), batch->instances.begin(), batch->instances.end());
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceData.size() * sizeof(MeshInstance)),
                 _instanceData.data(), GL_STREAM_DRAW);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Clockwise triangles are the front ones here, and the shadow pass uses the same rule.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    // Opaque meshes go first and write depth, so the world lists and transparent meshes after them
    // are hidden where something solid stands in front.
    DrawBatches(false);
    DrawWorldLists(camera);
    // Set again because DrawWorldLists may or may not have reached Draw, which turns culling off
    // and depth writes back on. Transparent meshes test depth without writing it, so one does not
    // cut out another behind it.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    DrawBatches(true);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// Points the per-instance attributes at the instance numbered first in the shared buffer. OpenGL
// ES 3.0 has no instanced draw with a starting instance, so the offset goes into the pointers.
// They are recorded in the current vertex array, which is why callers bind the mesh beforehand.
void Renderer::BindInstances(std::size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    const std::size_t base = first * sizeof(MeshInstance);
    // A matrix attribute takes four locations, one per column: column 2 goes to location 5, 32
    // bytes after the start of the model matrix.
    for (int column = 0; column < 4; ++column) {
        const GLuint location = 3 + static_cast<GLuint>(column);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(MeshInstance, model) +
                                                            sizeof(glm::vec4) * static_cast<std::size_t>(column)));
        // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(MeshInstance, color)));
    glVertexAttribDivisor(7, 1);
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(MeshInstance, emission)));
    glVertexAttribDivisor(8, 1);
}

// Fills the programs for one camera. It runs after the shadow pass because it passes on
// _lightViewProjection, _shadowRadius and _hasShadow. Without a sun the direct light is black and
// sky and ground are white.
void Renderer::SetMeshUniforms(const Camera& camera, const Light* sun) {
    const glm::vec3 toLight = sun ? -glm::normalize(sun->Direction()) : glm::vec3(0, 1, 0);
    for (GlProgram& program : World().mesh) {
        // Uniforms belong to the program in use, so each program is made current before its values
        // are set.
        program.Use();
        program.Set("uViewProjection", camera.ViewProjection());
        program.Set("uLightViewProjection", _lightViewProjection);
        program.Set("uToLight", toLight);
        program.Set("uLightColor", sun ? sun->Color() * sun->Intensity() : glm::vec3(0));
        program.Set("uSky", sun ? sun->SkyColor() : glm::vec3(1));
        program.Set("uGround", sun ? sun->GroundColor() : glm::vec3(1));
        // The soft edge is asked for in world units; the map covers twice the light box's radius.
        program.Set("uShadowRadius", sun ? sun->ShadowSoftness() / (2 * _shadowRadius) : 0.0f);
        // RenderShadows spans depths from 0.5 to 3.5 radii, three radii in all. With a radius of
        // 10, one world unit is 1/30 of the map's depth range.
        program.Set("uDepthPerUnit", 1.0f / (3 * _shadowRadius));
        program.Set("uShadowStrength", _hasShadow ? sun->ShadowStrength() : 0.0f);
        program.Set("uShadowMap", 1);
    }
}

GlProgram& Renderer::MeshProgram(const Material& material) {
    std::array<GlProgram, 3>& programs = World().mesh;
    if (!material.lit)
        return programs[0];
    // A material that receives shadows falls back to the plain lit program when this camera has no
    // map, which saves the filter's taps.
    return programs[material.receivesShadows && _hasShadow ? 2 : 1];
}

// Draws one half of the batches, opaque or transparent, from the instance buffer RenderCamera has
// uploaded.
void Renderer::DrawBatches(bool transparent) {
    std::size_t first = 0;
    // Starts as null so that the first batch drawn makes its program current, whatever was in use
    // before; after that the program changes only when the batch's differs.
    const GlProgram* current = nullptr;
    for (const DrawBatch* batch : _batcher.Batches()) {
        const std::size_t count = batch->instances.size();
        if (count > 0 && batch->material->transparent == transparent) {
            GlProgram& program = MeshProgram(*batch->material);
            if (&program != current)
                program.Use();
            current = &program;
            const GpuMesh& gpu = _meshes.Bind(batch->mesh);
            BindInstances(first);
            glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(count));
            ++_drawCount;
        }
        // Skipped batches count too, because their instances are in the buffer. With batches of 3,
        // 2 and 4 where the second is transparent, the opaque pass draws from 0 and 5 and the
        // transparent one from 3.
        first += count;
    }
}

// Fits a light camera around the sphere that encloses the casters' box, then draws the casters'
// depth into the map. Leaves the light matrix and the radius for SetMeshUniforms.
void Renderer::RenderShadows(const Light& light, const Bounds& casters) {
    const glm::vec3 direction = glm::normalize(light.Direction());
    const glm::vec3 centre = casters.Center();
    // Half the box's diagonal: a box of 6 by 2 by 3 has a diagonal of 7 and so a radius of 3.5.
    // The lower limit keeps the projection from collapsing when the box is a single point.
    const float radius = std::max(glm::length(casters.Size()) * 0.5f, 0.01f);
    _shadowRadius = radius;
    // A light shining nearly straight down is almost parallel to the y axis, and lookAt cannot
    // build a sideways axis from two parallel vectors, so z takes over as up.
    const glm::vec3 up = std::fabs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 view = glm::lookAtLH(centre - direction * radius * 2.0f, centre, up);
    // The eye stands two radii back, so the sphere lies between one and three radii from it; the
    // planes at 0.5 and 3.5 leave half a radius spare at either end.
    const glm::mat4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, radius * 0.5f, radius * 3.5f);
    _lightViewProjection = projection * view;
    // Has to precede the upload: the shadowCasters lists are copied into the buffer below and
    // counted again while drawing, and both must see the same contents.
    _batcher.KeepCastersIn(Frustum(_lightViewProjection));

    _instanceData.clear();
    for (const DrawBatch* batch : _batcher.Batches())
        _instanceData.insert(_instanceData.end(), batch->shadowCasters.begin(), batch->shadowCasters.end());
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceData.size() * sizeof(MeshInstance)),
                 _instanceData.data(), GL_STREAM_DRAW);

    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glViewport(0, 0, _quality.shadowMapSize, _quality.shadowMapSize);
    glDepthMask(GL_TRUE);
    // Relies on the scissor being off, which BeginFrame, RenderCamera and Draw each see to;
    // otherwise depth from an earlier map would remain.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Back faces into the map keep lit faces free of acne.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_FRONT);
    GlProgram& program = World().shadow;
    program.Use();
    program.Set("uLightViewProjection", _lightViewProjection);
    std::size_t first = 0;
    for (const DrawBatch* batch : _batcher.Batches()) {
        const std::size_t count = batch->shadowCasters.size();
        // Transparent materials cast no shadow, but their casters were uploaded with the others,
        // so the offset still moves past them.
        if (count > 0 && !batch->material->transparent) {
            const GpuMesh& gpu = _meshes.Bind(batch->mesh);
            BindInstances(first);
            glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(count));
            ++_drawCount;
        }
        first += count;
    }
    glCullFace(GL_BACK);
}

void Renderer::DrawWorldLists(const Camera& camera) {
    std::vector<WorldDrawable*> drawables;
    // Copies the pointers that pass the camera's layer mask, so the sort below leaves the shared
    // list in its own order.
    for (WorldDrawable* drawable : WorldDrawable::Enabled())
        if (Layers::Contains(camera.CullingMask(), drawable->GameObject().Layer()))
            drawables.push_back(drawable);
    if (drawables.empty())
        return;
    const glm::vec3 eye = camera.GameObject().Transform().Position();
    // Lower orders first; within an order, far before near so blending reads right.
    std::sort(drawables.begin(), drawables.end(), [&](WorldDrawable* a, WorldDrawable* b) {
        // Orders 0 at distance 5, 0 at distance 9 and 1 at distance 20 come out as 9, 5, 20: the
        // distance decides only between equal orders.
        if (a->SortingOrder() != b->SortingOrder())
            return a->SortingOrder() < b->SortingOrder();
        return glm::distance(a->GameObject().Transform().Position(), eye) >
               glm::distance(b->GameObject().Transform().Position(), eye);
    });
    _worldList.Clear();
    // All of them fill one list in sorted order, which lets Draw join neighbours that share a
    // texture and clip.
    for (WorldDrawable* drawable : drawables)
        drawable->FillDrawList(_worldList, camera);
    Draw(_worldList, camera.ViewProjection(), true);
}

// Finds the GL texture for an id, falling back to the white pixel for 0 and for ids with no
// texture, so a list that names a missing one still draws in its vertex colours.
std::uint32_t Renderer::TextureName(TextureId id) {
    Texture* texture = id == 0 ? _white.get() : Texture::Find(id);
    return (texture ? texture : _white.get())->Upload();
}

// Uploads a list and draws its commands in order into the bound framebuffer. The current viewport
// has to be the one the matrix was made for, as clip rectangles are turned into pixels with it.
// Blending is left on and culling off, so callers that need otherwise set them afterwards.
void Renderer::Draw(const DrawList& list, const glm::mat4& viewProjection, bool depthTest) {
    if (list.indices.empty() || list.commands.empty())
        return;
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    glBindVertexArray(_listArray);
    glBindBuffer(GL_ARRAY_BUFFER, _listVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(DrawVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _listIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
    _listProgram.Use();
    _listProgram.Set("uViewProjection", viewProjection);
    _listProgram.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    // Flat shapes are drawn whichever way they are wound, including when the projection mirrors
    // them.
    glDisable(GL_CULL_FACE);
    if (depthTest)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    // Lists may be hidden by depth but do not write it, so overlapping shapes blend in list order.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const std::vector<DrawCommand>& commands = list.commands;
    for (std::size_t i = 0; i < commands.size();) {
        // One draw per run of commands that share texture and clip and follow each other.
        std::size_t end = i + 1;
        std::uint32_t count = commands[i].indexCount;
        // Index ranges must touch: commands at 0 with 6 indices and at 6 with 12 become one draw
        // of 18, while a next one starting at 24 begins a new run. Joining neighbours only keeps
        // the drawing order.
        while (end < commands.size() && commands[end].texture == commands[i].texture &&
               commands[end].clip == commands[i].clip && commands[end].firstIndex == commands[i].firstIndex + count) {
            count += commands[end].indexCount;
            ++end;
        }
        if (const std::optional<glm::vec4>& clipRect = commands[i].clip) {
            const glm::vec4 clip = *clipRect;
            // Starts inside out so that the first corner sets both ends. Taking the minimum and
            // maximum matters because a projection with y pointing down swaps which corner is
            // lower on screen.
            glm::vec2 lo{1e9f}, hi{-1e9f};
            for (glm::vec2 corner : {glm::vec2(clip.x, clip.y), glm::vec2(clip.x + clip.z, clip.y + clip.w)}) {
                // The clip holds x, y, width and height on the list's z = 0 plane. In a viewport
                // of 800 by 600 at the origin, a corner at (-0.5, 0.5) after the divide lands on
                // pixel (200, 450).
                const glm::vec4 projected = viewProjection * glm::vec4(corner, 0, 1);
                const glm::vec2 ndc = glm::vec2(projected) / projected.w;
                const glm::vec2 pixel{
                    static_cast<float>(viewport[0]) + (ndc.x * 0.5f + 0.5f) * static_cast<float>(viewport[2]),
                    static_cast<float>(viewport[1]) + (ndc.y * 0.5f + 0.5f) * static_cast<float>(viewport[3])};
                lo = glm::min(lo, pixel);
                hi = glm::max(hi, pixel);
            }
            glEnable(GL_SCISSOR_TEST);
            // Rounds outwards so that partly covered pixels stay: 10.3 to 20.2 becomes 10 to 21, a
            // width of 11. The width and height are kept from going negative, which glScissor
            // rejects.
            const glm::ivec2 from = glm::ivec2(glm::floor(lo)), to = glm::ivec2(glm::ceil(hi));
            glScissor(from.x, from.y, std::max(to.x - from.x, 0), std::max(to.y - from.y, 0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        if (count > 0) {
            // The last argument of the draw is a byte offset into the bound index buffer: a first
            // index of 6 starts at byte 24.
            glBindTexture(GL_TEXTURE_2D, TextureName(commands[i].texture));
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<std::size_t>(commands[i].firstIndex) *
                                                         sizeof(std::uint32_t)));
            ++_drawCount;
        }
        i = end;
    }
    // A clipped last run would otherwise go on cutting later drawing, and depth writes left off
    // would stop the next depth clear.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// Brings an off-screen frame into the window and leaves the window's framebuffer bound. A direct
// frame is already there.
void Renderer::EndFrame() {
    if (_direct)
        return;
    // Averages the samples into the plain texture, since a shader using an ordinary sampler cannot
    // read the multisampled renderbuffer. A resolving blit needs equal source and destination
    // rectangles.
    if (_frameFramebuffer != _resolveFramebuffer) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _msFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFramebuffer);
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // Drawn rather than blitted: a blit may not write into a multisampled window.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _size.x, _size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    // Made on the first frame that needs it; a renderer that always draws straight to the window
    // never builds it.
    if (!_presentProgram)
        _presentProgram = std::make_unique<GlProgram>(Shaders::PresentVertex, Shaders::PresentFragment);
    _presentProgram->Use();
    _presentProgram->Set("uFrame", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _resolveColor);
    glBindVertexArray(_emptyArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

// Returns the frame as opaque RGBA rows from the top down. A multisampled frame reaches the
// framebuffer read here only in EndFrame, so call that first.
std::vector<std::uint8_t> Renderer::ReadPixels() const {
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(_size.x) * static_cast<std::size_t>(_size.y) * 4);
    if (rows.empty())
        return rows;
    // The window's buffer holds a frame drawn into it until the swap.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _direct ? 0 : _resolveFramebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL reads bottom-up; images are top-down.
    const std::size_t stride = static_cast<std::size_t>(_size.x) * 4;
    // Swaps each row with its mirror: with a height of 5, rows 0 and 4 then 1 and 3, and row 2
    // stays put.
    for (int y = 0; y < _size.y / 2; ++y)
        std::swap_ranges(rows.begin() + static_cast<std::ptrdiff_t>(y * stride),
                         rows.begin() + static_cast<std::ptrdiff_t>((y + 1) * stride),
                         rows.begin() + static_cast<std::ptrdiff_t>((_size.y - 1 - y) * stride));
    // Blending can leave alpha below 255, which would make parts of a saved image see-through.
    for (std::size_t i = 3; i < rows.size(); i += 4)
        rows[i] = 255;
    return rows;
}

bool Renderer::Capture(const std::string& path) const {
    // The surface made below points into this vector instead of copying it, so the vector has to
    // outlive it.
    std::vector<std::uint8_t> pixels = ReadPixels();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), _size.x, _size.y, 32, _size.x * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        Log::Error(std::string("Cannot capture the frame: ") + SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved)
        Log::Error("Cannot write " + path + ": " + IMG_GetError());
    return saved;
}

} // namespace Engine
