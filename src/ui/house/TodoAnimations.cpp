/*
 * Builds one shared controller from three keyed states and offers a coroutine that plays a state
 * and waits for its end. Each state keys the body's alpha and scale and whether the tick is
 * active, so entering one replaces what the state before it left there.
 */
#include "ui/house/TodoAnimations.h"

#include "engine/async/WaitUntil.h"
#include "engine/async/Yield.h"
#include "ui/AnimationKeys.h"

#include <utility>
#include <vector>

namespace Game::UI::TodoAnimations {

namespace {

using Engine::AnimatedProperty;
using Engine::AnimatorState;

using namespace AnimationKeys;

AnimatorState IdleState() {
    return State(Idle, 0.1f, true,
                 {{Body, AnimatedProperty::Alpha, {Key(0, 1)}},
                  {Body, AnimatedProperty::Scale, {Key(0, 1)}},
                  {Tick, AnimatedProperty::Active, {Key(0, 0)}}});
}

// The next entry of the room grows in from a little smaller, with a slight overshoot.
AnimatorState AppearState() {
    return State(Appear, 0.35f, false,
                 {{Body, AnimatedProperty::Alpha, {Key(0, 0), Key(0.2f, 1)}},
                  {Body, AnimatedProperty::Scale, {Key(0, 0.85f), Key(0.22f, 1.04f), Key(0.35f, 1)}},
                  {Tick, AnimatedProperty::Active, {Key(0, 0)}}});
}

// The tick lands on the finished entry, then the row fades away.
AnimatorState CheckState() {
    // The tick settles at 0.35 s, the body stays opaque until 0.5 s and is gone at 0.9 s, the
    // length of the state.
    return State(Check, 0.9f, false,
                 {{Tick, AnimatedProperty::Active, {Key(0, 1)}},
                  {Tick, AnimatedProperty::Scale, {Key(0, 0), Key(0.2f, 1.3f), Key(0.35f, 1)}},
                  {Body, AnimatedProperty::Scale, {Key(0, 1), Key(0.2f, 0.97f), Key(0.35f, 1)}},
                  {Body, AnimatedProperty::Alpha, {Key(0, 1), Key(0.5f, 1), Key(0.9f, 0)}}});
}

} // namespace

std::shared_ptr<const Engine::AnimatorController> Row() {
    // The lambda runs on the first call only; later calls return the same controller.
    static const auto controller = [] {
        Engine::AnimatorLayer layer;
        layer.defaultState = Idle;
        layer.states = {IdleState(), AppearState(), CheckState()};
        return Controller(std::move(layer));
    }();
    return controller;
}

Engine::Task<> PlayToEndAsync(Engine::Ref<Engine::Animator> animator, const char* state, Engine::CancellationToken ct) {
    // Waiting for late update puts this Play after those made earlier in the frame, such as the
    // Idle that a cell's Setup plays just before.
    co_await Engine::Yield(Engine::FrameTiming::LateUpdate, ct);
    animator->Play(state);
    // Gives the animator a frame to take up the new state; read sooner, the time could still be
    // the old state's and end the wait at once.
    co_await Engine::NextFrame(ct);
    // An empty animator reference also ends the wait.
    co_await Engine::WaitWhile([animator] { return animator && animator->CurrentState().normalizedTime < 1; }, ct);
}

} // namespace Game::UI::TodoAnimations
