#pragma once
// StandIn: what every desktop stand-in shares. Answers go out on the main thread in the next frame, and only while
// the stand-in lives. Tests choose, per stand-in, whether it answers, fails or stays silent.
#include "engine/core/MainThread.h"

#include <functional>
#include <memory>
#include <utility>

namespace Platform::Desktop {

enum class Answer { Promptly, Fails, Silent };

class StandIn {
protected:
    void Later(std::function<void()> callback) const {
        Engine::MainThread::Post([alive = std::weak_ptr<bool>(_alive), callback = std::move(callback)] {
            if (alive.lock())
                callback();
        });
    }

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Platform::Desktop
