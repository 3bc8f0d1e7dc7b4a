#pragma once
// Camera: draws the layers of its culling mask into its viewport, in order of Depth (lowest first).
// Space is left-handed with y up and the camera looking along its +z; screen points are pixels from the
// bottom-left corner of the whole screen, with z the distance in front of the camera.
// Misuse: reading Aspect or converting points before the screen size is known (it starts at 540x960).
#include "engine/render/EnabledList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Physics.h"

#include <cstdint>
#include <glm/glm.hpp>

namespace Engine {

enum class CameraClear { Color, DepthOnly, Nothing };

class Camera : public Component {
public:
    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Half the height seen, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // Vertical field of view in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClip() const { return _near; }
    void SetNearClip(float distance) { _near = distance; }
    float FarClip() const { return _far; }
    void SetFarClip(float distance) { _far = distance; }

    CameraClear ClearFlags() const { return _clear; }
    glm::vec4 BackgroundColor() const { return _background; }
    void SetBackgroundColor(glm::vec4 color) { _background = color; }

    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    Layers::Mask CullingMask() const { return _cullingMask; }
    // Normalised rectangle of the screen (x, y, width, height), from the bottom-left.
    glm::vec4 Viewport() const { return _viewport; }
    void SetViewport(glm::vec4 rect) { _viewport = rect; }

    // Viewport in pixels and its width over height.
    glm::vec4 PixelRect() const;
    float Aspect() const;

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    Ray ScreenPointToRay(glm::vec2 screenPoint) const;
    // Screen pixels, and in z the distance along the view direction.
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    // A screen point with z the distance along the view direction, back into the world.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;

    // Every camera that is active and enabled, sorted by depth.
    static std::vector<Camera*> AllByDepth();
    // The enabled camera tagged "MainCamera", else the first by depth; nullptr when there is none.
    static Camera* Main();

    // The size of the whole screen in pixels, which the renderer and the host keep up to date.
    static glm::ivec2 ScreenSize();
    static void SetScreenSize(glm::ivec2 size);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _orthographic = false;
    float _orthographicSize = 5;
    float _fieldOfView = 60;
    float _near = 0.3f;
    float _far = 1000;
    CameraClear _clear = CameraClear::Color;
    glm::vec4 _background{0.19f, 0.3f, 0.47f, 1};
    float _depth = 0;
    Layers::Mask _cullingMask = Layers::Everything;
    glm::vec4 _viewport{0, 0, 1, 1};
    std::uint64_t _enabledAt = 0;
    EnabledSlot _slot;
};

} // namespace Engine
