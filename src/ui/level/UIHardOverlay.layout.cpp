// The hard-level announcement: a red wash over the screen and a chunky red banner with the news, popping in
// with a small swing. The animation is this screen's own, so it is built here beside what it moves.
#include "ui/level/UIHardOverlay.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "ui/AnimationKeys.h"
#include "ui/Layout.h"

namespace Game::UI {

namespace {

using Engine::AnimatedProperty;
namespace Palette = Theme::Palette;
// The clip's length and its last keys both use this value, but the keys at 1.15 s are fixed. At
// 1.5 s the final fade takes 0.35 s; a length under 1.15 s would put the keys out of order.
constexpr float End = UIHardOverlay::PlaySeconds;

using AnimationKeys::Key;

std::shared_ptr<const Engine::AnimatorController> Controller() {
    static const auto controller = [] {
        // The paths are the node names given in Build, so renaming a node there means renaming it
        // here. The banner grows from 0.3 past full size to 1.12 at 0.22 s, dips to 0.97 and rests
        // at 1 from 0.44 s.
        auto clip = std::make_shared<Engine::AnimationClip>(Engine::AnimationClip{
            "Play",
            End,
            false,
            {{"Overlay", AnimatedProperty::Active, {Key(0, 1), Key(End, 0)}},
             {"Overlay", AnimatedProperty::Alpha, {Key(0, 0), Key(0.12f, 1), Key(1.15f, 1), Key(End, 0)}},
             {"Overlay/Glow",
              AnimatedProperty::Alpha,
              {Key(0, 0), Key(0.2f, 1), Key(0.55f, 0.45f), Key(0.9f, 1), Key(End, 0.3f)}},
             {"Overlay/Banner",
              AnimatedProperty::Scale,
              {Key(0, 0.3f), Key(0.22f, 1.12f), Key(0.34f, 0.97f), Key(0.44f, 1), Key(1.15f, 1), Key(End, 1.08f)}},
             {"Overlay/Banner", AnimatedProperty::Rotation, {Key(0, -6), Key(0.22f, 2), Key(0.4f, 0)}}}});
        Engine::AnimatorLayer layer;
        // Idle's single key holds Overlay inactive, so nothing is seen until Play is called.
        layer.defaultState = "Idle";
        layer.states = {{"Idle", std::make_shared<Engine::AnimationClip>(Engine::AnimationClip{
                                     "Idle", 0, false, {{"Overlay", AnimatedProperty::Active, {Key(0, 0)}}}})},
                        {"Play", clip}};
        // Leads back to Idle without a call from outside. IsPlaying turns false through this,
        // since it looks only at the current state.
        layer.transitions = {{"Play", "Idle", std::nullopt, 1.0f}};
        return AnimationKeys::Controller(std::move(layer));
    }();
    return controller;
}

} // namespace

UIHardOverlay::Layout UIHardOverlay::Build(Engine::GameObject& screen) {
    using namespace UI::Layout;
    Engine::GameObject& overlay = Fill(screen, "Overlay");
    // The group gives the Alpha track one opacity for the wash and the banner together. Glow has
    // its own group, so it can pulse while the banner stays solid.
    overlay.AddComponent<Engine::CanvasGroup>();
    Engine::GameObject& glow = Fill(overlay, "Glow");
    glow.AddComponent<Engine::CanvasGroup>();
    // A soft red wash over the whole screen, breathing once.
    glow.AddComponent<Engine::Image>().SetColor(Theme::Color(Palette::Warn) * glm::vec4(1, 1, 1, 0.22f));

    Engine::GameObject& banner = Node(overlay, "Banner", Center({880, 300}, {0, 180}));
    // Lip and face have the same size but sit 14 apart: the lip spans -150 to 136 and the face
    // -136 to 150. Together they fill the banner's height of 300, and the lip shows as a lower
    // edge.
    Panel(banner, "Lip", Center({880, 286}, {0, -7}), Theme::Lip(Palette::Warn));
    Engine::Image& face = Panel(banner, "Face", Center({880, 286}, {0, 7}), Theme::Color(Palette::Warn));
    Panel(face.GameObject(), "Gloss", Top({830, 60}, {0, -14}), {1, 1, 1, 0.2f});
    Text(face.GameObject(), "Title",
         {.place = Center({780, 130}, {0, 36}),
          .key = "HARD_LEVEL_TITLE",
          .size = Theme::Type::Huge,
          .color = Palette::White,
          .wrap = false});
    Text(face.GameObject(), "Message",
         {.place = Center({780, 80}, {0, -70}),
          .key = "HARD_LEVEL_MESSAGE",
          .size = Theme::Type::Body * 0.8f,
          .color = Palette::White});
    PassPointers(screen);

    // The animator sits on the screen, not on Overlay, because its own clips switch Overlay on and
    // off and their paths start from there.
    auto& animator = screen.AddComponent<Engine::Animator>();
    animator.SetController(Controller());
    // Advancing by zero applies the default state right away, so the overlay doesn't show before
    // the first real update.
    animator.Advance(0);
    return {&animator};
}

} // namespace Game::UI
