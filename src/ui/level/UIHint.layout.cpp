// The hint widget: an orange bulb button at the bottom right with its count in a badge, or a lock while it is not
// to be had. It pops in and fades out by its own two-state animation.
#include "ui/level/UIHint.h"

#include "engine/canvas/CanvasGroup.h"
#include "ui/AnimationKeys.h"
#include "ui/Layout.h"

namespace Game::UI {
namespace {

using AnimationKeys::Key;
using Engine::AnimatedProperty;

std::shared_ptr<const Engine::AnimatorController> Controller() {
    static const auto controller = [] {
        // Makes a clip with an alpha and a scale track on the node "Hint". Both key lists must be
        // non-empty, since back() is called on each, and in time order, since the last key counts
        // as the latest.
        auto clip = [](const char* name, std::vector<Engine::Keyframe> alpha, std::vector<Engine::Keyframe> scale) {
            // The longer track sets the length: Shown has alpha ending at 0.1 s and scale at 0.25
            // s, so it lasts 0.25 s. This is read before the lists are moved from.
            const float length = std::max(alpha.back().time, scale.back().time);
            return std::make_shared<Engine::AnimationClip>(
                Engine::AnimationClip{name,
                                      length,
                                      false,
                                      {{"Hint", AnimatedProperty::Alpha, std::move(alpha)},
                                       {"Hint", AnimatedProperty::Scale, std::move(scale)}}});
        };
        Engine::AnimatorLayer layer;
        // The state names must match the strings hashed in UIHint::Status. No transitions are
        // added, so a state changes only when Show or Hide plays the other.
        layer.defaultState = "Hidden";
        layer.states = {
            {"Hidden", clip("Hidden", {Key(0, 1), Key(0.15f, 0)}, {Key(0, 1), Key(0.15f, 0.8f)})},
            {"Shown", clip("Shown", {Key(0, 0), Key(0.1f, 1)}, {Key(0, 0.6f), Key(0.18f, 1.1f), Key(0.25f, 1)})}};
        return AnimationKeys::Controller(std::move(layer));
    }();
    return controller;
}

} // namespace

UIHint::Parts UIHint::Build(Engine::GameObject& screen) {
    using namespace Layout;
    namespace Palette = Theme::Palette;
    Engine::GameObject& hint = Node(screen, "Hint", {{190, 190}, {-60, 560}, {1, 0}});
    // One group serves two uses: the clips fade it, and Show and Hide switch its raycast blocking.
    auto& group = hint.AddComponent<Engine::CanvasGroup>();
    const ButtonParts button =
        Button(hint, "Button",
               {.place = Center({180, 180}), .color = ButtonColor::Orange, .icon = Icon::Hint, .label = false});
    // The badge spans 17 to 107 from the centre on both axes, so it sticks out 17 past the
    // button's edge at 90. The lock shares its centre, which is why Show turns one on and the
    // other off.
    Engine::GameObject& item = Node(hint, "Item", Center({90, 90}, {62, 62}));
    // The disc covers a corner of the button and would otherwise catch taps meant for it.
    Disc(item, "Disc", Center({90, 90}), Theme::Color(Palette::Warn)).SetRaycastTarget(false);
    Engine::Label& num = Text(
        item, "Num", {.place = Center({70, 70}), .size = Theme::Type::Small, .color = Palette::White, .wrap = false});
    Engine::GameObject& lock = IconImage(hint, Icon::Lock, Center({80, 80}, {62, 62})).GameObject();
    auto& animator = screen.AddComponent<Engine::Animator>();
    animator.SetController(Controller());
    animator.Advance(0);
    return {&animator, &item, &lock, &num, &button.button, &group};
}

} // namespace Game::UI
