/*
 * Passes feedback requests straight on and keeps no state; the sound manager is looked up anew at
 * each call.
 */
#include "board/BoardFeedback.h"

#include "kit/VibrationManager.h"
#include "services/sound/SoundEffectManager.h"

namespace Game::BoardFeedback {

void Sound(std::string_view name) {
    if (SoundEffectManager* sound = SoundEffectManager::Instance())
        sound->PlayOneShot(name);
}

void Haptic() { VerdiloxTeamQuil::VibrationManager::Haptic(VerdiloxTeamQuil::HapticType::Selection); }

} // namespace Game::BoardFeedback
