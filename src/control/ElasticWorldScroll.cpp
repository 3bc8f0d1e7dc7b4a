/*
 * While the pointer is down, drags move the container without limits and record its speed. After
 * release, Update carries it on at that speed, applies the limits and damps it to a stop.
 */
#include "control/ElasticWorldScroll.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Game {

void ElasticWorldScroll::Setup(Engine::GameObject& container, Settings settings) {
    _container = container;
    _settings = settings;
}

void ElasticWorldScroll::OnPointerDown(const Engine::PointerEvent& event) {
    _isDragging = true;
    _velocity = glm::vec3(0);
    _lastMousePosition = event.position;
}

void ElasticWorldScroll::OnDrag(const Engine::PointerEvent& event) {
    if (!_container)
        return;
    const glm::vec2 d = (event.position - _lastMousePosition) * _settings.scrollSensitivity;
    Engine::Transform& t = _container->Transform();
    t.SetPosition(t.Position() + glm::vec3(d.x, 0, d.y));
    _lastMousePosition = event.position;
    const float dt = Engine::Time::DeltaTime();
    // A frame time of zero would divide by zero; the speed measured before is kept.
    if (dt > 0)
        _velocity = glm::vec3(d.x, 0, d.y) / dt;
}

void ElasticWorldScroll::OnPointerUp(const Engine::PointerEvent& /*event*/) { _isDragging = false; }

// Outside [-limit, limit] the speed turns back towards the limit, and the position stays within one unit of it.
void ElasticWorldScroll::Pull(float& p, float& v, float limit, float elasticity) {
    const float inside = std::clamp(p, -limit, limit);
    if (p != inside) {
        // The speed comes from the full overshoot, before the position is clamped: limit 5, p = 7
        // and elasticity 0.1 give v = -0.2 and p = 6.
        v = -(p - inside) * elasticity;
        p = std::clamp(p, -limit - 1, limit + 1);
    }
}

void ElasticWorldScroll::Update() {
    if (_isDragging || !_container)
        return;
    if (glm::length(_velocity) <= _settings.stopThreshold) {
        _velocity = glm::vec3(0);
        return;
    }
    const float dt = Engine::Time::DeltaTime();
    Engine::Transform& t = _container->Transform();
    glm::vec3 p = t.Position() + _velocity * dt;
    Pull(p.x, _velocity.x, _settings.scrollLimits.x, _settings.elasticity);
    Pull(p.z, _velocity.z, _settings.scrollLimits.y, _settings.elasticity);
    t.SetPosition(p);
    // At 60 frames a second the exponent is 1, so damping 0.135 keeps 86.5% of the speed per
    // frame; other rates decay equally over the same time.
    _velocity *= std::pow(1 - _settings.inertiaDamping, dt * 60);
}

} // namespace Game
