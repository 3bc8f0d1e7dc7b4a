/*
 * Runs the reactions registered on a token when its source cancels. Source and tokens share one
 * state, while a registration holds it weakly and removes its reaction by id. A linked source
 * registers a reaction on each token it follows, which leads into the same CancelState as a direct
 * Cancel.
 */
#include "engine/async/Cancellation.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        // The old reaction must go first; once its id is overwritten, nothing here could remove
        // it.
        Unregister();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void CancellationRegistration::Unregister() {
    if (_id == 0)
        return;
    if (auto state = _state.lock())
        std::erase_if(state->reactions, [id = _id](const auto& r) { return r.first == id; });
    _id = 0;
}

CancellationRegistration CancellationToken::Register(std::function<void()> reaction) const {
    if (!_state)
        return {};
    if (_state->cancelled) {
        reaction();
        return {};
    }
    const std::uint64_t id = _state->nextId++;
    _state->reactions.emplace_back(id, std::move(reaction));
    return CancellationRegistration(_state, id);
}

CancellationSource::CancellationSource() : _state(std::make_shared<detail::CancelState>()) {}

CancellationSource CancellationSource::CreateLinked(std::initializer_list<CancellationToken> tokens) {
    CancellationSource source;
    for (const CancellationToken& token : tokens) {
        // Held weakly, so a followed token does not keep the linked state alive through its
        // reaction.
        std::weak_ptr<detail::CancelState> weak = source._state;
        source._state->links.push_back(token.Register([weak] {
            if (auto state = weak.lock())
                CancellationSource::CancelState(*state);
        }));
    }
    return source;
}

void CancellationSource::Cancel() {
    const auto keep = _state; // a reaction may drop this source
    CancelState(*keep);
}

void CancellationSource::CancelState(detail::CancelState& state) {
    if (state.cancelled)
        return;
    state.cancelled = true;
    // Destroying the links unregisters this state from the tokens it followed, which have nothing
    // left to tell it.
    state.links.clear();
    // One at a time from the live list: a reaction may end a later one, which then does not run. Registering now
    // runs at once, since the state is cancelled.
    while (!state.reactions.empty()) {
        // Moved out and erased before the call, because the reaction may itself change the list.
        std::function<void()> reaction = std::move(state.reactions.front().second);
        state.reactions.erase(state.reactions.begin());
        try {
            reaction();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

} // namespace Engine
