#pragma once
// BoardFeedback: what a room asks for when it is picked up or dropped: a sound by name through the scene's sound
// facade, and the kit's "Selection" haptic. A scene without a sound facade (a tool, a test) stays silent.
#include <string_view>

namespace Game::BoardFeedback {

void Sound(std::string_view name);
void Haptic();

} // namespace Game::BoardFeedback
