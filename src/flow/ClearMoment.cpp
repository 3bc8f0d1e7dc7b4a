/*
 * Looks up each screen and the sound manager at the moment of the call and skips whichever is
 * absent, so a missing banner or confetti still leaves its sound.
 */
#include "flow/ClearMoment.h"

#include "services/sound/SoundEffectManager.h"
#include "ui/result/UICompleteStage.h"
#include "ui/result/UIConfetti.h"

namespace Game::ClearMoment {
namespace {

void PlaySound(std::string_view name) {
    if (SoundEffectManager* sound = SoundEffectManager::Instance())
        sound->PlayOneShot(name);
}

} // namespace

void PlayStageClear() {
    if (UI::UICompleteStage* complete = UI::UICompleteStage::Instance())
        complete->Play();
    PlaySound("stageclear");
}

void PlayLevelClear() {
    if (UI::UIConfetti* confetti = UI::UIConfetti::Instance())
        confetti->Play();
    PlaySound("levelclear");
}

} // namespace Game::ClearMoment
