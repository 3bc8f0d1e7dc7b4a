/*
 * Drives the web-to-app manager from its start to the bytes it sends, over real HTTP to a server
 * in the same process that records each post and gives a chosen answer. Unsent requests live in a
 * preference, so tests shut the scene down and restart to see what survives. The server has its
 * own threads, so its record is locked, and a test moves by running a frame and then waiting for
 * the HTTP worker. Link decoding, endpoint resolution and refused base addresses are checked as
 * well.
 */
#include "KitFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "kit/web2app/DeeplinkUtil.h"
#include "kit/web2app/VantrelManager.h"

#include <atomic>
#include <fstream>
#include <httplib.h>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

namespace {

using Vantrel::VantrelManager;

// The web-to-app service on loopback: records what it is sent and answers with the status it is told.
class LoopbackService {
public:
    LoopbackService() {
        // The pattern takes every posted path, so an unexpected endpoint is recorded and not lost
        // as a 404. It runs on the server's threads, hence the lock shared with Answer and
        // Received.
        _server.Post(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(_mutex);
            _received.push_back({request.path, request.body});
            response.status = _status;
            response.set_content(_reply, "application/json");
        });
        // Binding comes before the thread so that the system-chosen port is known to Base as soon
        // as the constructor ends.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // Stopping a server that has not begun to listen would leave it listening for good.
        while (!_server.is_running())
            std::this_thread::yield();
    }
    ~LoopbackService() {
        // stop makes listen_after_bind return; without it the join would wait for ever.
        _server.stop();
        _thread.join();
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
    void Answer(int status, std::string reply = "{}") {
        std::lock_guard lock(_mutex);
        _status = status;
        _reply = std::move(reply);
    }
    // Returns a copy, since the server may append while the caller reads.
    std::vector<std::pair<std::string, std::string>> Received() {
        std::lock_guard lock(_mutex);
        return _received;
    }

private:
    httplib::Server _server;
    std::thread _thread;
    std::mutex _mutex;
    std::vector<std::pair<std::string, std::string>> _received;
    int _status = 200;
    std::string _reply = "{}";
    int _port = 0;
};

class Web2AppTests : public Testing::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        assets = folder / "assets";
        std::filesystem::create_directories(assets / "Settings");
        std::ofstream(assets / "Settings" / "Web2App.json")
            << nlohmann::json{{"BaseAddress", service.Base()}, {"GameId", "plimvoke"}}.dump();
        Engine::Assets::SetRoot(assets);
    }
    // Kept out of SetUp so that a test can first choose the service's answer and the stored
    // preferences, which the manager acts on as it starts.
    void StartManager() {
        auto& scene = Engine::SceneManager::Persistent();
        scene.Wire([&] { scene.CreateObject("Vantrel").AddComponent<VantrelManager>(); });
    }
    // A frame, then a wait until the worker has answered what this frame sent.
    void Step(double seconds = 0.1) {
        Frame(seconds);
        ASSERT_TRUE(Platform::Http::WaitIdle(10));
    }

    LoopbackService service;
    std::filesystem::path assets;
};

TEST_F(Web2AppTests, TheFirstStartRegistersTheDeviceRetriesOn500AndTheRequestSurvivesARestart) {
    service.Answer(500);
    StartManager();
    ASSERT_TRUE(Platform::Http::WaitIdle(10));
    // Set although the service answered 500: the stored request, not this flag, carries the
    // registration until it succeeds.
    EXPECT_EQ(Platform::Preferences::GetInt("VantrelRegisterDevice"), 1);
    EXPECT_EQ(Platform::Preferences::GetString("VantrelUserId").size(), 36u);

    std::vector<double> attempts;
    // Small frames: each answer reaches the game one frame after it came, so each attempt may lag by a frame.
    for (std::size_t seen = 0; clock < 70; Step(0.02)) {
        if (service.Received().size() > seen) {
            attempts.push_back(clock);
            seen = service.Received().size();
        }
    }
    // The waits double, 2, 4, 8, 16 and 32 seconds, and add up to these times. The loop's limit of
    // 70 leaves some room after the sixth attempt at 62.
    const std::vector<double> expected = {0, 2, 6, 14, 30, 62};
    ASSERT_EQ(attempts.size(), expected.size());
    // The lag adds up over the attempts: the first must fall within 0.001 of its time, the sixth
    // within 0.251.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(attempts[i], expected[i], 0.05 * static_cast<double>(i) + 0.001) << "attempt " << i;

    auto [path, body] = service.Received().front();
    EXPECT_EQ(path, "/mobile/devices/register");
    auto json = nlohmann::json::parse(body);
    EXPECT_EQ(json["game"], "plimvoke");
    EXPECT_EQ(json["collectData"], true);
    for (const char* member :
         {"language", "maxTouchPoints", "orientation", "pixelRatio", "platform", "processorCount", "screenHeight",
          "screenWidth", "system", "timestamp", "timezone", "touchSupported", "userAgent"})
        EXPECT_TRUE(json["deviceFingerprint"].contains(member)) << member;
    // The 13 names above are looked up one by one, so an equal size rules out any further member.
    EXPECT_EQ(json["deviceFingerprint"].size(), 13u);
    EXPECT_EQ(json["deviceFingerprint"]["userAgent"], std::string("Plimvoke ") +
                                                          VerdiloxTeamQuil::BuildFlags::Version() + " (" +
                                                          json["deviceFingerprint"]["system"].get<std::string>() + ")");
    EXPECT_EQ(body.find("\"collectData\""), 1u) << "members go in ascending order";

    // Quit while the stored request still waits, then start again against a service that answers.
    ASSERT_EQ(VantrelManager::Instance()->Pending().size(), 1u);
    Engine::SceneManager::Shutdown();
    Restart();
    // The service object lives through the restart, so its record still holds the six failed
    // attempts; one successful send makes seven.
    service.Answer(200);
    StartManager();
    for (int i = 0; i < 5; ++i)
        Step();
    auto received = service.Received();
    EXPECT_EQ(received.size(), 7u) << "the stored registration went once, and no new one was made";
    EXPECT_EQ(received.back().first, "/mobile/devices/register");
    EXPECT_TRUE(VantrelManager::Instance()->Pending().empty());
    EXPECT_EQ(Platform::Preferences::GetString("VantrelPendingRequest"), R"({"requests":[]})");
}

TEST_F(Web2AppTests, AQuitDuringTheFirstSendKeepsTheRegistration) {
    service.Answer(500);
    StartManager();
    // No wait for the worker here: the answer may still be on its way, so the request must be
    // stored without depending on it.
    Engine::SceneManager::Shutdown();
    Restart();
    auto stored = nlohmann::json::parse(Platform::Preferences::GetString("VantrelPendingRequest"));
    ASSERT_EQ(stored["requests"].size(), 1u);
    EXPECT_EQ(stored["requests"][0]["endpoint"], "mobile/devices/register");
}

TEST_F(Web2AppTests, ADeferredLinkBecomesOneInstallRegistrationAndTrackingFollows) {
    VantrelManager::Instance(); // none yet
    DeeplinkData data{"a", "b", "c", "user", 7};
    std::string value = DeeplinkUtil::Encode(data);
    EXPECT_EQ(DeeplinkUtil::Decode(value).lastLevel, 7);
    std::string escaped = value;
    // Only the Base64 padding is escaped: a value ending in == goes into the link ending in
    // %3D%3D. The replacement holds no equals sign, so the search ends.
    for (std::size_t at; (at = escaped.find('=')) != std::string::npos;)
        escaped.replace(at, 1, "%3D");
    // Every post gets this answer, the install registration included, so a repeated match must not
    // start another one. In the query, b has no value and c has two equals signs; neither reaches
    // the metadata checked below.
    service.Answer(200, nlohmann::json{{"hasMatchedToWeb", true},
                                       {"handleMatchAsDeferredDeeplink", true},
                                       {"deeplinkUrl", "/start?web2App=" + escaped + "&a=1&b&c=2=3&source=web"}}
                            .dump());
    Platform::Preferences::SetInt("VantrelRegisterDevice", 0);
    VantrelManager* before = VantrelManager::Instance();
    EXPECT_EQ(before, nullptr);
    StartManager();
    // Tracking before any install registration sends and stores nothing; the registration makes it flow.
    VantrelManager::Instance()->IAP("Gem1000", 0.99, "USD", "t-0").Forget();
    VantrelManager::Instance()->Banner(0.01, "Max", "banner-0001").Forget();
    EXPECT_EQ(VantrelManager::Instance()->Pending().size(), 1u) << "only the device registration";
    for (int i = 0; i < 5; ++i)
        Step();
    auto received = service.Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1].first, "/web2App/register-install");
    auto metadata = nlohmann::json::parse(nlohmann::json::parse(received[1].second)["metadata"].get<std::string>());
    EXPECT_EQ(metadata, (nlohmann::json{{"source", "deeplink"}, {"web2App", value}, {"a", "1"}}))
        << "the link's own source does not rewrite the install's";
    EXPECT_EQ(Platform::Preferences::GetInt("VantrelWeb2AppUser"), 1);

    VantrelManager::Instance()->RegisterInstall("deeplink", std::nullopt).Forget();
    VantrelManager::Instance()->IAP("NoAds", 2.99, "USD", "t-1").Forget();
    for (int i = 0; i < 3; ++i)
        Step();
    received = service.Received();
    ASSERT_EQ(received.size(), 3u) << "a second install registration does nothing";
    auto track = nlohmann::json::parse(nlohmann::json::parse(received[2].second)["metadata"].get<std::string>());
    EXPECT_EQ(track["eventName"], "purchase");
    EXPECT_EQ(track["productId"], "NoAds");
}

TEST_F(Web2AppTests, AStoredEndpointCanNeverLeaveTheBaseAddress) {
    const std::string base = "https://service.example/";
    EXPECT_EQ(Vantrel::VantrelMobileSDK::Resolve(base, "web2App/track"), base + "web2App/track");
    // None of these is a plain relative path: they bring a leading slash, a parent step, a scheme,
    // a query, a user part, a fragment, a backslash or nothing. Each gives no address at all, not
    // a repaired one.
    for (const char* endpoint :
         {"//evil.example/x", "/abs", "../up", "http://evil.example/", "a?b=1", "a@evil", "a#f", "a\\b", ""})
        EXPECT_EQ(Vantrel::VantrelMobileSDK::Resolve(base, endpoint), std::nullopt) << endpoint;
}

TEST_F(Web2AppTests, ABaseAddressNeitherHttpsNorLoopbackIsRefusedOnceAndTheRequestWaits) {
    for (const char* address : {"http://service.example/", "ftp://127.0.0.1/", "not an address"}) {
        SCOPED_TRACE(address);
        Engine::SceneManager::Shutdown();
        Restart();
        lines.clear();
        std::ofstream(assets / "Settings" / "Web2App.json")
            << nlohmann::json{{"BaseAddress", address}, {"GameId", "plimvoke"}}.dump();
        StartManager();
        // Forty steps of 0.1 seconds cover four seconds, past the first retry at 2, so a warning
        // repeated on each attempt would show.
        for (int i = 0; i < 40; ++i)
            Step();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& line) { return line.find("BaseAddress") != std::string::npos; }),
                  1);
        EXPECT_EQ(lines.size(), 1u) << "the refused request adds no warnings of its own";
        // In the second and third rounds the registration is already stored, so a count of one
        // also shows that a new start does not queue it again.
        EXPECT_EQ(VantrelManager::Instance()->Pending().size(), 1u) << "the registration waits for a usable address";
    }
    EXPECT_TRUE(service.Received().empty());
}

TEST_F(Web2AppTests, ADamagedStoredQueueIsNamedAndStartsEmpty) {
    Platform::Preferences::SetString("VantrelPendingRequest", "{not json");
    // Keeps the start from queuing a registration, which would otherwise hide whether the damaged
    // queue was read as empty.
    Platform::Preferences::SetInt("VantrelRegisterDevice", 1);
    StartManager();
    EXPECT_TRUE(VantrelManager::Instance()->Pending().empty());
    bool named = false;
    for (const auto& line : lines)
        named = named || line.find("VantrelPendingRequest") != std::string::npos;
    EXPECT_TRUE(named);
}

} // namespace

// The web writes the value with any standard Base64 encoder: its padding is kept, and what is not Base64 of a record
// is refused by name.
TEST(DeeplinkUtilTests, TheValueIsStandardBase64OfTheRecord) {
    EXPECT_EQ(DeeplinkUtil::Encode({"a", "b", "c", "user", 7}),
              "eyJrZXkxIjoiYSIsImtleTIiOiJiIiwia2V5MyI6ImMiLCJ1c2VySWQiOiJ1c2VyIiwibGFzdExldmVsIjo3fQ==");
    const DeeplinkData read = DeeplinkUtil::Decode("eyJsYXN0TGV2ZWwiOjEyLCJ1c2VySWQiOiJ1In0=");
    EXPECT_EQ(read.userId, "u");
    EXPECT_EQ(read.lastLevel, 12);
    EXPECT_EQ(read.key1, "");
    // The last entry is valid Base64 of a JSON array, so decoding alone does not suffice; each of
    // these failures comes out as the same exception type.
    for (const char* bad : {"", "eyJ", "ey!!", "e===", "WzFd" /* [1] */})
        EXPECT_THROW(DeeplinkUtil::Decode(bad), std::invalid_argument) << bad;
}
