#pragma once
// Outside services answer through this queue: they post a callback, and the frame loop runs it at the start of
// the next frame, on the main thread. Post may be called from any thread.
#include <functional>

namespace Engine::MainThread {

void Post(std::function<void()> callback);
// Runs what was posted before this call; what those callbacks post waits for the next frame.
void RunPosted();
// Drops everything queued; used when the engine stops.
void Clear();

} // namespace Engine::MainThread
