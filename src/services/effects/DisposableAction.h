#pragma once
// Runs an action once when disposed (or destroyed); a second Dispose does nothing.
#include <functional>
#include <utility>

namespace Game {

class DisposableAction {
public:
    explicit DisposableAction(std::function<void()> disposeAction) : _disposeAction(std::move(disposeAction)) {}
    DisposableAction(const DisposableAction&) = delete;
    DisposableAction& operator=(const DisposableAction&) = delete;
    ~DisposableAction() { Dispose(); }

    void Dispose() {
        if (auto action = std::exchange(_disposeAction, nullptr))
            action();
    }

private:
    std::function<void()> _disposeAction;
};

} // namespace Game
