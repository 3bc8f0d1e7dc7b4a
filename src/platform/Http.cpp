/*
 * Sends JSON POST requests through libcurl on one worker thread and returns the answers on the
 * main thread. Post checks the address, files a completion source in s_waiting under a new id and
 * queues a Transfer with that id. The worker runs it and posts a Response, and Answer completes
 * the source with the same id. s_worker, s_waiting and s_nextId have no lock and belong to the
 * main thread, while _queued, _busy and _stopping are shared under _mutex.
 */
#include "platform/Http.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/MainThread.h"
#include "platform/Curl.h"

#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace Platform::Http {
namespace {

// libcurl keeps pointers to this object, its body and its error buffer, so it must stay at one
// address until the easy handle is cleaned up. Moving the unique_ptr does not move it.
struct Transfer {
    std::uint64_t id = 0;
    std::string url;
    std::string body;
    long timeoutMillis = 0;
    std::string received;
    curl_slist* headers = nullptr;
    char error[CURL_ERROR_SIZE] = {};
};

// May be called several times for one answer. Returning another count than the one given would
// make libcurl abort the transfer.
size_t Receive(char* data, size_t size, size_t count, void* user) {
    static_cast<Transfer*>(user)->received.append(data, size * count);
    return size * count;
}

// The worker: owns the multi handle and the transfers; the main thread only queues and is posted answers.
class Worker {
public:
    explicit Worker(const Curl::Table& curl) : _curl(curl), _multi(curl.MultiInit()), _thread([this] { Run(); }) {}
    ~Worker() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        // Ends the poll early, so the join need not wait out its second. Only after the join may
        // this thread touch _running; transfers cut off here get no answer.
        _curl.MultiWakeup(_multi);
        _thread.join();
        for (auto& [handle, transfer] : _running) {
            _curl.MultiRemoveHandle(_multi, handle);
            _curl.EasyCleanup(handle);
            _curl.SlistFreeAll(transfer->headers);
        }
        _curl.MultiCleanup(_multi);
    }

    void Queue(std::unique_ptr<Transfer> transfer) {
        {
            std::lock_guard lock(_mutex);
            _queued.push_back(std::move(transfer));
            // Counts from queueing until Finish has posted the answer, so a transfer not yet
            // started also keeps the worker busy.
            ++_busy;
        }
        _curl.MultiWakeup(_multi);
    }

    // False when the time runs out. Idle means the answers are posted to the main thread, not that
    // Answer has run.
    bool WaitIdle(double seconds) {
        std::unique_lock lock(_mutex);
        return _idle.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return _busy == 0; });
    }

private:
    void Run() {
        for (;;) {
            std::deque<std::unique_ptr<Transfer>> queued;
            {
                std::lock_guard lock(_mutex);
                if (_stopping)
                    return;
                queued.swap(_queued);
            }
            for (auto& transfer : queued)
                Start(std::move(transfer));
            int stillRunning = 0;
            _curl.MultiPerform(_multi, &stillRunning);
            while (CURLMsg* message = _curl.MultiInfoRead(_multi, &stillRunning)) {
                if (message->msg == CURLMSG_DONE)
                    Finish(message->easy_handle, message->data.result);
            }
            // Waits for socket activity, a wakeup or one second. A wakeup sent before the poll
            // begins still ends it, so a transfer queued after the swap is not held up.
            _curl.MultiPoll(_multi, nullptr, 0, 1000, nullptr);
        }
    }

    void Start(std::unique_ptr<Transfer> transfer) {
        CURL* easy = _curl.EasyInit();
        transfer->headers = _curl.SlistAppend(nullptr, "Content-Type: application/json");
        _curl.EasySetopt(easy, CURLOPT_URL, transfer->url.c_str());
        _curl.EasySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect comes back as its own status, so a request never moves on to an address
        // IsAllowed has not seen.
        _curl.EasySetopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        _curl.EasySetopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        _curl.EasySetopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        _curl.EasySetopt(easy, CURLOPT_NOSIGNAL, 1L);
        _curl.EasySetopt(easy, CURLOPT_TIMEOUT_MS, transfer->timeoutMillis);
        _curl.EasySetopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
        // Makes the request a POST. libcurl does not copy this text; the explicit size lets it
        // contain zero bytes.
        _curl.EasySetopt(easy, CURLOPT_POSTFIELDS, transfer->body.c_str());
        _curl.EasySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body.size()));
        _curl.EasySetopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        _curl.EasySetopt(easy, CURLOPT_WRITEDATA, transfer.get());
        _curl.EasySetopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
        _curl.MultiAddHandle(_multi, easy);
        _running.emplace(easy, std::move(transfer));
    }

    void Finish(CURL* easy, CURLcode result) {
        auto found = _running.find(easy);
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        _running.erase(found);
        Response response;
        // Only status 200 delivers a body: a 404 gives Status 404 with Body and Error empty. Error
        // is filled when the transfer itself failed.
        if (result == CURLE_OK) {
            _curl.EasyGetinfo(easy, CURLINFO_RESPONSE_CODE, &response.Status);
            if (response.Status == 200)
                response.Body = std::move(transfer->received);
        } else {
            response.Error = transfer->error[0] ? transfer->error : _curl.EasyStrerror(result);
        }
        _curl.MultiRemoveHandle(_multi, easy);
        _curl.EasyCleanup(easy);
        _curl.SlistFreeAll(transfer->headers);
        Post(transfer->id, std::move(response));
        std::lock_guard lock(_mutex);
        if (--_busy == 0)
            _idle.notify_all();
    }

    static void Post(std::uint64_t id, Response response);

    const Curl::Table& _curl;
    CURLM* _multi;
    std::mutex _mutex;
    std::condition_variable _idle;
    std::deque<std::unique_ptr<Transfer>> _queued;
    std::map<CURL*, std::unique_ptr<Transfer>> _running;
    int _busy = 0;
    bool _stopping = false;
    // Declared last, so the thread starts once all the members Run uses exist.
    std::thread _thread;
};

// Main-thread state.
std::unique_ptr<Worker> s_worker;
std::map<std::uint64_t, Engine::TaskCompletionSource<Response>> s_waiting;
std::uint64_t s_nextId = 1;

void Answer(std::uint64_t id, Response response) {
    auto found = s_waiting.find(id);
    if (found == s_waiting.end())
        return;
    // Taken out of the map first, because completing it may resume code that posts again and
    // changes the map.
    auto source = std::move(found->second);
    s_waiting.erase(found);
    source.SetResult(std::move(response));
}

void Worker::Post(std::uint64_t id, Response response) {
    Engine::MainThread::Post([id, response = std::move(response)]() mutable { Answer(id, std::move(response)); });
}

// A name that only starts like an address ("127.example.com") is not one, so addresses are parsed.
bool IsLoopback(const std::string& host) {
    in_addr v4{};
    return host == "localhost" || host == "::1" || host == "[::1]" ||
           (inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127);
}

bool IsAllowed(const Curl::Table& curl, const std::string& url) {
    CURLU* parsed = curl.Url();
    bool allowed = false;
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl.UrlSet(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl.UrlGet(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl.UrlGet(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        std::string s = scheme;
        allowed = s == "https" || (s == "http" && IsLoopback(host));
    }
    curl.Free(scheme);
    curl.Free(host);
    curl.UrlCleanup(parsed);
    return allowed;
}

} // namespace

bool IsAllowed(std::string_view url) {
    std::string missing;
    const Curl::Table* curl = Curl::Functions(missing);
    return curl && IsAllowed(*curl, std::string(url));
}

Engine::Task<Response> Post(std::string url, std::string body, double timeoutSeconds) {
    std::string missing;
    const Curl::Table* curl = Curl::Functions(missing);
    if (!curl)
        co_return Response{0, {}, "libcurl cannot be loaded: " + missing};
    if (!IsAllowed(*curl, url))
        co_return Response{0, {}, "address not allowed: " + url};
    // Runs once per process and keeps its result, so a failed start fails each later request too.
    static const bool initialized = curl->GlobalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialized)
        co_return Response{0, {}, "libcurl did not start"};
    if (!s_worker)
        s_worker = std::make_unique<Worker>(*curl);
    auto transfer = std::make_unique<Transfer>();
    transfer->id = s_nextId++;
    transfer->url = std::move(url);
    transfer->body = std::move(body);
    // 2.5 seconds become 2500; anything under a millisecond becomes 0, which libcurl takes as no
    // limit.
    transfer->timeoutMillis = static_cast<long>(timeoutSeconds * 1000);
    auto& source = s_waiting[transfer->id];
    Engine::Task<Response> answer = source.Task();
    s_worker->Queue(std::move(transfer));
    co_return co_await std::move(answer);
}

bool WaitIdle(double seconds) { return !s_worker || s_worker->WaitIdle(seconds); }

// The worker is joined first, so it posts nothing more. Answers already posted find no id and are
// dropped; a later Post starts a new worker.
void Shutdown() {
    s_worker.reset();
    s_waiting.clear();
}

} // namespace Platform::Http
