/*
 * Builds the animator controller for the reward chest out of three states: the closed chest, its
 * opening, and coins shown without a chest. Each state joins the curves for its buttons with the
 * curves for the chest's parts, addressed by their path. The states also key parts that stay still
 * or hidden, so that a state sets its own picture and does not rely on what the one before it
 * left. The controller is built once and shared.
 */
#include "ui/hub/ChestAnimations.h"

#include "ui/AnimationKeys.h"

#include <string>
#include <utility>
#include <vector>

namespace Game::UI::ChestAnimations {

namespace {

using Engine::AnimatedProperty;
using Engine::AnimationCurve;
using Engine::AnimatorState;

using namespace AnimationKeys;

// Switches an object on at a given time. A time of 0 gives a single key that is on from the start;
// 0.7 would give off at 0 and on at 0.7.
AnimationCurve Shown(const char* path, float from) {
    if (from <= 0)
        return {path, AnimatedProperty::Active, {Key(0, 1)}};
    return {path, AnimatedProperty::Active, {Key(0, 0), Key(from, 1)}};
}
AnimationCurve Hidden(const char* path) { return {path, AnimatedProperty::Active, {Key(0, 0)}}; }

// Which buttons a state offers: the chest to open, or the coins to take.
std::vector<AnimationCurve> Buttons(bool open, float takeFrom) {
    // With open true, takeFrom is not used: the claim and reward buttons stay hidden for the whole
    // state.
    if (open)
        return {Shown(OpenButton, 0), Hidden(ClaimButton), Hidden(RewardButton)};
    return {Hidden(OpenButton), Shown(ClaimButton, takeFrom), Shown(RewardButton, takeFrom)};
}

std::vector<AnimationCurve> Join(std::vector<AnimationCurve> a, std::vector<AnimationCurve> b) {
    a.insert(a.end(), std::make_move_iterator(b.begin()), std::make_move_iterator(b.end()));
    return a;
}

// The closed chest rocks now and then, as if something inside wanted out.
AnimatorState IdleState() {
    // The box is still until 1.1 s, rocks until 1.6 s and rests to the end at 1.8 s. First and
    // last keys match, so the loop has no jump.
    return State(
        Idle, 1.8f, true,
        Join(Buttons(true, 0),
             {{"Chest/Box", AnimatedProperty::Active, {Key(0, 1)}},
              {"Chest/Box",
               AnimatedProperty::Rotation,
               {Key(0, 0), Key(1.1f, 0), Key(1.2f, -4), Key(1.3f, 4), Key(1.4f, -3), Key(1.5f, 2), Key(1.6f, 0)}},
              {"Chest/Box", AnimatedProperty::Scale, {Key(0, 1), Key(1.1f, 1), Key(1.2f, 1.04f), Key(1.6f, 1)}},
              {"Chest/Box/Lid", AnimatedProperty::Position, {At(0, LidRest)}},
              {"Chest/Box/Lid", AnimatedProperty::Rotation, {Key(0, 0)}},
              Hidden("Chest/Glow"),
              Hidden("Chest/Coins")}));
}

// The lid shakes, flies up and tips back; light bursts out and the coins rise from the chest.
AnimatorState OpenState() {
    // The burst is timed from OpenSeconds, while the shaking uses fixed times up to 0.5 s.
    // OpenSeconds must stay above 0.55, or the glow and coins would appear before the shaking ends
    // and, below 0.5, the keys would be out of order.
    const float pop = OpenSeconds;
    return State(
        Open, pop + 0.5f, false,
        Join(
            Buttons(false, pop),
            {{"Chest/Box", AnimatedProperty::Active, {Key(0, 1)}},
             {"Chest/Box",
              AnimatedProperty::Rotation,
              {Key(0, 0), Key(0.1f, -5), Key(0.2f, 5), Key(0.3f, -5), Key(0.4f, 5), Key(0.5f, 0)}},
             {"Chest/Box", AnimatedProperty::Scale, {Key(0, 1), Key(0.5f, 0.94f), Key(pop, 1.08f), Key(pop + 0.2f, 1)}},
             {"Chest/Box/Lid",
              AnimatedProperty::Position,
              {At(0, LidRest), At(0.5f, LidRest), At(pop, LidRest + glm::vec2(-80, 150)),
               At(pop + 0.3f, LidRest + glm::vec2(-150, 30))}},
             {"Chest/Box/Lid",
              AnimatedProperty::Rotation,
              {Key(0, 0), Key(0.5f, 0), Key(pop, 20), Key(pop + 0.3f, 34)}},
             Shown("Chest/Glow", pop - 0.05f),
             {"Chest/Glow", AnimatedProperty::Scale, {Key(0, 0.3f), Key(pop, 0.3f), Key(pop + 0.35f, 1)}},
             {"Chest/Glow", AnimatedProperty::Rotation, {Key(0, 0), Key(pop, 0), Key(pop + 0.5f, -20)}},
             Shown("Chest/Coins", pop - 0.05f),
             {"Chest/Coins",
              AnimatedProperty::Position,
              {At(0, CoinsRest), At(pop, CoinsRest), At(pop + 0.3f, CoinsRest + glm::vec2(0, 150)),
               At(pop + 0.5f, CoinsRest + glm::vec2(0, 130))}},
             {"Chest/Coins",
              AnimatedProperty::Scale,
              {Key(0, 0.2f), Key(pop, 0.2f), Key(pop + 0.3f, 1.06f), Key(pop + 0.5f, 1)}}}));
}

// Coins without a chest: they pop up in their light where the chest would stand, ready to be taken.
AnimatorState WithoutChestState() {
    // Hiding the box hides its lid as well, which is its child, so the lid needs no curve here.
    // The claim and reward buttons are on from the first frame.
    return State(
        GetItemWithoutChest, 0.4f, false,
        Join(Buttons(false, 0),
             {Hidden("Chest/Box"),
              Shown("Chest/Glow", 0),
              {"Chest/Glow", AnimatedProperty::Scale, {Key(0, 0.4f), Key(0.3f, 1)}},
              Shown("Chest/Coins", 0),
              {"Chest/Coins", AnimatedProperty::Position, {At(0, CoinsRest - glm::vec2(0, 40)), At(0.4f, CoinsRest)}},
              {"Chest/Coins", AnimatedProperty::Scale, {Key(0, 0.3f), Key(0.25f, 1.08f), Key(0.4f, 1)}}}));
}

} // namespace

std::shared_ptr<const Engine::AnimatorController> Chest() {
    // The static is set up on the first call, and later calls return the same read-only
    // controller.
    static const auto controller = [] {
        Engine::AnimatorLayer layer;
        layer.defaultState = Idle;
        layer.states = {IdleState(), OpenState(), WithoutChestState()};
        return Controller(std::move(layer));
    }();
    return controller;
}

} // namespace Game::UI::ChestAnimations
