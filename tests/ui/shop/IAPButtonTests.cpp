/*
 * Follows a purchase from a tap on the buy button through the manager to a store under the test's
 * control, and back to the save data and the host's callbacks. The store keeps a purchase pending
 * until Answer is called, so a test can look at the loading veil in between. The fixture installs
 * this store before it initializes the manager, and the button is built after that because it
 * reads its price and availability from there.
 */
#include "data/save/Savers.h"
#include "services/economy/CoinUtils.h"
#include "services/purchases/IAPManager.h"
#include "ui/ScreenFixture.h"
#include "ui/Screens.h"
#include "ui/WidgetLayout.h"
#include "ui/shop/UIIAPButton.h"
#include "ui/widgets/UILoading.h"

#include <set>

namespace UiTest {
namespace {

using Game::IAPManager;
using Game::IAPProduct;
using namespace Game::UI;

// A store that lists some products and holds each purchase until the test answers it.
struct HeldStore final : Game::StoreAdapter {
    // The factory hands the store over to the manager, so this pointer is how the tests reach it.
    // It follows the latest store built and is cleared when a store is destroyed, so it suits one
    // live store at a time.
    static inline HeldStore* current = nullptr;
    HeldStore() { current = this; }
    ~HeldStore() override { current = nullptr; }
    void Initialize(Game::StoreCallbacks given) override { callbacks = std::move(given); }
    void Purchase(IAPProduct product) override { pending = product; }
    void Restore(std::function<void(bool)> callback) override { callback(false); }
    std::optional<Game::IAPMetadata> GetMetaData(IAPProduct product) override {
        // A product that is not listed has no metadata, which the button shows as "Loading...".
        if (!listed.contains(product))
            return std::nullopt;
        Game::IAPMetadata metadata;
        metadata.LocalizedPriceString = "$1.99";
        return metadata;
    }
    bool IsAvailableToPurchase(IAPProduct product) override { return listed.contains(product); }

    // A purchase must be pending, since an empty optional may not be dereferenced. It is emptied
    // before the callbacks run, so a purchase started from one of them would not be lost. Success
    // is reported only if the game's side has accepted the product through reflectPurchase; a paid
    // purchase that is refused there ends as a failure.
    void Answer(bool paid) {
        const IAPProduct product = *std::exchange(pending, std::nullopt);
        if (paid && callbacks.reflectPurchase(product))
            callbacks.purchaseSuccess(product);
        else
            callbacks.purchaseFailed();
    }

    Game::StoreCallbacks callbacks;
    std::set<IAPProduct> listed{IAPProduct::Gem1000, IAPProduct::NoAds, IAPProduct::FailOffer};
    std::optional<IAPProduct> pending;
};

class IAPButtonTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The order matters: the old manager goes first, then the factory is set, and only then is
        // a new manager initialized with the store the factory makes.
        IAPManager::ResetInstance();
        IAPManager::SetAdapterFactory([] { return std::make_unique<HeldStore>(); });
        IAPManager::Instance().Initialize();
        loading = &AddScreen<UILoading>(Scene());
        root = &Layout::Screen(Scene(), "Host", 0);
    }
    void TearDown() override {
        IAPManager::ResetInstance();
        // Takes the factory out again so that a manager made by a later test is not given this
        // store.
        IAPManager::SetAdapterFactory(nullptr);
        ScreenFixture::TearDown();
    }

    // Builds a button whose reports are counted in succeeded and failed. The handles are detached
    // so that the subscriptions last beyond this function. The content is refreshed after a frame,
    // so a test can read the price right away.
    UIIAPButton& Make(IAPProduct product) {
        UIIAPButton& button = Layout::IAPButton(*root, "Buy", product, {});
        button.OnPurchaseSuccessCallback.Subscribe([this] { ++succeeded; }).Detach();
        button.OnPurchaseFailedCallback.Subscribe([this] { ++failed; }).Detach();
        Frame();
        button.RefreshContent();
        return button;
    }
    static std::string Price(const UIIAPButton& button) {
        return button.GameObject().GetComponentInChildren<Engine::Label>(true)->Text();
    }
    static bool OwnedMarkShown(const UIIAPButton& button) {
        return button.GameObject().Transform().Find("Face/Check.svg")->GameObject().ActiveSelf();
    }
    static int Gems() { return Game::GemUtils::GetGem(); }

    UILoading* loading = nullptr;
    Engine::GameObject* root = nullptr;
    int succeeded = 0;
    int failed = 0;
};

TEST_F(IAPButtonTest, AProductTheStoreDoesNotListWaitsWithLoadingAndCannotBePressed) {
    // The product has to be taken off the list before Make, which reads the listing as it
    // refreshes the button.
    HeldStore::current->listed.erase(IAPProduct::Gem1000);
    UIIAPButton& button = Make(IAPProduct::Gem1000);
    EXPECT_EQ(Price(button), "Loading...");
    EXPECT_FALSE(button.Button().Interactable());
    Tap(button.GameObject());
    EXPECT_FALSE(HeldStore::current->pending);
}

TEST_F(IAPButtonTest, ABoughtGemPackIsGrantedOnceBehindTheVeilAndStaysForSale) {
    UIIAPButton& button = Make(IAPProduct::Gem1000);
    EXPECT_EQ(Price(button), "$1.99");
    const int before = Gems();
    Tap(button.GameObject());
    // The purchase has reached the store but has no answer yet, which is the moment when the veil
    // must cover the button.
    ASSERT_EQ(HeldStore::current->pending, IAPProduct::Gem1000);
    EXPECT_TRUE(loading->IsShow());
    EXPECT_FALSE(Hittable(button.GameObject()));

    HeldStore::current->Answer(true);
    // The gems are there as soon as Answer returns, with no frame in between; only the veil needs
    // the following second to go.
    EXPECT_EQ(Gems(), before + 1000);
    EXPECT_EQ(succeeded, 1);
    Seconds(1);
    EXPECT_FALSE(loading->IsShow());
    EXPECT_EQ(Price(button), "$1.99");
    EXPECT_TRUE(button.Button().Interactable());
    EXPECT_FALSE(OwnedMarkShown(button));

    // Once answered, the button no longer listens: another purchase's report is not its own.
    IAPManager::Instance().OnPurchaseSuccess(IAPProduct::Gem1000);
    EXPECT_EQ(succeeded, 1);
}

TEST_F(IAPButtonTest, AFailedPurchaseLiftsTheVeilGrantsNothingAndTellsTheHost) {
    UIIAPButton& button = Make(IAPProduct::Gem1000);
    const int before = Gems();
    Tap(button.GameObject());
    HeldStore::current->Answer(false);
    Seconds(1);
    EXPECT_FALSE(loading->IsShow());
    EXPECT_EQ(Gems(), before);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(succeeded, 0);
    // Being hittable again shows that the veil is gone and that the player can try once more.
    EXPECT_TRUE(Hittable(button.GameObject()));
}

TEST_F(IAPButtonTest, OwnedAdRemovalShowsItsTickInsteadOfAPriceAndCannotBeBoughtAgain) {
    UIIAPButton& button = Make(IAPProduct::NoAds);
    Tap(button.GameObject());
    HeldStore::current->Answer(true);
    // Ad removal is kept in the player's save. That ownership is what separates it from a gem
    // pack, whose button returns to its price after the same answer.
    EXPECT_TRUE(Game::SaveData::PlayerDataSaver::Instance().Data().NoAds);
    EXPECT_EQ(Price(button), "");
    EXPECT_FALSE(button.Button().Interactable());
    EXPECT_TRUE(OwnedMarkShown(button));
}

TEST_F(IAPButtonTest, TheFailOfferIsGrantedOnlyWhileItsHostSaysSo) {
    struct Case {
        bool hostAsked;
        bool hostGrants;
        int gems;
    };
    // The store reports payment in all three rounds, so the difference comes from the host alone:
    // no callback grants nothing, a callback that says no grants nothing, and one that says yes
    // grants 2400 gems.
    for (const Case c : {Case{false, false, 0}, Case{true, false, 0}, Case{true, true, 2400}}) {
        UIIAPButton& button = Make(IAPProduct::FailOffer);
        // The answer is copied into the lambda because c lasts for one round of the loop.
        if (c.hostAsked)
            button.OnReflectFailOffer = [grants = c.hostGrants] { return grants; };
        const int before = Gems();
        Tap(button.GameObject());
        HeldStore::current->Answer(true);
        EXPECT_EQ(Gems() - before, c.gems) << c.hostAsked << c.hostGrants;
        // The veil gets time to lift before the button is destroyed, so the next round's button
        // starts uncovered and without an older one in its place.
        Seconds(1);
        button.GameObject().Destroy();
        Frame();
    }
}

} // namespace
} // namespace UiTest
