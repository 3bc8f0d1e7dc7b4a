// The daily bonus: the chest on its card, the open button under it, and once it is open the ad offer of three times
// the bonus in green with the plain claim below.
#include "ui/hub/UIDailyBonus.h"

#include "ui/WidgetLayout.h"
#include "ui/hub/ChestAnimations.h"
#include "ui/hub/ChestLayout.h"
#include "ui/result/ResultLayout.h"

namespace Game::UI {

UIDailyBonus::Parts UIDailyBonus::Build(Engine::GameObject& screen) {
    using namespace Layout;
    const DialogParts dialog = Dialog(screen, {880, 1360}, "DAILY_BONUS_TITLE");
    Text(dialog.card, "Message", {.place = Top({760, 90}, {0, -190}), .key = "DAILY_BONUS_MESSAGE"});
    const ChestParts chest = Chest(dialog.card, Center({880, 1360}), {0, 60});
    const ButtonParts open =
        Button(chest.stage, ChestAnimations::OpenButton,
               {.place = Bottom({560, Theme::Metric::ButtonHeight}, {0, 210}), .textKey = "CHEST_OPEN"});
    const ButtonParts offer =
        CoinButton(chest.stage, ChestAnimations::RewardButton, Bottom({680, 180}, {0, 210}), ButtonColor::Green, true);
    UIRewardButton& reward = RewardButton(offer);
    const ButtonParts claim =
        CoinButton(chest.stage, ChestAnimations::ClaimButton, Bottom({440, 140}, {0, 50}), ButtonColor::Blue, false);
    return {
        .dialog = &dialog.dialog,
        .openButton = &open.button,
        .claimButton = &claim.button,
        .rewardButton = &reward,
        .chestAnimator = &chest.animator,
        .chestCoinText = &chest.coinText,
        .claimCoinText = claim.label,
        .rewardCoinText = offer.label,
    };
}

} // namespace Game::UI
