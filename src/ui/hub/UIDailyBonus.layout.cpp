// The daily bonus: the chest on its card, the open button under it, and once it is open the ad offer of three times
// the bonus in green with the plain claim below. The card is as tall as the step shows (UIDailyBonus): everything
// hangs from its top, and the closed card ends a short floor under the open button.
#include "ui/hub/UIDailyBonus.h"

#include "ui/WidgetLayout.h"
#include "ui/hub/ChestAnimations.h"
#include "ui/hub/ChestLayout.h"
#include "ui/result/ResultLayout.h"

namespace Game::UI {
namespace {

constexpr glm::vec2 OpenCard{880, 1360};
// The open button and the offer stand this high on the open card, with the claim under the offer.
constexpr float ButtonsFloor = 210;
// Under the open button while it is the only one.
constexpr float ClosedFloor = 70;

} // namespace

UIDailyBonus::Parts UIDailyBonus::Build(Engine::GameObject& screen) {
    using namespace Layout;
    const DialogParts dialog = Dialog(screen, OpenCard, "DAILY_BONUS_TITLE");
    Text(dialog.card, "Message", {.place = Top({760, 90}, {0, -190}), .key = "DAILY_BONUS_MESSAGE"});
    const ChestParts chest = Chest(dialog.card, Top(OpenCard), {0, 60});
    const ButtonParts open =
        Button(chest.stage, ChestAnimations::OpenButton,
               {.place = Bottom({560, Theme::Metric::ButtonHeight}, {0, ButtonsFloor}), .textKey = "CHEST_OPEN"});
    const ButtonParts offer = CoinButton(chest.stage, ChestAnimations::RewardButton,
                                         Bottom({680, 180}, {0, ButtonsFloor}), ButtonColor::Green, true);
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
        .card = CardFit(*dialog.card.GetComponent<Engine::RectTransform>(), OpenCard.y - ButtonsFloor),
        .closedFloor = ClosedFloor,
        .openFloor = ButtonsFloor,
    };
}

} // namespace Game::UI
