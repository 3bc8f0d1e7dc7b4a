#include "ui/widgets/UIBadge.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace Game::UI {

void UIBadge::Awake() { _animator = GetComponent<Engine::Animator>(); }

// On every appearance rather than once: a badge shown again later must still fall in step with the others.
void UIBadge::OnEnable() {
    if (!_animator)
        return;
    const auto clips = _animator->Clips();
    if (clips.empty() || clips.front()->length <= 0)
        return;
    const double phase = std::fmod(Engine::Time::Now() / clips.front()->length, 1.0);
    _animator->Play("BadgeIdle", 0, static_cast<float>(phase));
}

} // namespace Game::UI
