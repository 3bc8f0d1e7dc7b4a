// The time booster button: a blue face with the clock, and its count, plus or lock badge on the corner.
#include "ui/level/UITimeBoosterButton.h"

#include "ui/level/BoosterBadges.h"

namespace Game::UI {

UITimeBoosterButton& UITimeBoosterButton::Build(Engine::GameObject& parent, Layout::Place place) {
    const Layout::ButtonParts button =
        BoosterBadges::Button(parent, "TimeBoosterButton", place, Layout::ButtonColor::Blue, Icon::Clock);
    const BoosterBadges::Count count = BoosterBadges::CountBadge(button.face);
    Engine::GameObject& plus = BoosterBadges::PlusBadge(button.face, BoosterBadges::Corner::Upper);
    Engine::GameObject& lock = BoosterBadges::LockBadge(button.face);
    return button.button.GameObject().AddComponent<UITimeBoosterButton>(
        Badges{&count.badge, &count.number, &plus, &count.counter, &lock});
}

} // namespace Game::UI
