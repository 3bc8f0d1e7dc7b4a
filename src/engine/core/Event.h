#pragma once
// Event<Args...>: a list of handlers called in the order they subscribed.
// Contract: Invoke calls a snapshot of the handlers, so a handler may unsubscribe itself or others, or subscribe
// new ones, which are called from the next Invoke on. A subscription made with an owner ends the moment the owner is
// destroyed: the handler and its captures go then, and Count() no longer counts it. Misuse: keeping a Subscription
// longer than the event (it then does nothing, safely).
#include "engine/core/Object.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// Ends its subscription when destroyed, unless Detach()ed, after which the event keeps the handler.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : _cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : _cancel(std::exchange(other._cancel, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Cancel();
            _cancel = std::exchange(other._cancel, nullptr);
        }
        return *this;
    }
    ~Subscription() { Cancel(); }

    void Cancel() {
        if (auto cancel = std::exchange(_cancel, nullptr))
            cancel();
    }
    void Detach() { _cancel = nullptr; }

private:
    std::function<void()> _cancel;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) { return Add(std::move(handler)); }

    // The handler lives as long as the owner; no Subscription to keep.
    void Subscribe(const Object& owner, Handler handler) {
        const std::shared_ptr<const Liveness>& liveness = owner.LivenessHandle();
        if (!liveness->alive)
            return;
        // The owner's end cancels the subscription, as dropping a Subscription would.
        auto subscription = std::make_shared<Subscription>(Add(std::move(handler)));
        liveness->WhenGone([subscription] { subscription->Cancel(); });
    }

    void Invoke(Args... args) {
        const std::vector<std::shared_ptr<Entry>> snapshot = _state->entries;
        for (const auto& entry : snapshot) {
            if (entry->active)
                entry->handler(args...);
        }
    }

    void Clear() {
        for (auto& entry : _state->entries)
            entry->active = false;
        _state->entries.clear();
    }
    std::size_t Count() const { return _state->entries.size(); }

private:
    struct Entry {
        Handler handler;
        bool active = true;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
    };

    Subscription Add(Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{std::move(handler)});
        _state->entries.push_back(entry);
        std::weak_ptr<State> state = _state;
        std::weak_ptr<Entry> weakEntry = entry;
        return Subscription([state, weakEntry] {
            auto s = state.lock();
            auto e = weakEntry.lock();
            if (s && e) {
                e->active = false;
                std::erase(s->entries, e);
            }
        });
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Engine
