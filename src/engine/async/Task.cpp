#include "engine/async/Task.h"

#include "engine/core/Log.h"

namespace Engine::detail {

void PromiseBase::unhandled_exception() noexcept {
    _error = std::current_exception();
    try {
        throw;
    } catch (const OperationCanceledError&) {
        _canceled = true;
    } catch (...) {
        // Any other fault stays in _error, rethrown to the awaiter or reported if nobody awaits.
        _canceled = false;
    }
}

void PromiseBase::ReportIfUnobserved() noexcept {
    if (!_error || _observed || _canceled)
        return;
    _observed = true;
    Log::Exception(_error);
}

} // namespace Engine::detail
