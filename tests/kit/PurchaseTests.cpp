#include "KitFixture.h"
#include "kit/integration/IAPStoreAdapter.h"
#include "support/Folders.h"

#include <fstream>

namespace {

using Platform::Desktop::Answer;
using VerdiloxTeamQuil::Integration::IAPMaster;
using VerdiloxTeamQuil::Integration::IAPProduct;
using VerdiloxTeamQuil::Integration::IAPStoreAdapter;

// The game's side of the store: what it was told, and what it grants.
struct Front {
    std::vector<IAPProduct> succeeded;
    int failed = 0;
    bool grant = true;
    // Successes and failures together; one purchase must raise this by exactly one.
    int Ended() const { return failed + static_cast<int>(succeeded.size()); }
};

class PurchaseTests : public Testing::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        StartStore();
    }
    // Kept apart from SetUp so that a test can restart, change the store's answers and connect
    // again. The callbacks read the record when they are called, so a new grant setting takes
    // effect without another connection.
    void StartStore() {
        adapter = std::make_unique<IAPStoreAdapter>();
        adapter->Initialize(
            IAPMaster::Get(), [this](IAPProduct) { return front.grant; }, [this] { ++front.failed; },
            [this](IAPProduct product) { front.succeeded.push_back(product); },
            [](IAPProduct product) { return product == IAPProduct::NoAds || product == IAPProduct::NoAdsBundle; });
        Frames(3);
    }
    // Declared before the adapter, so it is destroyed after it and the adapter's callbacks do not
    // outlive the record they write to.
    Front front;
    std::unique_ptr<IAPStoreAdapter> adapter;
};

TEST_F(PurchaseTests, ProductsArePricedFromTheCatalogue) {
    auto metadata = adapter->GetMetadata(IAPProduct::Gem1000);
    ASSERT_TRUE(metadata);
    EXPECT_EQ(metadata->LocalizedPriceString, "$0.99");
    EXPECT_EQ(metadata->CurrencyCode, "USD");
    EXPECT_TRUE(adapter->IsAvailableToPurchase(IAPProduct::NoAds2));
    // Starts as true so that the false below proves the callback ran, and ran before Restore
    // returned.
    bool restored = true;
    adapter->Restore([&](bool result) { restored = result; });
    EXPECT_FALSE(restored);
}

TEST_F(PurchaseTests, EveryPurchaseEndsInExactlyOneOfSuccessAndFailure) {
    struct Case {
        const char* name;
        bool grant;
        std::function<void()> act;
        int succeeded;
    };
    const std::vector<Case> cases = {
        {"confirmed", true, [] { Desk().Store.ConfirmSheet(); }, 1},
        {"cancelled", true, [] { Desk().Store.CancelSheet(); }, 0},
        {"refused by the game", false, [] { Desk().Store.ConfirmSheet(); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the record also sets the grant back to true, so the case's own value has to be
        // written afterwards.
        front = {};
        front.grant = c.grant;
        adapter->Purchase(IAPProduct::Gem5000);
        Frame();
        ASSERT_TRUE(Desk().Store.Sheet());
        c.act();
        Frames(3);
        // The sum catches a purchase reported twice or not at all; the next check tells which way
        // it ended. A confirmed sheet that the game refuses counts as a failure.
        EXPECT_EQ(front.Ended(), 1);
        EXPECT_EQ(static_cast<int>(front.succeeded.size()), c.succeeded);
    }
}

TEST_F(PurchaseTests, BeforeTheStoreConnectsAPurchaseFailsAtOnce) {
    Restart();
    Desk().Store.ConnectAnswer = Answer::Silent;
    StartStore();
    adapter->Purchase(IAPProduct::Gem1000);
    // No frame runs after the purchase, so the failure has to be reported within the call itself.
    EXPECT_EQ(front.failed, 1);
    EXPECT_FALSE(adapter->GetMetadata(IAPProduct::Gem1000));
}

TEST_F(PurchaseTests, AnOwnedNonConsumableIsRestoredAfterTheSavesAreWiped) {
    adapter->Purchase(IAPProduct::NoAds);
    Frame();
    Desk().Store.ConfirmSheet();
    Frames(3);
    ASSERT_EQ(front.succeeded, std::vector<IAPProduct>{IAPProduct::NoAds});
    // The saves go; the store's own records stay, as on a phone.
    std::filesystem::remove_all(folder / "savedata");
    // The adapter goes before the restart resets the product table it was given.
    adapter.reset();
    Restart();
    // With an empty record and no new purchase, the single success below can come only from the
    // restore.
    front = {};
    StartStore();
    Frames(3);
    EXPECT_EQ(front.succeeded, std::vector<IAPProduct>{IAPProduct::NoAds});
}

TEST_F(PurchaseTests, AnUnconfirmedOrderIsDeliveredAgainAtTheNextStart) {
    // The player confirms but the game refuses the grant, so the order stays open in the store.
    front.grant = false;
    adapter->Purchase(IAPProduct::Gem10000);
    Frame();
    Desk().Store.ConfirmSheet();
    Frames(3);
    EXPECT_EQ(front.failed, 1);
    adapter.reset();
    Restart();
    // This also turns the grant back on, so the order that comes again at the next start is
    // accepted without a second sheet.
    front = {};
    StartStore();
    Frames(3);
    EXPECT_EQ(front.succeeded, std::vector<IAPProduct>{IAPProduct::Gem10000});
    EXPECT_EQ(front.failed, 0);
    EXPECT_TRUE(adapter->IsInitialized());
}

TEST_F(PurchaseTests, AnOrderWithoutAKnownProductIsRefusedAndLeftUnconfirmed) {
    // One order lists no product and the other an id that is missing from the table; both have to
    // end as one failure without a grant.
    for (Platform::StoreOrder order :
         {Platform::StoreOrder{{}, "t-empty"}, Platform::StoreOrder{{"com.elsewhere"}, "t-x"}}) {
        front = {};
        Desk().Store.PurchasePending.Invoke(order);
        EXPECT_EQ(front.failed, 1);
        EXPECT_TRUE(front.succeeded.empty());
    }
}

TEST_F(PurchaseTests, AReportThatFailsStillEndsInSuccess) {
    // Without the event-token asset the attribution report throws; the player has still paid.
    Engine::Assets::SetRoot(folder);
    // The product table is copied into the new asset root, so the purchase itself still works and
    // just the event tokens are missing.
    std::filesystem::create_directories(folder / "Settings");
    std::filesystem::copy(Testing::ShippedAssets() / "Settings" / "TeamQuilKit.IAPMaster.json", folder / "Settings");
    // Forgets tokens that may already be loaded, so that the report has to look for the missing
    // asset.
    VerdiloxTeamQuil::Integration::AdjustEventToken::Reset();
    adapter->Purchase(IAPProduct::Gem1000);
    Frame();
    Desk().Store.ConfirmSheet();
    Frames(3);
    EXPECT_EQ(front.succeeded, std::vector<IAPProduct>{IAPProduct::Gem1000});
    EXPECT_EQ(front.failed, 0);
}

TEST_F(PurchaseTests, TheTableKeepsThisStoresRowsAndMapsIdsBack) {
    IAPMaster master({{"NoAds", "id.noads", VerdiloxTeamQuil::Integration::IAPProductType::NonConsumable,
                       VerdiloxTeamQuil::Integration::IAPPlatform::All}});
    EXPECT_EQ(master.GetIAPProduct("id.noads"), IAPProduct::NoAds);
    // An unknown id maps to None, while a product without a row, as in the next check, gives no id
    // at all.
    EXPECT_EQ(master.GetIAPProduct("id.other"), IAPProduct::None);
    EXPECT_EQ(master.GetProductID(IAPProduct::Gem1000), std::nullopt);
    EXPECT_EQ(IAPMaster::Get()->Products().size(), 13u);
}

} // namespace
