/*
 * Plays animation clips on an object and its descendants by stepping a small state machine per
 * layer. Each Advance runs the layers in order: a pending trigger may switch the state, time moves
 * on, an exit time may switch it again, and the resulting pose is written to the targets. Every
 * switch goes through Enter, which overwrites the layer's slot in _layers. Those slots point into
 * the controller's state lists, so they stay valid only while _controller holds that controller. A
 * later layer writes after an earlier one and wins where both animate the same property.
 */
#include "engine/canvas/animation/Animator.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace Engine {

int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u; // FNV-1a
    // Each byte goes through unsigned char, so non-ASCII bytes are not sign-extended and hash the
    // same whether plain char is signed or not.
    for (char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(hash);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // Replaces every slot, because the old ones point into the previous controller's states. The
    // cached targets go too. No pose is written here; that waits for the next Advance or OnEnable.
    _layers.assign(_controller ? _controller->layers.size() : 0, Playing{});
    _targets.clear();
    for (std::size_t i = 0; i < _layers.size(); ++i)
        Enter(i, FindState(_controller->layers[i], StringToHash(_controller->layers[i].defaultState)), 0);
}

void Animator::SetTrigger(int hash) {
    if (IsActiveAndEnabled())
        _triggers.insert(hash);
}

// Matches by hash only, so if two names in a layer share a hash, the first in the list is found.
// Returns null for an unknown name, which Enter accepts and which leaves the layer playing
// nothing.
const AnimatorState* Animator::FindState(const AnimatorLayer& layer, int hash) const {
    for (const AnimatorState& state : layer.states)
        if (StringToHash(state.name) == hash)
            return &state;
    return nullptr;
}

void Animator::Enter(std::size_t layer, const AnimatorState* state, float normalizedTime) {
    // Turns the normalised start into seconds: 0.5 in a 2 second clip starts at 1 second. Without
    // a clip the length is 0, so the state starts at 0 whatever was asked.
    const float length = state && state->clip ? state->clip->length : 0;
    _layers[layer] = {state, normalizedTime * length};
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (!_controller || layer < 0 || static_cast<std::size_t>(layer) >= _layers.size()) {
        Log::Error("animator has no layer " + std::to_string(layer) + ": " + GameObject().Name());
        return;
    }
    const AnimatorState* state = FindState(_controller->layers[static_cast<std::size_t>(layer)], stateHash);
    if (!state) {
        Log::Error("animator has no such state: " + GameObject().Name());
        return;
    }
    // Only the slot changes. The object keeps its old pose until the next Advance, which may also
    // move the layer on through a trigger or exit time.
    Enter(static_cast<std::size_t>(layer), state, normalizedTime);
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= _layers.size())
        return {};
    const Playing& playing = _layers[static_cast<std::size_t>(layer)];
    if (!playing.state)
        return {};
    const AnimationClip* clip = playing.state->clip.get();
    const float length = clip ? clip->length : 0;
    // A state without length counts as finished from the start.
    return {StringToHash(playing.state->name), length > 0 ? playing.time / length : 1.0f, length, clip && clip->loop};
}

// A clip used by several states is listed once for each of them.
std::vector<std::shared_ptr<const AnimationClip>> Animator::Clips() const {
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    if (_controller)
        for (const AnimatorLayer& layer : _controller->layers)
            for (const AnimatorState& state : layer.states)
                if (state.clip)
                    clips.push_back(state.clip);
    return clips;
}

// Takes at most one transition for the layer. The trigger stays in _triggers, so later layers can
// react to the same one in this Advance.
bool Animator::TakeTrigger(std::size_t layer, std::set<int>& used) {
    const AnimatorLayer& definition = _controller->layers[layer];
    const AnimatorState* current = _layers[layer].state;
    // Transitions from any state are looked at first, then those of the current state, each in order.
    for (const bool fromAny : {true, false})
        for (const AnimatorTransition& transition : definition.transitions) {
            if (!transition.trigger || transition.from.empty() != fromAny)
                continue;
            if (!fromAny && (!current || transition.from != current->name))
                continue;
            // Skipping a transition into the state already playing keeps a repeated trigger from
            // restarting it at time 0.
            if (fromAny && current && transition.to == current->name)
                continue;
            const int hash = StringToHash(*transition.trigger);
            if (!_triggers.contains(hash))
                continue;
            used.insert(hash);
            Enter(layer, FindState(definition, StringToHash(transition.to)), 0);
            return true;
        }
    return false;
}

void Animator::TakeExitTime(std::size_t layer) {
    const Playing& playing = _layers[layer];
    if (!playing.state)
        return;
    // Looping time is not wrapped here, so at speed 1 an exit time of 3 on a looping state waits
    // for three full passes. A state without length reports 1, so any exit time up to 1 passes at
    // once.
    const float normalized = CurrentState(static_cast<int>(layer)).normalizedTime;
    for (const AnimatorTransition& transition : _controller->layers[layer].transitions)
        if (!transition.trigger && transition.exitTime && transition.from == playing.state->name &&
            normalized >= *transition.exitTime) {
            const float length = playing.state->clip ? playing.state->clip->length : 0;
            // Must be worked out before Enter, since playing refers to the slot that Enter
            // overwrites. The time past the exit point carries into the next state: with a 2
            // second clip, exit time 0.75 and 1.6 seconds played, the next state starts at 0.1.
            // One switch is made per Advance, even if the new state could already be left.
            const float over = playing.time - *transition.exitTime * length;
            Enter(layer, FindState(_controller->layers[layer], StringToHash(transition.to)), 0);
            _layers[layer].time = std::max(0.0f, over);
            return;
        }
}

void Animator::Advance(float seconds) {
    if (!_controller)
        return;
    std::set<int> used;
    for (std::size_t layer = 0; layer < _layers.size(); ++layer) {
        // Triggers come before time, so a state entered by one receives the whole step. Exit times
        // come after it, so they see the new time.
        TakeTrigger(layer, used);
        Playing& playing = _layers[layer];
        if (playing.state)
            playing.time += seconds * playing.state->speed;
        TakeExitTime(layer);
        Apply(_layers[layer]);
    }
    // Triggers nobody took are dropped rather than kept for a later state.
    _triggers.clear();
}

void Animator::Update() { Advance(_unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void Animator::OnEnable() {
    // Writes the pose again where each layer stopped, without moving time.
    for (const Playing& playing : _layers)
        Apply(playing);
}

// Together with the check in SetTrigger, this means no trigger from before the pause fires after
// the animator is enabled again.
void Animator::OnDisable() { _triggers.clear(); }

Engine::GameObject* Animator::Target(const std::string& path) {
    if (path.empty())
        return &GameObject();
    auto it = _targets.find(path);
    // An empty reference is looked up again on each call, so a child created later or replaced
    // after being destroyed is still found. A live one is kept by path, even if the object has
    // since been renamed or moved.
    if (it == _targets.end() || !it->second) {
        Engine::Transform* found = Transform().Find(path);
        it = _targets.insert_or_assign(path, Ref<Engine::GameObject>(found ? &found->GameObject() : nullptr)).first;
    }
    return it->second.Get();
}

void Animator::Apply(const Playing& playing) {
    if (!playing.state || !playing.state->clip)
        return;
    const AnimationClip& clip = *playing.state->clip;
    float time = playing.time;
    // Looping time wraps, so 5 seconds in a 2 second clip samples at 1. Other clips hold their
    // last moment. A looping clip of length 0 takes the second branch, because fmod by zero gives
    // NaN.
    if (clip.loop && clip.length > 0)
        time = std::fmod(time, clip.length);
    else
        time = std::min(time, clip.length);
    for (const AnimationCurve& curve : clip.curves) {
        Engine::GameObject* target = Target(curve.path);
        if (!target)
            continue;
        const glm::vec4 value = curve.Sample(time);
        Engine::Transform& transform = target->Transform();
        switch (curve.property) {
        case AnimatedProperty::Position:
            // UI objects are placed by their rectangle, which would undo a moved transform.
            if (auto* rect = target->GetComponent<RectTransform>())
                rect->SetAnchoredPosition({value.x, value.y});
            else
                transform.SetLocalPosition({value.x, value.y, transform.LocalPosition().z});
            break;
        case AnimatedProperty::Scale:
            transform.SetLocalScale(glm::vec3(value.x));
            break;
        case AnimatedProperty::Rotation:
            transform.SetLocalEulerAngles({0, 0, value.x});
            break;
        case AnimatedProperty::Alpha:
            if (auto* group = target->GetComponent<CanvasGroup>())
                group->SetAlpha(value.x);
            break;
        case AnimatedProperty::Color:
            if (auto* graphic = target->GetComponent<Graphic>())
                graphic->SetColor(value);
            break;
        case AnimatedProperty::Active:
            // The animator's own object is left alone: switching it off would make the animator
            // inactive, and then it ignores triggers too.
            if (target != &GameObject())
                target->SetActive(value.x >= 0.5f);
            break;
        }
    }
}

} // namespace Engine
