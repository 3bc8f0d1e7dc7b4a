/*
 * Turns a camera's settings and its object's pose into matrices, and uses them to carry points
 * between the world and screen pixels. The conversions go through the pixel rectangle, worked out
 * at each call from the viewport and one screen size shared by all cameras, so a resize takes
 * effect at once. OnEnable and OnDisable keep a shared list of cameras, from which AllByDepth
 * makes a sorted copy and Main picks.
 */
#include "engine/render/Camera.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

namespace {
EnabledList<Camera>& List() {
    static EnabledList<Camera> list;
    return list;
}
glm::ivec2& Screen() {
    static glm::ivec2 size{540, 960};
    return size;
}
} // namespace

glm::vec4 Camera::PixelRect() const {
    const glm::vec2 screen = ScreenSize();
    return {_viewport.x * screen.x, _viewport.y * screen.y, _viewport.z * screen.x, _viewport.w * screen.y};
}

float Camera::Aspect() const {
    const glm::vec4 rect = PixelRect();
    // A rectangle without height gives 1 instead of a division by zero; a full viewport on 540x960
    // gives 0.5625.
    return rect.w > 0 ? rect.z / rect.w : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
    const Engine::Transform& transform = GameObject().Transform();
    const glm::vec3 eye = transform.Position();
    return glm::lookAtLH(eye, eye + transform.Forward(), transform.Up());
}

glm::mat4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    // At size 5 and aspect 0.5625 the orthographic view is 10 units high and 5.625 wide.
    if (_orthographic)
        return glm::orthoLH_NO(-_orthographicSize * aspect, _orthographicSize * aspect, -_orthographicSize,
                               _orthographicSize, _near, _far);
    return glm::perspectiveLH_NO(glm::radians(_fieldOfView), aspect, _near, _far);
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
    const glm::vec3 nearPoint = ScreenToWorldPoint({screenPoint, _near});
    // A second point one unit deeper on the same pixel gives the direction, so the ray starts on
    // the near plane, not at the eye.
    const glm::vec3 farPoint = ScreenToWorldPoint({screenPoint, _near + 1});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec4 clip = ViewProjection() * glm::vec4(world, 1);
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    const glm::vec4 rect = PixelRect();
    const float distance = glm::dot(world - GameObject().Transform().Position(), GameObject().Transform().Forward());
    // A negative distance marks a point behind the camera, whose x and y perspective mirrors.
    return {rect.x + (ndc.x * 0.5f + 0.5f) * rect.z, rect.y + (ndc.y * 0.5f + 0.5f) * rect.w, distance};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    const glm::vec4 rect = PixelRect();
    const glm::vec2 ndc{(screen.x - rect.x) / rect.z * 2 - 1, (screen.y - rect.y) / rect.w * 2 - 1};
    const glm::mat4 inverse = glm::inverse(ViewProjection());
    const glm::vec4 nearH = inverse * glm::vec4(ndc, -1, 1);
    const glm::vec4 farH = inverse * glm::vec4(ndc, 1, 1);
    const glm::vec3 nearPoint = glm::vec3(nearH) / nearH.w, farPoint = glm::vec3(farH) / farH.w;
    // Walk the pixel's line of sight until it is z in front of the camera.
    const glm::vec3 forward = GameObject().Transform().Forward();
    const glm::vec3 eye = GameObject().Transform().Position();
    const float nearDepth = glm::dot(nearPoint - eye, forward), farDepth = glm::dot(farPoint - eye, forward);
    // Depth grows evenly along the line: with planes at 0.3 and 1000, z 500.15 gives t 0.5.
    // Unclamped, t also reaches depths outside the planes.
    const float t = (screen.z - nearDepth) / (farDepth - nearDepth);
    return nearPoint + (farPoint - nearPoint) * t;
}

std::vector<Camera*> Camera::AllByDepth() {
    // Sorting needs a copy, because each camera's slot holds its index in the shared list.
    std::vector<Camera*> cameras = List().Members();
    // Equal depths keep the order in which the cameras were enabled.
    std::sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) {
        return a->_depth != b->_depth ? a->_depth < b->_depth : a->_enabledAt < b->_enabledAt;
    });
    return cameras;
}

Camera* Camera::Main() {
    const std::vector<Camera*> cameras = AllByDepth();
    for (Camera* camera : cameras)
        if (camera->GameObject().CompareTag("MainCamera"))
            return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

glm::ivec2 Camera::ScreenSize() { return Screen(); }
// At least one pixel each way, so 0x0 is stored as 1x1.
void Camera::SetScreenSize(glm::ivec2 size) { Screen() = glm::max(size, glm::ivec2(1)); }

void Camera::OnEnable() {
    static std::uint64_t enabled = 0;
    // Enabling again takes a new number, which puts the camera behind its equals in depth.
    _enabledAt = ++enabled;
    List().Add(*this, _slot);
}
void Camera::OnDisable() { List().Remove(_slot); }

} // namespace Engine
