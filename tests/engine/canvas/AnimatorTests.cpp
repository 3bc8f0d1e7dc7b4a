/*
 * Tests the Animator's state machine on a dialog whose controller is built in code. Clip makes
 * short two-curve animations, DialogController joins them into states and transitions, and the
 * fixture puts the result on a dialog with a CanvasGroup and a child panel. The tests then send
 * triggers or call Play, move time on with Advance, and read the outcome from the current state,
 * the group's alpha and the panel's active flag.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/animation/Animator.h"
#include "engine/canvas/support/UiFixture.h"
#include "engine/core/Log.h"

namespace {

using namespace Engine;

std::shared_ptr<AnimationClip> Clip(std::string name, float length, float alphaFrom, float alphaTo, bool loop = false) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    // A clip of length 0 gets both keys at time 0, which does no harm as long as both alphas are
    // equal, as in Hidden and Shown.
    clip->curves.push_back({"", AnimatedProperty::Alpha, {{0, glm::vec4(alphaFrom)}, {length, glm::vec4(alphaTo)}}});
    // The panel is on for the whole clip if either end is visible. Hiding goes from 1 to 0 and so
    // keeps it on to the end; only Hidden, with 0 at both ends, turns it off.
    clip->curves.push_back({"Panel", AnimatedProperty::Active, {{0, glm::vec4(alphaTo > 0 || alphaFrom > 0 ? 1 : 0)}}});
    return clip;
}

// The dialog controller every screen uses: hidden, shown, and the animations between them.
std::shared_ptr<AnimatorController> DialogController() {
    AnimatorLayer layer;
    layer.defaultState = "Hidden";
    layer.states = {{"Hidden", Clip("Hidden", 0, 0, 0)},
                    {"Showing", Clip("Showing", 0.25f, 0, 1)},
                    {"Shown", Clip("Shown", 0, 1, 1)},
                    {"Hiding", Clip("Hiding", 0.2f, 1, 0)}};
    // Show and Hide wait for a trigger, while the steps out of Showing and Hiding have a
    // normalised time of 1 instead and follow once the clip has played through. Hide is also
    // accepted halfway through Showing.
    layer.transitions = {{"Hidden", "Showing", "Show", std::nullopt}, {"Showing", "Shown", std::nullopt, 1.0f},
                         {"Shown", "Hiding", "Hide", std::nullopt},   {"Showing", "Hiding", "Hide", std::nullopt},
                         {"Hiding", "Hidden", std::nullopt, 1.0f},    {"", "Hidden", "HideImmediately", std::nullopt}};
    auto controller = std::make_shared<AnimatorController>();
    controller->layers.push_back(std::move(layer));
    return controller;
}

class Animation : public Testing::UiFixture {
protected:
    Animation() {
        dialog = &Add("Dialog", {800, 600});
        group = &dialog->AddComponent<CanvasGroup>();
        // The name must match the one in Clip's second curve, or the panel would not be switched.
        panel = &Add("Panel", {700, 500}, dialog);
        animator = &dialog->AddComponent<Animator>();
        animator->SetController(DialogController());
        // Enters Hidden and applies its clip, so each test starts with the panel off.
        animator->Advance(0);
    }

    GameObject* dialog = nullptr;
    GameObject* panel = nullptr;
    CanvasGroup* group = nullptr;
    Animator* animator = nullptr;
};

TEST_F(Animation, ShowPlaysTheOpeningAndMovesOnWhenItEnds) {
    EXPECT_TRUE(animator->IsInState("Hidden"));
    EXPECT_FALSE(panel->ActiveSelf());
    animator->SetTrigger("Show");
    animator->Advance(0); // takes effect in the same frame
    EXPECT_TRUE(animator->IsInState("Showing"));
    EXPECT_TRUE(panel->ActiveSelf());
    // Half of the 0.25 second clip, so alpha and normalised time are both 0.5.
    animator->Advance(0.125f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(animator->CurrentState().length, 0.25f);
    // The total is now 0.325 seconds, past the clip's 0.25, so the state moves on without a
    // trigger.
    animator->Advance(0.2f);
    EXPECT_TRUE(animator->IsInState("Shown"));
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
}

TEST_F(Animation, AHideOnAHiddenDialogDoesNotCloseItsNextShow) {
    // Hidden has no transition for Hide. If the trigger were kept, it would fire as soon as the
    // dialog reached Showing.
    animator->SetTrigger("Hide");
    animator->Advance(0.016f);
    animator->SetTrigger("Show");
    animator->Advance(0);
    // 60 frames are 0.96 seconds, enough for the opening and for an unwanted closing after it to
    // show.
    for (int frame = 0; frame < 60; ++frame)
        animator->Advance(0.016f);
    EXPECT_TRUE(animator->IsInState("Shown"));
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
}

TEST_F(Animation, TriggersSentWhileInactiveAreIgnored) {
    dialog->SetActive(false);
    animator->SetTrigger("Show");
    dialog->SetActive(true);
    animator->Advance(0);
    EXPECT_TRUE(animator->IsInState("Hidden"));
}

TEST_F(Animation, PlayJumpsToAStateAtANormalisedTime) {
    animator->Play("Hiding", 0, 0.5f);
    animator->Advance(0);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.5f, 1e-4f);
    // An unknown state is an error and changes nothing.
    int errors = Log::ErrorCount();
    animator->Play("Nowhere");
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    EXPECT_TRUE(animator->IsInState("Hiding"));
    // The error was provoked on purpose and must not stay in the shared count.
    Log::ResetErrorCount();
}

TEST_F(Animation, LoopingStatesRepeatAndCountTheirLoopsInNormalisedTime) {
    AnimatorLayer layer;
    layer.defaultState = "BadgeIdle";
    layer.states = {{"BadgeIdle", Clip("Pulse", 1, 0, 1, true)}};
    auto controller = std::make_shared<AnimatorController>();
    controller->layers.push_back(layer);
    animator->SetController(controller);
    animator->Advance(2.25f);
    // Two whole loops and a quarter: the normalised time keeps the loops, while the curve is read
    // at 0.25.
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 2.25f, 1e-4f);
    EXPECT_TRUE(animator->CurrentState().loop);
    EXPECT_NEAR(group->Alpha(), 0.25f, 1e-4f);
    ASSERT_EQ(animator->Clips().size(), 1u);
    EXPECT_FLOAT_EQ(animator->Clips()[0]->length, 1);
    // The hash is that of the state's name; the clip inside is called Pulse.
    EXPECT_EQ(Animator::StringToHash("BadgeIdle"), animator->CurrentState().nameHash);
}

} // namespace
