// Where revenue is reported: purchases to the attribution service with the product's own event token and to the
// web-to-app service by product name; ad impressions to the web-to-app service. Read back from the stand-ins' log.
#include "KitFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "kit/integration/IAPStoreAdapter.h"
#include "kit/web2app/VantrelManager.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace {

using VerdiloxTeamQuil::Integration::IAPMaster;
using VerdiloxTeamQuil::Integration::IAPProduct;
using VerdiloxTeamQuil::Integration::IAPStoreAdapter;

// Starts the kit with the web-to-app manager in the scene and reads back what each service was
// sent. Each helper rereads the whole log, so entries from earlier calls in the same test are
// still there and must be allowed for.
class RevenueTests : public Testing::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        // An install the web-to-app service knows; without a base address its requests stay in-process.
        Platform::Preferences::SetInt("VantrelWeb2AppUser", 1);
        // A stored 1 marks the device as registered already, so the manager queues no registration
        // of its own when it is added below.
        Platform::Preferences::SetInt("VantrelRegisterDevice", 1);
        auto& scene = Engine::SceneManager::Persistent();
        scene.Wire([&] { scene.CreateObject("Vantrel").AddComponent<Vantrel::VantrelManager>(); });
        Engine::Task<> boot = Sdk().Initialize(false, {});
        ASSERT_GE(FramesUntil([&] { return boot.IsCompleted(); }), 0);
    }
    // The fields of every logged event of a service, in order.
    std::vector<nlohmann::json> Logged(const std::string& service, const std::string& event) const {
        // One JSON document a line. A file that cannot be opened yields an empty list, while a
        // line that does not parse throws.
        std::ifstream file(folder / "events.jsonl");
        std::vector<nlohmann::json> found;
        for (std::string line; std::getline(file, line);) {
            auto json = nlohmann::json::parse(line);
            if (json["service"] == service && json["event"] == event)
                found.push_back(json["fields"]);
        }
        return found;
    }
    // The web-to-app tracking reports, by their metadata.
    std::vector<nlohmann::json> Tracked() const {
        std::vector<nlohmann::json> metadata;
        // JSON is nested as text twice: the payload field is a string holding an object, and that
        // object's metadata is again a string holding an object. Each level needs its own parse.
        for (const auto& fields : Logged("web2app", "web2App/track"))
            metadata.push_back(nlohmann::json::parse(
                nlohmann::json::parse(fields["payload"].get<std::string>())["metadata"].get<std::string>()));
        return metadata;
    }
    // The attribution token a purchase of the product was reported with; empty when none was.
    std::string TokenOf(IAPProduct product) {
        // The transaction ties log entries to the product, as in t-NoAds; a second call for the
        // same product finds the first call's entry. No frame runs between the purchase and the
        // read, so the event has to be logged before TrackPurchase returns.
        const std::string transaction = "t-" + std::string(ProductName(product));
        IAPStoreAdapter().TrackPurchase(product, 1.5, "USD", transaction);
        for (const auto& fields : Logged("attribution", "event"))
            if (fields["transaction"] == transaction)
                return fields["token"];
        return "";
    }
};

TEST_F(RevenueTests, APurchaseCarriesItsProductsOwnTokenAndAlwaysReachesTheWebToAppService) {
    const std::vector<std::pair<IAPProduct, std::string>> table = {
        {IAPProduct::NoAds, "toknoads"},        {IAPProduct::NoAds2, "toknoads"},
        {IAPProduct::Gem10000, "tokgem10000"},  {IAPProduct::Gem100000, "tokgem100k0"},
        {IAPProduct::FailOffer, "tokfailoffe"}, {IAPProduct::None, ""},
    };
    for (const auto& [product, token] : table)
        EXPECT_EQ(TokenOf(product), token) << ProductName(product);
    // Taken before the loop below, which reports twelve more purchases. The order must match the
    // table, and None is forwarded too although it got no attribution token.
    std::vector<std::string> forwarded;
    for (const auto& track : Tracked()) {
        EXPECT_EQ(track["eventName"], "purchase");
        EXPECT_EQ(track["amount"], 1.5);
        forwarded.push_back(track["productId"]);
    }
    EXPECT_EQ(forwarded, (std::vector<std::string>{"NoAds", "NoAds2", "Gem10000", "Gem100000", "FailOffer", "None"}));

    // Apart from the second no-ads product, no two products share a token: each pack is told apart.
    std::set<std::string> tokens;
    // insert reports false for a token already in the set. NoAds and NoAds2 share toknoads, so
    // this range passes only while it leaves one of them out.
    for (int value = 1; value <= 12; ++value) {
        std::string token = TokenOf(static_cast<IAPProduct>(value));
        EXPECT_FALSE(token.empty()) << ProductName(static_cast<IAPProduct>(value));
        EXPECT_TRUE(tokens.insert(token).second) << ProductName(static_cast<IAPProduct>(value)) << " repeats " << token;
    }
}

TEST_F(RevenueTests, AdImpressionsReachTheWebToAppServiceAndTheBannerSendsItsUnitAsPlacement) {
    auto& vantrel = Sdk().Vantrel();
    vantrel.AdInterDisplay({"inter-0001", "INTER", "Desktop", "result", 0.005});
    vantrel.AdRewardDisplay({"reward-0001", "REWARDED", "Desktop", "hint", 0.01});
    // In the two calls above, the fourth field becomes the placement and the unit is not compared.
    // Here the second argument, the unit, arrives as the placement, and home is not what is sent
    // there.
    vantrel.Banner("Max", "banner-0001", "home", 0.0005);
    const std::vector<std::vector<std::string>> expected = {
        {"interstitial", "Desktop", "result"}, {"rewarded", "Desktop", "hint"}, {"banner", "Max", "banner-0001"}};
    std::vector<std::vector<std::string>> sent;
    for (const auto& track : Tracked()) {
        EXPECT_EQ(track["eventName"], "ads");
        sent.push_back({track["adType"], track["networkName"], track["placement"]});
    }
    EXPECT_EQ(sent, expected);
}

TEST_F(RevenueTests, TheTableKeepsOnlyThisStoresRows) {
    Engine::Assets::SetRoot(folder);
    std::filesystem::create_directories(folder / "Settings");
    // Platform values 0 and 1 are kept and 2 is dropped, so three rows leave two products. The
    // unnamed stream closes at the end of the statement, so the file is complete before it is
    // read.
    std::ofstream(folder / "Settings" / "TeamQuilKit.IAPMaster.json") << R"({"Products": [
        {"Name": "NoAds", "ProductId": "id.noads", "ProductType": 1, "Platform": 0},
        {"Name": "Gem1000", "ProductId": "id.gem1000", "ProductType": 0, "Platform": 2},
        {"Name": "Gem5000", "ProductId": "id.gem5000", "ProductType": 0, "Platform": 1}]})";
    // The kit has already booted, so Reset comes after the new file is written and before Get, for
    // the table to be read from it.
    IAPMaster::Reset();
    auto master = IAPMaster::Get();
    ASSERT_TRUE(master);
    EXPECT_EQ(master->Products().size(), 2u);
    EXPECT_EQ(master->GetProductID(IAPProduct::NoAds), "id.noads");
    EXPECT_EQ(master->GetProductID(IAPProduct::Gem1000), std::nullopt) << "an App Store row is dropped";
    EXPECT_EQ(master->GetProductID(IAPProduct::Gem5000), "id.gem5000");
}

} // namespace
