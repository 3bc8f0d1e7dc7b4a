/*
 * Starts and stops the shower and the cannon together as one effect.
 */
#include "ui/result/UIConfetti.h"

namespace Game::UI {

void UIConfetti::Play() {
    _shower->Play();
    _cannon->Play();
}

void UIConfetti::Stop() {
    _shower->Stop();
    _cannon->Stop();
}

} // namespace Game::UI
