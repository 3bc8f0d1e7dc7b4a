/*
 * Buys products through the purchase manager and answers the desktop store sheet as a player
 * would, checking what the sheet shows, what each answer reports and what comes back after a wipe.
 * SetUp boots the run, then OpenStore waits for the shop and subscribes to its two signals, which
 * fill bought and failures. Buy opens the sheet and waits until its card can be clicked. A test
 * that restarts the run calls OpenStore again before it looks for restored purchases.
 */
#include "engine/canvas/Label.h"
#include "services/economy/CoinUtils.h"
#include "services/purchases/IAPManager.h"
#include "ui/standins/StandInFixture.h"
#include "ui/standins/UIStoreSheet.h"

#include <vector>

namespace UiTest {
namespace {

using Game::IAPManager;
using Game::IAPProduct;
using Game::UI::UIStoreSheet;

class StoreSheetTest : public StandInFixture {
protected:
    void SetUp() override {
        StandInFixture::SetUp();
        OpenStore();
    }
    void OpenStore() {
        IAPManager::Instance().Initialize();
        ASSERT_TRUE(RunUntil([] { return IAPManager::Instance().IsAvailableToPurchase(IAPProduct::Gem1000); }));
        succeeded = IAPManager::Instance().PurchaseSuccess.Subscribe([this](IAPProduct p) { bought.push_back(p); });
        failed = IAPManager::Instance().PurchaseFailed.Subscribe([this] { ++failures; });
    }
    static UIStoreSheet& Sheet() { return *UIStoreSheet::Instance(); }
    // The path starts at the sheet and must name a node that holds a Label, since neither lookup
    // is checked.
    static std::string Shown(const char* path) {
        return Sheet().GameObject().Transform().Find(path)->GameObject().GetComponent<Engine::Label>()->Text();
    }
    void Buy(IAPProduct product) {
        IAPManager::Instance().Purchase(product);
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(RunUntil([] { return Sheet().IsShown(); }, 5));
        RunSeconds(0.3); // the card has popped in
    }

    std::vector<IAPProduct> bought;
    int failures = 0;
    Engine::Subscription succeeded;
    Engine::Subscription failed;
};

TEST_F(StoreSheetTest, NamesTheProductAndItsPriceAndCoversTheGame) {
    EXPECT_FALSE(Sheet().IsShown());
    Buy(IAPProduct::Gem1000);
    EXPECT_EQ(Shown("Dialog/Panel/Card/Product"), "1,000 gems");
    EXPECT_EQ(Shown("Dialog/Panel/Card/Price/Text"), "$0.99");
    EXPECT_EQ(Shown("Dialog/Panel/Card/NoCharge"), "No money is charged on this machine.");
    EXPECT_FALSE(Hittable(behind->GameObject()));
    Click(*behind);
    EXPECT_EQ(behindClicks, 0);
    Click(Sheet().CancelButton());
}

TEST_F(StoreSheetTest, EveryPurchaseEndsInExactlyOneOfSuccessAndFailure) {
    struct Case {
        const char* name;
        std::function<void()> answer;
        bool paid;
    };
    const std::vector<Case> cases = {
        {"Buy", [this] { Click(Sheet().BuyButton()); }, true},
        {"Cancel", [this] { Click(Sheet().CancelButton()); }, false},
        {"back key", [this] { PressBack(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bought.clear();
        failures = 0;
        // Read anew for each case, because the paid one leaves 1000 more gems behind for the next.
        const int gems = Game::GemUtils::GetGem();
        Buy(IAPProduct::Gem1000);
        c.answer();
        RunSeconds(1);
        EXPECT_FALSE(Sheet().IsShown());
        EXPECT_EQ(bought.size() + failures, 1u);
        EXPECT_EQ(bought.size(), c.paid ? 1u : 0u);
        EXPECT_EQ(Game::GemUtils::GetGem(), gems + (c.paid ? 1000 : 0));
    }
}

TEST_F(StoreSheetTest, ABoughtNoAdsComesBackAfterTheSavesAreWiped) {
    Buy(IAPProduct::NoAds);
    Click(Sheet().BuyButton());
    ASSERT_TRUE(RunUntil([] { return IAPManager::Instance().HasPurchased(IAPProduct::NoAds); }, 30));

    Stop();
    std::filesystem::remove_all(folder / "savedata");
    Start();
    // This has to be asked before OpenStore, whose Initialize starts the restore.
    EXPECT_FALSE(IAPManager::Instance().HasPurchased(IAPProduct::NoAds)) << "the wiped saves forgot it";
    OpenStore();
    EXPECT_TRUE(RunUntil([] { return IAPManager::Instance().HasPurchased(IAPProduct::NoAds); }, 30));
    EXPECT_FALSE(Sheet().IsShown()) << "a restore asks nothing of the player";
}

} // namespace
} // namespace UiTest
