// The paint button: a purple face with the brush, and its count, video, plus or lock badge on the corner.
#include "ui/level/UIPaintButton.h"

#include "ui/level/BoosterBadges.h"

namespace Game::UI {

UIPaintButton& UIPaintButton::Build(Engine::GameObject& parent, Layout::Place place) {
    const Layout::ButtonParts button =
        BoosterBadges::Button(parent, "PaintButton", place, Layout::ButtonColor::Purple, Icon::Brush);
    const BoosterBadges::Count count = BoosterBadges::CountBadge(button.face);
    Engine::GameObject& plus = BoosterBadges::PlusBadge(button.face, BoosterBadges::Corner::Upper);
    Engine::GameObject& lock = BoosterBadges::LockBadge(button.face);
    Engine::GameObject& ad = BoosterBadges::VideoBadge(button.face, BoosterBadges::Corner::Upper);
    return button.button.GameObject().AddComponent<UIPaintButton>(
        Badges{&count.badge, &count.number, &plus, &count.counter, &lock, &ad});
}

} // namespace Game::UI
