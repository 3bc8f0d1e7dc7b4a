// The hint button: an orange face with the bulb, and its count, video or plus badge on the corner.
#include "ui/level/UIHintButton.h"

#include "ui/level/BoosterBadges.h"

namespace Game::UI {

UIHintButton& UIHintButton::Build(Engine::GameObject& parent, Layout::Place place) {
    const Layout::ButtonParts button =
        BoosterBadges::Button(parent, "HintButton", place, Layout::ButtonColor::Orange, Icon::Hint);
    const BoosterBadges::Count count = BoosterBadges::CountBadge(button.face);
    Engine::GameObject& ad = BoosterBadges::VideoBadge(button.face, BoosterBadges::Corner::Lower);
    Engine::GameObject& plus = BoosterBadges::PlusBadge(button.face, BoosterBadges::Corner::Lower);
    return button.button.GameObject().AddComponent<UIHintButton>(Badges{&count.badge, &ad, &plus, &count.number});
}

} // namespace Game::UI
