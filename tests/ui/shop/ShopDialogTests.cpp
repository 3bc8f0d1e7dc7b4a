// The shop's dialogs on their own: what they show and what their buttons answer.
#include "engine/core/Clock.h"
#include "services/economy/LivesUtils.h"
#include "services/purchases/IAPManager.h"
#include "ui/ScreenFixture.h"
#include "ui/Screens.h"
#include "ui/shop/UILifeRefill.h"
#include "ui/shop/UINoAds.h"
#include "ui/shop/UINotEnoughCoin.h"
#include "ui/shop/UIShop.h"
#include "ui/widgets/UILoading.h"

namespace UiTest {
namespace {

using namespace Game::UI;

// Clears the purchase manager before and after each test, so no store left by another test can
// supply prices here. The dialogs are then tested without a store that answers.
class ShopDialogs : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Game::IAPManager::ResetInstance();
        AddScreen<UILoading>(Scene());
    }
    void TearDown() override {
        Game::IAPManager::ResetInstance();
        ScreenFixture::TearDown();
    }
    static std::string TextOf(const Engine::GameObject& screen, const std::string& path) {
        return screen.Transform().Find(path)->GameObject().GetComponent<Engine::Label>()->Text();
    }
    // Deadlines are counted from the engine's current clock and not from the machine's time.
    static Engine::Ticks Now() { return Engine::Clock::Current().UtcNow(); }
};

// The dialog is shown once and then only the saved lives change, so new texts prove that it reads
// them again while it is open. The cases build on one another: unlimited lives are set on top of
// the full count.
TEST_F(ShopDialogs, TheLivesDialogReadsTheCountAndTheWaitLive) {
    UILifeRefill& dialog = AddScreen<UILifeRefill>(Scene());
    Frame();
    const std::string card = "Dialog/Panel/Card/";
    struct Case {
        const char* what;
        std::function<void()> set;
        const char* lives;
        const char* time;
    };
    // A full recovery 95.5 s away means one life is missing, hence 4 and 01:35. The extra half
    // second absorbs the frame that passes before the label is read; with exactly 95 s it could
    // already show 01:34.
    const Case cases[] = {
        {"four lives, 95 s to the fifth",
         [] { Game::LivesUtils::SaveFullRecoveryTime(Now() + Engine::FromSeconds(95.5)); }, "4", "01:35"},
        {"full", [] { Game::LivesUtils::Fill(); }, "5", "FULL"},
        {"unlimited", [] { Game::LivesUtils::SaveUnlimitedEndTime(Now() + Engine::FromSeconds(600)); }, "5", "FULL"},
    };
    dialog.Show();
    for (const Case& c : cases) {
        c.set();
        Frame();
        EXPECT_EQ(TextOf(dialog.GameObject(), card + "Heart.svg/Count"), c.lives) << c.what;
        EXPECT_EQ(TextOf(dialog.GameObject(), card + "Wait/Time"), c.time) << c.what;
    }
    // Hidden, the labels keep their last values.
    Game::LivesUtils::SaveUnlimitedEndTime(0);
    // No frame runs between these changes and Hide, so the open dialog has no chance to show them.
    // A label that was still being updated while hidden would turn to "1" within the three frames
    // below.
    Game::LivesUtils::SetLives(1);
    dialog.Hide();
    Frames(3);
    EXPECT_EQ(TextOf(dialog.GameObject(), card + "Heart.svg/Count"), "5");
}

TEST_F(ShopDialogs, AVideoThatIsNotReadyLeavesTheLivesDialogWaiting) {
    UILifeRefill& dialog = AddScreen<UILifeRefill>(Scene());
    Frame();
    Game::LivesUtils::SetLives(2);
    dialog.Show();
    Frames(10);
    auto& get = dialog.GameObject().Transform().Find("Dialog/Panel/Card/Get")->GameObject();
    // The button is switched on by hand so that the tap reaches its handler. What is tested is the
    // handler's answer to a video that is not ready, not the disabled look.
    get.GetComponent<UIAppButton>()->SetInteractable(true);
    Tap(get);
    Frames(3);
    EXPECT_EQ(dialog.Result(), UILifeRefill::ResultType::None);
    // The failed try must leave the dialog usable: the other button still gives its answer.
    Tap(dialog.GameObject().Transform().Find("Dialog/Panel/Card/Refill")->GameObject());
    EXPECT_EQ(dialog.Result(), UILifeRefill::ResultType::Refill);
}

TEST_F(ShopDialogs, TheCoinShortageOffersTheLevelInItsOwnLook) {
    UINotEnoughCoin& dialog = AddScreen<UINotEnoughCoin>(Scene());
    Frame();
    // The hard look comes first, so the second round also proves that the same dialog gives it up
    // again.
    for (const bool hard : {true, false}) {
        dialog.Show(12, hard);
        Frames(10);
        const Engine::GameObject& play = dialog.GameObject().Transform().Find("Dialog/Panel/Card/Play")->GameObject();
        EXPECT_EQ(play.GetComponentInChildren<Engine::Label>()->Text(), hard ? "Hard Level 12" : "Level 12");
        EXPECT_EQ(play.GetComponent<PlayButton>()->IsHard(), hard);
        // In the second round this shows that the Play answer of the first has been cleared.
        EXPECT_EQ(dialog.Result(), UINotEnoughCoin::ResultType::None);
        Tap(play);
        EXPECT_EQ(dialog.Result(), UINotEnoughCoin::ResultType::Play);
        dialog.Hide();
        Frames(10);
    }
}

TEST_F(ShopDialogs, AwayFromAnIPhoneTheAdRemovalSellsTheOtherStoresProduct) {
    UINoAds& dialog = AddScreen<UINoAds>(Scene());
    Frame();
    const Engine::Transform& card = *dialog.GameObject().Transform().Find("Dialog/Panel/Card");
    // Switched on beforehand so that the check after Show proves that the dialog itself turned it
    // off.
    card.Find("BuyAppStore")->GameObject().SetActive(true);
    dialog.Show();
    EXPECT_FALSE(UINoAds::IsIOS());
    EXPECT_FALSE(card.Find("BuyAppStore")->GameObject().ActiveSelf());
    EXPECT_TRUE(card.Find("BuyGooglePlay")->GameObject().ActiveSelf());
    // PurchaseButton has to return the button that is visible on this platform, so its product is
    // checked along with the visibility.
    EXPECT_EQ(dialog.PurchaseButton().IAPProduct(), Game::IAPProduct::NoAds);
    // No store has answered yet: the price waits and the button cannot be pressed.
    EXPECT_EQ(TextOf(card.GameObject(), "BuyGooglePlay/Face/Content/Label"), "Loading...");
    EXPECT_FALSE(dialog.PurchaseButton().Button().Interactable());
}

// Visits the same shop twice, because a list that was just built would be at its top anyway.
TEST_F(ShopDialogs, TheShopOpensAtTheTopOfItsListEachTime) {
    UIShop& shop = AddScreen<UIShop>(Scene());
    Frame();
    EXPECT_EQ(shop.IAPButtons().size(), 10u);
    auto* scroll = shop.GameObject().GetComponentInChildren<Engine::ScrollRect>(true);
    for (int visit = 0; visit < 2; ++visit) {
        shop.Show();
        Frames(10);
        // A vertical position of 1 is the top of the list and 0 the bottom.
        EXPECT_NEAR(scroll->NormalizedPosition().y, 1, 1e-4) << visit;
        // Leaves the list at the bottom, so the second visit passes only if Show scrolls it back.
        scroll->SetNormalizedPosition({0, 0});
        Frame();
        Tap(shop.GameObject().Transform().Find("Dialog/Panel/Card/Close")->GameObject());
        EXPECT_EQ(shop.Result(), UIShop::ResultType::Close);
        // Hide is called by the test: the tap on Close only sets the answer.
        shop.Hide();
        Frames(10);
    }
}

} // namespace
} // namespace UiTest
