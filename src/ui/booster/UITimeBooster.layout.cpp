// The time booster effect: a blue wash, the clock tile popping in with its face turning a full round, and the
// added seconds swelling above it.
#include "ui/booster/UITimeBooster.h"

#include "ui/AnimationKeys.h"
#include "ui/booster/BoosterEffect.h"

namespace Game::UI {
namespace {

using AnimationKeys::Key;
using Engine::AnimatedProperty;
constexpr float End = UITimeBooster::PlaySeconds;

Engine::AnimationClip ShowClip() {
    return {
        "Show",
        End,
        false,
        {{"Overlay", AnimatedProperty::Active, {Key(0, 1), Key(End, 0)}},
         {"Overlay", AnimatedProperty::Alpha, {Key(0, 0), Key(0.12f, 1), Key(0.95f, 1), Key(End, 0)}},
         {"Overlay/Tile", AnimatedProperty::Scale, {Key(0, 0.3f), Key(0.2f, 1.12f), Key(0.32f, 0.96f), Key(0.4f, 1)}},
         {"Overlay/Tile/Face/Icon", AnimatedProperty::Rotation, {Key(0.15f, 0), Key(0.85f, -360)}},
         {"Overlay/Caption", AnimatedProperty::Alpha, {Key(0, 0), Key(0.25f, 0), Key(0.4f, 1)}},
         {"Overlay/Caption", AnimatedProperty::Scale, {Key(0.25f, 0.5f), Key(0.45f, 1.15f), Key(0.6f, 1)}}}};
}

} // namespace

UITimeBooster::Layout UITimeBooster::Build(Engine::GameObject& screen) {
    static const auto controller = BoosterEffect::Controller(ShowClip(), false);
    return {
        &BoosterEffect::Build(screen, {UI::Layout::ButtonColor::Blue, Icon::Clock, "TIME_BOOSTER_EFFECT"}, controller)};
}

} // namespace Game::UI
