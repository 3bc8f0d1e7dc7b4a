/*
 * Checks the HTTP client against a loopback server: what an answer carries, which addresses may be
 * called and how a request that cannot be made reports itself. Such a request still gives a
 * Response, with status 0 and the reason in Error, and does not throw. Answers are handed from a
 * worker to the main thread, so the Post helper waits for the worker, runs the posted jobs and
 * then a frame, until the task ends.
 */
#include "engine/core/MainThread.h"
#include "platform/Curl.h"
#include "platform/Http.h"
#include "support/AsyncFixture.h"

#include <httplib.h>
#include <thread>

namespace {

class HttpTests : public Testing::AsyncFixture {
protected:
    void SetUp() override {
        AsyncFixture::SetUp();
        server.Post("/ok", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("echo " + request.body + " " + request.get_header_value("Content-Type"), "text/plain");
        });
        // Sends a body on purpose, so that the test can see the client drop it.
        server.Post("/fail", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("secret", "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // Stopping a server that has not begun to listen would leave it listening for good.
        while (!server.is_running())
            std::this_thread::yield();
    }
    void TearDown() override {
        // The client goes first so that it is done with the server before that stops; stop then
        // lets the thread's listen call return, so join can finish.
        Platform::Http::Shutdown();
        server.stop();
        thread.join();
        Engine::MainThread::Clear();
        AsyncFixture::TearDown();
    }
    Platform::Http::Response Post(const std::string& url) {
        Engine::Task<Platform::Http::Response> task = Platform::Http::Post(url, "{\"a\":1}", 5);
        // The limit of 100 turns keeps a lost answer from looping for ever.
        for (int i = 0; i < 100 && !task.IsCompleted(); ++i) {
            EXPECT_TRUE(Platform::Http::WaitIdle(5));
            Engine::MainThread::RunPosted();
            Frame();
        }
        return task.Result();
    }
    std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server server;
    std::thread thread;
    int port = 0;
};

TEST_F(HttpTests, AnAnswerComesBackOnTheMainThreadWithItsBodyOnlyOn200) {
    auto ok = Post(Url("/ok"));
    EXPECT_EQ(ok.Status, 200);
    EXPECT_EQ(ok.Body, "echo {\"a\":1} application/json");
    auto failed = Post(Url("/fail"));
    EXPECT_EQ(failed.Status, 500);
    EXPECT_EQ(failed.Body, "");
    auto unreachable = Post("http://127.0.0.1:1/none");
    EXPECT_EQ(unreachable.Status, 0);
    EXPECT_FALSE(unreachable.Error.empty());
}

TEST_F(HttpTests, PlainHttpGoesOnlyToLoopback) {
    const std::vector<std::pair<const char*, bool>> table = {
        {"https://service.example/x", true}, {"http://localhost:8080/x", true},   {"http://127.0.0.5/x", true},
        {"http://[::1]:9/x", true},          {"http://service.example/x", false}, {"http://127.evil.example/x", false},
        {"ftp://127.0.0.1/x", false},        {"file:///etc/passwd", false},       {"not a url", false},
    };
    for (const auto& [url, allowed] : table)
        EXPECT_EQ(Platform::Http::IsAllowed(url), allowed) << url;
    auto refused = Post("http://service.example/x");
    EXPECT_EQ(refused.Status, 0);
    EXPECT_NE(refused.Error.find("not allowed"), std::string::npos);
}

// Run by the missing-libraries check, where libcurl lacks every function; skipped wherever libcurl loads.
TEST_F(HttpTests, WithoutLibcurlARequestFailsWithTheReasonAndNoAddressIsAllowed) {
    std::string reason;
    if (Platform::Curl::Functions(reason))
        GTEST_SKIP() << "libcurl is here";
    auto failed = Post(Url("/ok"));
    EXPECT_EQ(failed.Status, 0);
    EXPECT_EQ(failed.Body, "");
    EXPECT_NE(failed.Error.find("libcurl cannot be loaded: "), std::string::npos) << failed.Error;
    EXPECT_NE(failed.Error.find("lacks the function"), std::string::npos) << failed.Error;
    // The same address is allowed once libcurl is loaded, as the table in the test above shows.
    EXPECT_FALSE(Platform::Http::IsAllowed("https://service.example/x"));
}

} // namespace
