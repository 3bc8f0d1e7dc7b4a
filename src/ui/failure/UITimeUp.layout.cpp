// Time's up: the clock on its halo, the lives and gems along the top, a green continue that names its price, and
// the fail offer below. The close button gives up.
#include "ui/failure/UITimeUp.h"

#include "ui/failure/FailureLayout.h"

namespace Game::UI {

UITimeUp::Parts UITimeUp::Build(Engine::GameObject& screen) {
    using namespace Layout;
    const FailureLayout::CardParts card = FailureLayout::Card(
        screen, {.titleKey = "TIME_UP_TITLE", .picture = Icon::Clock, .messageKey = "TIME_UP_MESSAGE", .lives = true});
    const ButtonParts go = FailureLayout::ContinueButton(card.dialog.card, "FAIL_CONTINUE");
    const FailureLayout::CostParts cost = FailureLayout::Cost(go.face);
    UIAppButton& close = CloseButton(card.dialog.card);
    return {&card.dialog.dialog, &go.button, &close, &cost.text, card.livesView, &card.gemView, &card.failOfferButton};
}

} // namespace Game::UI
