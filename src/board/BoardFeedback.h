#pragma once
// BoardFeedback: the sounds and haptics the board asks for, by name. The board sits below the sound facade and the
// kit's haptics, so it raises these and the game scene forwards them.
#include "engine/core/Event.h"

#include <string_view>

namespace Game::BoardFeedback {

Engine::Event<std::string_view>& SoundRequested();
// The "Selection" haptic preset.
Engine::Event<>& HapticRequested();

inline void Sound(std::string_view name) { SoundRequested().Invoke(name); }
inline void Haptic() { HapticRequested().Invoke(); }

} // namespace Game::BoardFeedback
