// The paint effect: a violet wash, and the brush tile that pops in and sweeps to and fro over the rooms while the
// flow colours them, with "Paint!" above it.
#include "ui/booster/UIPaint.h"

#include "ui/AnimationKeys.h"
#include "ui/booster/BoosterEffect.h"

namespace Game::UI {
namespace {

using AnimationKeys::At;
using AnimationKeys::Key;
using Engine::AnimatedProperty;

Engine::AnimationClip ShowClip() {
    return {
        "Show",
        1.65f,
        false,
        {{"Overlay", AnimatedProperty::Active, {Key(0, 1)}},
         {"Overlay", AnimatedProperty::Alpha, {Key(0, 0), Key(0.15f, 1), Key(1.3f, 1), Key(1.65f, 0)}},
         {"Overlay/Tile", AnimatedProperty::Scale, {Key(0, 0.3f), Key(0.22f, 1.1f), Key(0.34f, 0.96f), Key(0.44f, 1)}},
         {"Overlay/Tile",
          AnimatedProperty::Position,
          {At(0.3f, glm::vec2(0, 160)), At(0.6f, glm::vec2(-120, 170)), At(0.9f, glm::vec2(120, 150)),
           At(1.2f, glm::vec2(0, 160))}},
         {"Overlay/Tile", AnimatedProperty::Rotation, {Key(0.3f, 0), Key(0.6f, 14), Key(0.9f, -14), Key(1.2f, 0)}},
         {"Overlay/Caption", AnimatedProperty::Alpha, {Key(0, 0), Key(0.3f, 0), Key(0.5f, 1)}},
         {"Overlay/Caption", AnimatedProperty::Scale, {Key(0.3f, 0.6f), Key(0.5f, 1.06f), Key(0.6f, 1)}}}};
}

} // namespace

UIPaint::Layout UIPaint::Build(Engine::GameObject& screen) {
    static const auto controller = BoosterEffect::Controller(ShowClip(), true);
    return {&BoosterEffect::Build(screen, {UI::Layout::ButtonColor::Purple, Icon::Brush, "PAINT_EFFECT"}, controller)};
}

} // namespace Game::UI
