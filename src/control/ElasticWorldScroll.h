#pragma once
// ElasticWorldScroll: drags a world object with the pointer, then lets it glide on with inertia; beyond its
// limits it is pulled back elastically and never rests more than one unit past them while it moves. A release
// at or below the stop speed leaves it where it is, even outside the limits. The event system calls its pointer
// handlers for its interface object.
#include "engine/canvas/events/PointerHandlers.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <glm/glm.hpp>

namespace Game {

class ElasticWorldScroll : public Engine::Component,
                           public Engine::PointerDownHandler,
                           public Engine::PointerUpHandler,
                           public Engine::DragHandler {
public:
    struct Settings {
        glm::vec2 scrollLimits{0}; // x limit, z limit
        float scrollSensitivity = 1.0f;
        float inertiaDamping = 0.135f;
        float elasticity = 0.1f;
        float stopThreshold = 0.01f;
    };

    void Setup(Engine::GameObject& container, Settings settings);
    glm::vec3 Velocity() const { return _velocity; }
    bool IsDragging() const { return _isDragging; }

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& /*event*/) override {}
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& /*event*/) override {}

protected:
    void Update() override;

private:
    static void Pull(float& p, float& v, float limit, float elasticity);

    Engine::Ref<Engine::GameObject> _container;
    Settings _settings;
    glm::vec3 _velocity{0};
    glm::vec2 _lastMousePosition{0};
    bool _isDragging = false;
};

} // namespace Game
