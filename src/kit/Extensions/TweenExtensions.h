#pragma once
// TweenExtensions::ToTask: awaits a tween; when the token fires the tween is killed where it stands (its
// completion callbacks do not run) and the task ends cancelled. An ended tween gives a finished task; an empty
// handle is an error naming "tween".
#include "engine/async/Task.h"
#include "engine/async/TweenWait.h"

#include <stdexcept>

namespace TweenExtensions {

inline Engine::Task<> ToTask(Engine::Tween tween, Engine::CancellationToken cancellationToken) {
    if (!tween.IsValid())
        throw std::invalid_argument("tween");
    return Engine::WaitForTween(std::move(tween), std::move(cancellationToken));
}

} // namespace TweenExtensions
