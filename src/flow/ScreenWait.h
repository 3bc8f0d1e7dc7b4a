#pragma once
// ScreenWait: a flow's wait for a screen's answer, tested once a frame until its Result leaves None. The answer
// stays on the screen: hiding does not clear it, so a flow may hide first and read it after.
// Misuse: waiting without the loop's token (the wait would outlive the scene); a screen gone meanwhile answers None.
#include "engine/async/Task.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Ref.h"

namespace Game::ScreenWait {

template <typename Screen>
Engine::Task<typename Screen::ResultType> Answer(Engine::Ref<Screen> screen, Engine::CancellationToken ct) {
    using Result = typename Screen::ResultType;
    co_await Engine::WaitUntil([screen] { return !screen || screen->Result() != Result::None; }, ct);
    co_return screen ? screen->Result() : Result::None;
}

} // namespace Game::ScreenWait
