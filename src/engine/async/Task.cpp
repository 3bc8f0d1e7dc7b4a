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
    }
}

void PromiseBase::ReportIfUnobserved() noexcept {
    if (!_error || _observed || _canceled)
        return;
    _observed = true;
    Log::Exception(_error);
}

} // namespace Engine::detail
