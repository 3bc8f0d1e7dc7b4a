#include "board/BoardFeedback.h"

namespace Game::BoardFeedback {

Engine::Event<std::string_view>& SoundRequested() {
    static Engine::Event<std::string_view> event;
    return event;
}

Engine::Event<>& HapticRequested() {
    static Engine::Event<> event;
    return event;
}

} // namespace Game::BoardFeedback
