/*
 * Keeps the state of one draggable block: where it was picked up, whether it is held, and the
 * colours to give back. Start records colliders and colours by child number; OnMoveBegin and
 * OnMoveEnd bracket a drag, and the driver moves the block between them. The driver calls
 * ReturnToOriginalHeight and SnapToGrid before OnMoveEnd, since the target test that decides the
 * final colours reads the position as it stands.
 */
#include "debug/prototype/BlockMover.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <stdexcept>

namespace Game::Dev {
namespace {

// With a step of 0.5, 1.3 becomes 2.6 steps, rounds to 3 and returns 1.5. The step is a divisor,
// so it must not be 0.
float SnapToMultiple(float value, float step) { return std::nearbyint(value / step) * step; }

} // namespace

void BlockMover::Start() {
    const Engine::Transform& block = Transform();
    // Both lists get one slot per child, so slot k matches child k even when that child has no
    // collider or renderer and its slot stays empty.
    _childColliders.assign(static_cast<std::size_t>(block.ChildCount()), {});
    _originalChildColors.assign(static_cast<std::size_t>(block.ChildCount()), {});
    for (int k = 0; k < block.ChildCount(); ++k) {
        Engine::GameObject& child = block.Child(k).GameObject();
        if (Engine::Collider* collider = child.GetComponent<Engine::Collider>())
            _childColliders[static_cast<std::size_t>(k)] = *collider;
        for (const Engine::MeshRenderer* renderer : child.GetComponentsInChildren<Engine::MeshRenderer>(true))
            _originalChildColors[static_cast<std::size_t>(k)].push_back(renderer->Color());
    }
}

void BlockMover::OnMoveBegin() {
    _isDragging = true;
    _originalPosition = Transform().Position();
    if (const Engine::Camera* camera = Engine::Camera::Main()) {
        const glm::vec2 pointer = Engine::Input::MousePosition();
        _dragStartPosition = camera->ScreenToWorldPoint({pointer.x, pointer.y, camera->NearClip()});
    }
    SetColors(_settings.childColors);
    for (const Engine::Ref<Engine::Collider>& collider : _childColliders)
        if (collider)
            collider->SetEnabled(true);
}

void BlockMover::OnMoveEnd() {
    _isDragging = false;
    if (IsBlocked())
        Engine::Log::Info(BlockedMessage);
    else
        ResetColors();
}

bool BlockMover::IsBlocked() const {
    const glm::vec3 position = Transform().Position();
    // The distance counts height too: a block held 0.2 above a target fails the default threshold
    // of 0.1. Without targets the answer is false.
    for (const glm::vec3& target : _settings.correctPositions)
        if (glm::distance(position, target) < _settings.snapThreshold)
            return true;
    return false;
}

void BlockMover::SetColors(const std::vector<glm::vec4>& colors) {
    if (colors.empty())
        throw std::invalid_argument("A held block needs at least one colour");
    // One counter runs across all pieces, and inactive renderers do not advance it: with two
    // colours, five active renderers get 0, 1, 0, 1, 0.
    std::size_t r = 0;
    for (const Engine::Transform* child : Transform().Children())
        for (const Engine::Transform* part : child->Children())
            for (Engine::MeshRenderer* renderer : part->GameObject().GetComponentsInChildren<Engine::MeshRenderer>())
                if (renderer->IsActiveAndEnabled())
                    renderer->SetColor(colors[r++ % colors.size()]);
}

void BlockMover::ResetColors() {
    const Engine::Transform& block = Transform();
    const std::size_t recorded = std::min(_originalChildColors.size(), static_cast<std::size_t>(block.ChildCount()));
    for (std::size_t k = 0; k < recorded; ++k) {
        // The renderers are searched for just as in Start, with the same flag, so entry i is the
        // colour recorded for renderer i.
        const std::vector<glm::vec4>& colors = _originalChildColors[k];
        const std::vector<Engine::MeshRenderer*> renderers =
            block.Child(static_cast<int>(k)).GameObject().GetComponentsInChildren<Engine::MeshRenderer>(true);
        for (std::size_t i = 0; i < renderers.size() && i < colors.size(); ++i)
            renderers[i]->SetColor(colors[i]);
    }
}

void BlockMover::SnapToGrid() {
    const glm::vec3 p = Transform().Position();
    const float step = _settings.gridSize;
    Transform().SetPosition({SnapToMultiple(p.x, step), SnapToMultiple(p.y, step), SnapToMultiple(p.z, step)});
}

bool BlockMover::CheckCorrectPosition() const {
    if (!IsBlocked())
        return false;
    Engine::Log::Info(CorrectMessage);
    return true;
}

void BlockMover::ReturnToOriginalHeight() {
    const glm::vec3 p = Transform().Position();
    Transform().SetPosition({p.x, _originalPosition.y, p.z});
}

} // namespace Game::Dev
