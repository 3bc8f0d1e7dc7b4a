#pragma once
// Http: JSON posts over libcurl (opened at run time, platform/Curl), on a worker thread, answered on the main
// thread. Without libcurl every post fails at once with the reason and no address is allowed.
// Contract: Post returns at once; the transfer runs on the worker and its answer is posted to the main thread
// (Engine::MainThread), where the task resumes. Certificates are always verified; plain http is allowed only to
// loopback hosts, any other address fails without a connection. Redirects are not followed. Shutdown aborts
// what is in flight without waiting for it, so it never delays exit; tasks still waiting then never resume and
// are ended by the scheduler's own shutdown.
// Misuse: calling Post from another thread than the main one; reading a failed response's body.
#include "engine/async/Task.h"

#include <string>
#include <string_view>

namespace Platform::Http {

struct Response {
    long Status = 0;   // the HTTP status, 0 when no answer came
    std::string Body;  // read only on status 200
    std::string Error; // empty when an answer came
};

// Whether an address may be used: https anywhere, http only to localhost, 127.0.0.0/8 and ::1.
bool IsAllowed(std::string_view url);

Engine::Task<Response> Post(std::string url, std::string body, double timeoutSeconds);

// Waits on the calling thread until every transfer has ended and its answer is posted; tests use it to keep the
// frame loop in step with the worker. False when the time ran out.
bool WaitIdle(double seconds);

void Shutdown();

} // namespace Platform::Http
