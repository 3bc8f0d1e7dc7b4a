/*
 * Adds to the base button a minimum gap between clicks, haptic and sound feedback, a tint over
 * several graphics and a face that sinks. Base clicks go through AcceptClick, which raises
 * OnClickWithInterval for those it lets pass; state changes go through DoStateTransition.
 */
#include "ui/widgets/UIAppButton.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "kit/Logging.h"
#include "kit/VibrationManager.h"
#include "services/sound/SoundEffectManager.h"

#include <fmt/format.h>

namespace Game::UI {

namespace {

const char* TransitionName(Engine::Transition transition) {
    switch (transition) {
    case Engine::Transition::None:
        return "None";
    case Engine::Transition::ColorTint:
        return "ColorTint";
    case Engine::Transition::SpriteSwap:
        return "SpriteSwap";
    case Engine::Transition::Animation:
        return "Animation";
    }
    return "?";
}

void CollectGraphics(const Engine::GameObject& root, std::vector<Engine::Ref<Engine::Graphic>>& into) {
    for (Engine::Graphic* graphic : root.GetComponentsInChildren<Engine::Graphic>())
        into.emplace_back(graphic);
}

} // namespace

void UIAppButton::Awake() {
    Button::Awake();
    // Bound at wiring rather than at the first frame, so a click never finds the button unbound.
    _clickSubscription = Button::Clicked().Subscribe([this] { AcceptClick(); });
}

void UIAppButton::AcceptClick() {
    const double now = Engine::Time::Now();
    // With an interval of 0.5 s, a click accepted at 10.0 blocks others until 10.5. One at 10.3 is
    // dropped without feedback and does not lengthen the wait.
    if (now < _nextInputTime)
        return;
    _nextInputTime = now + _inputInterval;
    if (_hapticEnabled)
        VerdiloxTeamQuil::VibrationManager::Haptic(VerdiloxTeamQuil::HapticType::Selection);
    if (_soundEnabled)
        if (SoundEffectManager* sound = SoundEffectManager::Instance())
            sound->PlayOneShot("click");
    if (_onClickWithInterval.Count() > 0)
        _onClickWithInterval.Invoke();
}

// The list is built once, so graphics added later are not tinted. While there is no target graphic
// nothing is marked as found, and the next call looks again.
const std::vector<Engine::Ref<Engine::Graphic>>& UIAppButton::Graphics() {
    if (_graphicsFound)
        return _graphics;
    Engine::Graphic* target = TargetGraphic();
    if (!target)
        return _graphics;
    _graphicsFound = true;
    const Engine::Transform* parent = target->GameObject().Transform().Parent();
    // A target below the button brings in everything under its parent. For a target on the button
    // itself the search starts at the button, so its neighbours are not tinted.
    if (&target->GameObject() == &GameObject() || !parent)
        CollectGraphics(GameObject(), _graphics);
    else
        CollectGraphics(parent->GameObject(), _graphics);
    return _graphics;
}

void UIAppButton::SetSinkingFace(Engine::RectTransform& face, float depth) {
    _face = &face;
    // The face must be at rest when this is called, since each later Sink places it relative to
    // this point.
    _faceRest = face.AnchoredPosition();
    _sinkDepth = depth;
}

void UIAppButton::Sink(bool pressed) {
    // Measured from the rest position, so presses do not add up: rest y 10 with depth 6 gives 4
    // pressed and 10 released.
    if (_face)
        _face->SetAnchoredPosition(_faceRest - glm::vec2(0, pressed ? _sinkDepth : 0));
}

void UIAppButton::DoStateTransition(Engine::SelectionState state, bool instant) {
    const Engine::ColorBlock& colors = Colors();
    const glm::vec4 color = colors.For(state) * colors.colorMultiplier;
    if (!GameObject().ActiveInHierarchy() || Transition() == Engine::Transition::None)
        return;
    // Done before the tint check, so a button with an unsupported transition still sinks, while an
    // inactive one or one with None does not.
    Sink(state == Engine::SelectionState::Pressed);
    if (Transition() != Engine::Transition::ColorTint) {
        VerdiloxTeamQuil::Logging::Warning(fmt::format("Not implemented transition: {}", TransitionName(Transition())));
        return;
    }
    for (const Engine::Ref<Engine::Graphic>& graphic : Graphics())
        if (graphic)
            FadeTint(*graphic, color, instant ? 0 : colors.fadeDuration);
}

} // namespace Game::UI
