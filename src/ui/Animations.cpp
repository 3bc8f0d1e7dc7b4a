/*
 * Builds animator controllers in code from small helpers: Curve ties keyframes to one property of
 * one object, State wraps curves into a clip, and On makes a transition fired by a trigger. Each
 * public function assembles one layer inside a static initialiser, so the work happens on the
 * first call and later calls return the same shared, constant controller. The object paths come
 * from the constants in the header, which the layouts must also use when naming their objects.
 */
#include "ui/Animations.h"

#include "ui/AnimationKeys.h"

#include <fmt/format.h>
#include <string>

namespace Game::UI::Animations {

namespace {

using Engine::AnimatedProperty;
using Engine::AnimationCurve;
using Engine::AnimatorState;
using Engine::AnimatorTransition;
using Engine::Keyframe;

using namespace AnimationKeys;

AnimationCurve Curve(std::string path, AnimatedProperty property, std::vector<Keyframe> keys) {
    return {std::move(path), property, std::move(keys)};
}

// With from left out, the transition is not bound to a single source state; passing one restricts
// the trigger to that state.
AnimatorTransition On(std::string trigger, std::string to, std::string from = "") {
    return {std::move(from), std::move(to), std::move(trigger), std::nullopt};
}

// This is "Panel/Card", built during static initialisation, so Dialog() must not be called from
// the static initialisers of another source file.
const std::string Card = fmt::format("{}/{}", DialogPanel, DialogCard);

// A show that fades the dim in and pops the card through a small overshoot.
AnimatorState DialogShow(const char* name, float startScale, float length) {
    // The card peaks at 62% of the show and uses the rest to settle: a show of 0.25 s reaches 1.04
    // at 0.155 s and 1 at 0.25 s. The dim is already opaque at half time, 0.125 s.
    const float settle = length * 0.62f;
    return State(name, length, false,
                 {Curve(DialogPanel, AnimatedProperty::Active, {Key(0, 1)}),
                  Curve(DialogPanel, AnimatedProperty::Alpha, {Key(0, 0), Key(length * 0.5f, 1)}),
                  Curve(Card, AnimatedProperty::Scale, {Key(0, startScale), Key(settle, 1.04f), Key(length, 1)})});
}

// Serves both as a fade-out and as an instant hidden state, depending on the length.
AnimatorState DialogHidden(const char* name, float length) {
    // A timed hide keeps the panel active until its last key, since an inactive panel could not
    // show the fade. With length 0 the single key is 0, so the panel is off from the start and no
    // key of 1 competes at the same time.
    std::vector<Keyframe> active = {Key(0, length > 0 ? 1.0f : 0.0f)};
    if (length > 0)
        active.push_back(Key(length, 0));
    return State(name, length, false,
                 {Curve(DialogPanel, AnimatedProperty::Active, std::move(active)),
                  Curve(DialogPanel, AnimatedProperty::Alpha, {Key(0, 1), Key(length, 0)}),
                  Curve(Card, AnimatedProperty::Scale, {Key(0, 1), Key(length, 0.92f)})});
}

// The body starts 40 units above its resting place and slides down: the header goes from 680 to
// 640, the footer from -600 to -640. It is opaque at 0.15 s, shortly before it comes to rest at
// 0.2 s.
AnimatorState ToastShow(const char* name, float y) {
    return State(name, 0.2f, false,
                 {Curve(ToastBody, AnimatedProperty::Active, {Key(0, 1)}),
                  Curve(ToastBody, AnimatedProperty::Alpha, {Key(0, 0), Key(0.15f, 1)}),
                  Curve(ToastBody, AnimatedProperty::Position, {At(0, {0, y + 40}), At(0.2f, {0, y})})});
}

} // namespace

std::shared_ptr<const Engine::AnimatorController> Dialog() {
    static const auto controller = [] {
        Engine::AnimatorLayer layer;
        layer.defaultState = "Hidden";
        // The states with length 0 put all their keys at time 0, so they have no visible run.
        // "Hidden" is the resting start; "HideImmediately" has the same content but is reached by
        // its own trigger.
        layer.states = {DialogHidden("Hidden", 0),           DialogShow("Show", 0.82f, 0.22f),
                        DialogShow("ShowImmediately", 1, 0), DialogShow("ShowScaling", 0.2f, DialogShowSeconds),
                        DialogHidden("Hide", 0.14f),         DialogHidden("HideImmediately", 0)};
        // "Hide" leaves only a shown dialog, so a hidden one never flashes up to fade out again.
        layer.transitions = {On("Show", "Show"), On("ShowImmediately", "ShowImmediately"),
                             On("ShowScaling", "ShowScaling"), On("HideImmediately", "HideImmediately")};
        // One "Hide" transition is added for each state that shows the dialog. A new show state
        // must be added to this list too, or "Hide" will have no way out of it.
        for (const char* shown : {"Show", "ShowImmediately", "ShowScaling"})
            layer.transitions.push_back(On("Hide", "Hide", shown));
        return AnimationKeys::Controller(std::move(layer));
    }();
    return controller;
}

std::shared_ptr<const Engine::AnimatorController> Toast() {
    static const auto controller = [] {
        Engine::AnimatorLayer layer;
        layer.defaultState = "Hidden";
        // "Idle" fades the body for 0.2 s and only then deactivates it, whereas "Hidden" is
        // inactive from time 0.
        layer.states = {State("Hidden", 0, false, {Curve(ToastBody, AnimatedProperty::Active, {Key(0, 0)})}),
                        ToastShow("ShowHeader", ToastHeaderY), ToastShow("ShowFooter", ToastFooterY),
                        State("Idle", 0.2f, false,
                              {Curve(ToastBody, AnimatedProperty::Alpha, {Key(0, 1), Key(0.2f, 0)}),
                               Curve(ToastBody, AnimatedProperty::Active, {Key(0, 1), Key(0.2f, 0)})})};
        // "Idle" is accepted only from the two show states, so a toast that is hidden or already
        // fading does not restart the fade at full alpha.
        layer.transitions = {On("ShowHeader", "ShowHeader"), On("ShowFooter", "ShowFooter"),
                             On("Idle", "Idle", "ShowHeader"), On("Idle", "Idle", "ShowFooter")};
        return AnimationKeys::Controller(std::move(layer));
    }();
    return controller;
}

std::shared_ptr<const Engine::AnimatorController> Badge() {
    static const auto controller = [] {
        Engine::AnimatorLayer layer;
        layer.defaultState = "BadgeIdle";
        // The pulse takes the first 0.6 s and the second half rests at 1. First and last keys are
        // equal, so the loop has no jump.
        layer.states = {
            State("BadgeIdle", 1.2f, true,
                  {Curve("", AnimatedProperty::Scale, {Key(0, 1), Key(0.3f, 1.14f), Key(0.6f, 1), Key(1.2f, 1)})})};
        return AnimationKeys::Controller(std::move(layer));
    }();
    return controller;
}

std::shared_ptr<const Engine::AnimatorController> Spin() {
    static const auto controller = [] {
        Engine::AnimatorLayer layer;
        layer.defaultState = "Spin";
        // Clockwise on screen is negative about z, y being up.
        layer.states = {
            State("Spin", 0.9f, true, {Curve("", AnimatedProperty::Rotation, {Key(0, 0), Key(0.9f, -360)})})};
        return AnimationKeys::Controller(std::move(layer));
    }();
    return controller;
}

// The layer has states but no transitions, so "Active" is not reached through a trigger as the
// dialog's states are. The marker grows past its size to 1.2 at 0.2 s and settles at 1 by 0.3 s.
std::shared_ptr<const Engine::AnimatorController> GaugeStage() {
    static const auto controller = [] {
        Engine::AnimatorLayer layer;
        layer.defaultState = "Hide";
        layer.states = {State("Hide", 0, false, {Curve("", AnimatedProperty::Scale, {Key(0, 0)})}),
                        State("Active", 0.3f, false,
                              {Curve("", AnimatedProperty::Scale, {Key(0, 0), Key(0.2f, 1.2f), Key(0.3f, 1)})})};
        return AnimationKeys::Controller(std::move(layer));
    }();
    return controller;
}

} // namespace Game::UI::Animations
