// The bomb went off: the bomb on its halo, the gems at the top, a green continue that plays a video, and the fail
// offer below. The close button starts the level again.
#include "ui/failure/UIBombExploded.h"

#include "ui/WidgetLayout.h"
#include "ui/failure/FailureLayout.h"

namespace Game::UI {

UIBombExploded::Parts UIBombExploded::Build(Engine::GameObject& screen) {
    using namespace Layout;
    const FailureLayout::CardParts card = FailureLayout::Card(
        screen, {.titleKey = "BOMB_EXPLODED_TITLE", .picture = Icon::Bomb, .messageKey = "BOMB_EXPLODED_MESSAGE"});
    UIRewardButton& go =
        RewardButton(card.dialog.card, "Continue",
                     {.place = FailureLayout::ContinuePlace(), .textKey = "FAIL_CONTINUE", .icon = Icon::Video});
    // The price pill is kept for the dialog to hide: this continue is paid by a video.
    const FailureLayout::CostParts cost = FailureLayout::Cost(go.Button().GameObject());
    UIAppButton& close = CloseButton(card.dialog.card);
    return {&card.dialog.dialog, &go, &close, &cost.text, &cost.pill, &card.gemView, &card.failOfferButton};
}

} // namespace Game::UI
