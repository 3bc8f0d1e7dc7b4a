/*
 * Builds two keyframed state machines and hands out the same shared, read-only controller on every
 * call. The clips address their targets by object name and callers drive them by trigger and state
 * name, so these strings must match the nodes the layouts create and the names ResultProgression
 * uses.
 */
#include "ui/result/ResultAnimations.h"

#include "ui/AnimationKeys.h"

namespace Game::UI::ResultAnimations {

namespace {

using Engine::AnimatedProperty;

using namespace AnimationKeys;

} // namespace

std::shared_ptr<const Engine::AnimatorController> Gauge() {
    static const auto controller = [] {
        Engine::AnimatorLayer layer;
        layer.defaultState = "Idle";
        // Idle's single keys put the box back to scale 1 and angle 0 after an earlier gift. Gift
        // ends at scale 1.3 and angle 0, just where GetIdle begins and where its loop closes, so
        // change these values together or the box jumps.
        layer.states = {
            State("Idle", 0, false,
                  {{GaugeGift, AnimatedProperty::Scale, {Key(0, 1)}},
                   {GaugeGift, AnimatedProperty::Rotation, {Key(0, 0)}}}),
            // The box jumps and shakes as the gauge fills...
            State("Gift", 0.7f, false,
                  {{GaugeGift,
                    AnimatedProperty::Scale,
                    {Key(0, 1), Key(0.18f, 1.45f), Key(0.4f, 1.15f), Key(0.7f, 1.3f)}},
                   {GaugeGift,
                    AnimatedProperty::Rotation,
                    {Key(0, 0), Key(0.1f, -14), Key(0.22f, 12), Key(0.34f, -8), Key(0.46f, 5), Key(0.7f, 0)}}}),
            // ...and then waits to be opened, breathing.
            State("GetIdle", 1.2f, true,
                  {{GaugeGift, AnimatedProperty::Scale, {Key(0, 1.3f), Key(0.6f, 1.38f), Key(1.2f, 1.3f)}},
                   {GaugeGift, AnimatedProperty::Rotation, {Key(0, 0)}}}),
        };
        // Idle and Gift wait for a trigger of their own name; GetIdle has none, only an exit time
        // of 1, the end of the Gift clip.
        layer.transitions = {{"", "Idle", "Idle", std::nullopt},
                             {"", "Gift", "Gift", std::nullopt},
                             {"Gift", "GetIdle", std::nullopt, 1.0f}};
        return Controller(std::move(layer));
    }();
    return controller;
}

std::shared_ptr<const Engine::AnimatorController> StageClear() {
    static const auto controller = [] {
        Engine::AnimatorLayer layer;
        layer.defaultState = "Hidden";
        // Play's last key switches the banner off at 0.95 s, and Hidden holds it off afterwards.
        layer.states = {
            State("Hidden", 0, false, {{StageBanner, AnimatedProperty::Active, {Key(0, 0)}}}),
            // Over within the flows' one-second clear moment, so it never lies under the result or the slide.
            State("Play", 0.95f, false,
                  {{StageBanner, AnimatedProperty::Active, {Key(0, 1), Key(0.95f, 0)}},
                   {StageBanner, AnimatedProperty::Alpha, {Key(0, 0), Key(0.12f, 1), Key(0.7f, 1), Key(0.95f, 0)}},
                   {StageBanner,
                    AnimatedProperty::Scale,
                    {Key(0, 0.6f), Key(0.2f, 1.08f), Key(0.3f, 1), Key(0.7f, 1), Key(0.95f, 0.9f)}}}),
        };
        layer.transitions = {{"", "Play", "Play", std::nullopt}, {"Play", "Hidden", std::nullopt, 1.0f}};
        return Controller(std::move(layer));
    }();
    return controller;
}

} // namespace Game::UI::ResultAnimations
