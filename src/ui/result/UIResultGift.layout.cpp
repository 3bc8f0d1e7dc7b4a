// The gift: the open box and its coins on a card, the ad button that doubles them and the plain claim.
#include "ui/result/UIResultGift.h"

#include "ui/WidgetLayout.h"
#include "ui/result/ResultLayout.h"
#include "ui/widgets/UIRewardButton.h"

namespace Game::UI {

// Stacks the card from top to bottom. Measured from its centre, the gift spans 330 to 30, the
// amount 20 to -100 and the reward button -125 to -315, so a taller element needs its neighbours
// moved.
UIResultGift::Parts UIResultGift::Build(Engine::GameObject& screen) {
    using namespace Layout;
    const DialogParts dialog = Dialog(screen, {880, 1060}, "GIFT_TITLE");
    IconImage(dialog.card, Icon::Gift, Center({300, 300}, {0, 180}));
    Engine::GameObject& amount = Row(dialog.card, "Amount", Center({400, 120}, {0, -40}), 20);
    IconImage(amount, Icon::Coin, Center({100, 100}));
    Engine::Label& coin =
        Text(amount, "Coins",
             {.place = Center({260, 110}), .size = Theme::Type::Huge, .align = Engine::TextAlign::Left, .wrap = false});
    UIRewardButton& reward =
        RewardButton(dialog.card, "Reward", {.place = Center({700, 190}, {0, -220}), .icon = Icon::Video});
    const ButtonParts claim = CoinButton(dialog.card, "Claim", Bottom({480, 140}, {0, 60}), ButtonColor::Blue, false);
    // RewardButton returns only the button, so its label is looked up by path. The path has to
    // match the node names RewardButton creates, and renaming one of them means changing it here.
    Engine::Label* rewardText =
        reward.GameObject().Transform().Find("Face/Content/Label")->GameObject().GetComponent<Engine::Label>();
    return {
        .dialog = &dialog.dialog,
        .claimButton = &claim.button,
        .rewardButton = &reward,
        .coinText = &coin,
        .claimCoinText = claim.label,
        .rewardCoinText = rewardText,
    };
}

} // namespace Game::UI
