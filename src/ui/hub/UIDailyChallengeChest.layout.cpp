// The month's chest: the chest on its card with its coins on a pill, the open button, and the claim once it is open.
#include "ui/hub/UIDailyChallengeChest.h"

#include "ui/hub/ChestAnimations.h"
#include "ui/hub/ChestLayout.h"
#include "ui/result/ResultLayout.h"

namespace Game::UI {

UIDailyChallengeChest::Parts UIDailyChallengeChest::Build(Engine::GameObject& screen) {
    using namespace Layout;
    const DialogParts dialog = Dialog(screen, {880, 1260}, "DC_CHEST_TITLE");
    Text(dialog.card, "Message", {.place = Top({760, 90}, {0, -190}), .key = "DC_CHEST_MESSAGE"});
    const ChestParts chest = Chest(dialog.card, Center({880, 1260}), {0, 20});
    const ButtonParts open =
        Button(chest.stage, ChestAnimations::OpenButton,
               {.place = Bottom({560, Theme::Metric::ButtonHeight}, {0, 90}), .textKey = "CHEST_OPEN"});
    const ButtonParts claim =
        CoinButton(chest.stage, ChestAnimations::ClaimButton, Bottom({560, Theme::Metric::ButtonHeight}, {0, 90}),
                   ButtonColor::Green, false);
    return {
        .dialog = &dialog.dialog,
        .openButton = &open.button,
        .claimButton = &claim.button,
        .chestAnimator = &chest.animator,
        .chestCoinText = &chest.coinText,
        .claimCoinText = claim.label,
    };
}

} // namespace Game::UI
