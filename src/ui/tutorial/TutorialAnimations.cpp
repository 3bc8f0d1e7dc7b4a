/*
 * Builds the keyframe tables that animate the tutorial message, finger and overlay. The three
 * finger gestures share the press curves and add their own movement and fade of the parent object,
 * so hand and ripple travel together. Message and overlay states have no transitions and are
 * entered by playing them by name, while the finger's are switched by triggers.
 */
#include "ui/tutorial/TutorialAnimations.h"

#include "ui/AnimationKeys.h"

#include <fmt/format.h>
#include <string>

namespace Game::UI::TutorialAnimations {

namespace {

using Engine::AnimatedProperty;
using Engine::AnimationCurve;
using Engine::AnimatorState;

using AnimationKeys::At;
using AnimationKeys::Key;
using AnimationKeys::State;

Engine::AnimatorTransition On(const std::string& trigger, const std::string& to) {
    return {"", to, trigger, std::nullopt};
}

std::shared_ptr<const Engine::AnimatorController> Make(std::vector<Engine::AnimatorLayer> layers) {
    return std::make_shared<const Engine::AnimatorController>(Engine::AnimatorController{std::move(layers)});
}

// These paths must match the "Hand" and "Ripple" nodes that TutorialLayout::Finger creates under
// the motion object; a rename on one side alone leaves the curves without a target.
const std::string Hand = fmt::format("{}/Hand", Motion);
const std::string Ripple = fmt::format("{}/Ripple", Motion);

// A press: the hand dips, and a ring spreads from the fingertip and fades.
std::vector<AnimationCurve> Press(float at, float release) {
    // Keys stay in time order only if release is at least at + 0.12. For Tap (0.3, 0.45) the hand
    // is down at 0.42, starts up at 0.45 and is back at 1.12 - 0.55 = 0.57, while the ring runs
    // from 0.36 to 0.8.
    return {{Hand,
             AnimatedProperty::Scale,
             {Key(0, 1), Key(at, 1), Key(at + 0.12f, 0.86f), Key(release, 0.86f), Key(release + 0.12f, 1)}},
            {Ripple, AnimatedProperty::Scale, {Key(0, 0.2f), Key(at + 0.06f, 0.2f), Key(at + 0.5f, 1.3f)}},
            {Ripple, AnimatedProperty::Alpha, {Key(0, 0), Key(at + 0.06f, 0.9f), Key(at + 0.5f, 0)}}};
}

AnimatorState Tap() {
    std::vector<AnimationCurve> curves = Press(0.3f, 0.45f);
    // Move and Scroll fade and shift the motion object, so Tap pins alpha to 1 and position to
    // zero to bring the hand back after either.
    curves.push_back({Motion, AnimatedProperty::Alpha, {Key(0, 1)}});
    curves.push_back({Motion, AnimatedProperty::Position, {At(0, glm::vec2(0))}});
    return State("Tap", 1.1f, true, std::move(curves));
}

AnimatorState Move(glm::vec2 move) {
    // The hand is down at 0.47, before the drag starts at 0.5, and lets go at 1.5, after the drag
    // ends at 1.4.
    std::vector<AnimationCurve> curves = Press(0.35f, 1.5f);
    // The drag eases in and out through its keys.
    curves.push_back({Motion,
                      AnimatedProperty::Position,
                      {At(0, glm::vec2(0)), At(0.5f, glm::vec2(0)), At(0.75f, move * 0.15f), At(1.15f, move * 0.8f),
                       At(1.4f, move), At(2.2f, move)}});
    // The fade ends at 2.0, so the jump back to the start when the 2.2 s loop restarts happens
    // while the hand is invisible.
    curves.push_back({Motion, AnimatedProperty::Alpha, {Key(0, 0), Key(0.2f, 1), Key(1.7f, 1), Key(2.0f, 0)}});
    return State("Move", 2.2f, true, std::move(curves));
}

AnimatorState Scroll() {
    constexpr float reach = 160;
    // The same order as in Move: down by 0.32, travel from 0.35 to 0.95 over 2 * 160 = 320 units
    // upwards, release at 1.0, then fade before the loop restarts.
    std::vector<AnimationCurve> curves = Press(0.2f, 1.0f);
    curves.push_back({Motion,
                      AnimatedProperty::Position,
                      {At(0, {0, -reach}), At(0.35f, {0, -reach}), At(0.95f, {0, reach}), At(1.6f, {0, reach})}});
    curves.push_back({Motion, AnimatedProperty::Alpha, {Key(0, 0), Key(0.15f, 1), Key(1.2f, 1), Key(1.5f, 0)}});
    return State("Scroll", 1.6f, true, std::move(curves));
}

} // namespace

std::shared_ptr<const Engine::AnimatorController> Message() {
    // Built on the first call and shared by every message box; it is const, so no user can alter
    // it for the others.
    static const auto controller = [] {
        Engine::AnimatorLayer layer;
        layer.defaultState = "Hidden";
        layer.states = {
            State("Hidden", 0, false, {{MessageBox, AnimatedProperty::Active, {Key(0, 0)}}}),
            State("Show", 0.25f, false,
                  {{MessageBox, AnimatedProperty::Active, {Key(0, 1)}},
                   {MessageBox, AnimatedProperty::Alpha, {Key(0, 0), Key(0.12f, 1)}},
                   {MessageBox, AnimatedProperty::Scale, {Key(0, 0.8f), Key(0.16f, 1.04f), Key(0.25f, 1)}}}),
            State("Hide", 0.2f, false,
                  {{MessageBox, AnimatedProperty::Active, {Key(0, 1), Key(0.2f, 0)}},
                   {MessageBox, AnimatedProperty::Alpha, {Key(0, 1), Key(0.2f, 0)}},
                   {MessageBox, AnimatedProperty::Scale, {Key(0, 1), Key(0.2f, 0.94f)}}})};
        return Make({layer});
    }();
    return controller;
}

// Made anew on each call because the drag offset is baked into the Move keys; a different offset
// needs a new controller.
std::shared_ptr<const Engine::AnimatorController> Finger(glm::vec2 move) {
    Engine::AnimatorLayer layer;
    layer.defaultState = "Tap";
    layer.states = {Tap(), Move(move), Scroll()};
    layer.transitions = {On("Move", "Move"), On("Scroll", "Scroll"), On("Tap", "Tap")};
    return Make({layer});
}

std::shared_ptr<const Engine::AnimatorController> ButtonTutorial() {
    static const auto controller = [] {
        // Both shown states have the same curves, starting at alpha 0, so going from "TapButton"
        // to "PlaceBlock" fades the overlay in again.
        const auto shown = [](const char* name) {
            return State(name, 0.3f, false,
                         {{Overlay, AnimatedProperty::Active, {Key(0, 1)}},
                          {Overlay, AnimatedProperty::Alpha, {Key(0, 0), Key(0.3f, 1)}}});
        };
        Engine::AnimatorLayer layer;
        layer.defaultState = "Idle";
        layer.states = {State("Idle", 0, false, {{Overlay, AnimatedProperty::Active, {Key(0, 0)}}}), shown("TapButton"),
                        shown("PlaceBlock")};
        return Make({layer});
    }();
    return controller;
}

} // namespace Game::UI::TutorialAnimations
