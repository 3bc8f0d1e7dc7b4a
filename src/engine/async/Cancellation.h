#pragma once
// CancellationSource and CancellationToken: a one-way signal from an owner to the work it started.
// Contract: a source cancels once; its reactions run synchronously inside Cancel(), in registration order, and a
// reaction registered on an already cancelled token runs at once. A registration ended while Cancel() runs, before
// its turn, does not run; a reaction that throws is logged and the others still run. A linked source is cancelled when
// any token it was linked to is, or by itself, which does not touch those tokens. The default token never cancels.
// Misuse: doing heavy work in a reaction (it runs inside whoever cancelled).
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class OperationCanceledError : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

namespace detail {
struct CancelState;
} // namespace detail

// Ends a registration when destroyed, unless released.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<detail::CancelState> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}
    CancellationRegistration(CancellationRegistration&& other) noexcept
        : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    ~CancellationRegistration() { Unregister(); }

    void Unregister();
    // Keeps the reaction registered for the token's whole life.
    void Release() { _id = 0; }

private:
    std::weak_ptr<detail::CancelState> _state;
    std::uint64_t _id = 0;
};

namespace detail {
struct CancelState {
    bool cancelled = false;
    std::uint64_t nextId = 1;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> reactions;
    // Links to the tokens this state follows; they last as long as any token of it, not just its source.
    std::vector<CancellationRegistration> links;
};
} // namespace detail

class CancellationToken {
public:
    // A token that never cancels.
    CancellationToken() = default;

    bool IsCancellationRequested() const { return _state && _state->cancelled; }
    bool CanBeCanceled() const { return _state != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested())
            throw OperationCanceledError();
    }

    [[nodiscard]] CancellationRegistration Register(std::function<void()> reaction) const;

    static CancellationToken None() { return {}; }

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) { return a._state == b._state; }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> state) : _state(std::move(state)) {}
    std::shared_ptr<detail::CancelState> _state;
};

class CancellationSource {
public:
    CancellationSource();
    CancellationSource(CancellationSource&&) noexcept = default;
    CancellationSource& operator=(CancellationSource&&) noexcept = default;
    CancellationSource(const CancellationSource&) = delete;
    CancellationSource& operator=(const CancellationSource&) = delete;
    ~CancellationSource() = default;

    // A source cancelled when any of the tokens is (at once if one already is), or by its own Cancel().
    static CancellationSource CreateLinked(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const { return _state->cancelled; }
    void Cancel();

private:
    static void CancelState(detail::CancelState& state);

    std::shared_ptr<detail::CancelState> _state;
};

} // namespace Engine
