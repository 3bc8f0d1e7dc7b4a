#include "ui/widgets/UIAppToggle.h"

#include "kit/VibrationManager.h"

namespace Game::UI {

void UIAppToggle::Awake() {
    Toggle::Awake();
    // Bound at wiring, so a group's change before the first frame is felt too.
    ValueChanged().Subscribe(*this, [this](bool on) {
        VerdiloxTeamQuil::VibrationManager::Haptic(VerdiloxTeamQuil::HapticType::Selection);
        _onToggleWithInterval.Invoke(on);
    });
}

} // namespace Game::UI
