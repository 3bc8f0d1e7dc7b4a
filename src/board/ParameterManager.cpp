#include "board/ParameterManager.h"

namespace Game {

namespace {

// The awake manager; the pieces ask for colours thousands of times a drag, so no scene search per ask.
Engine::Ref<ParameterManager>& Awake() {
    static Engine::Ref<ParameterManager> manager;
    return manager;
}

} // namespace

void ParameterManager::Awake() {
    _color = Parameters::Color::Load("BoardColor");
    _blockColor = Parameters::BlockColor::Load("BlockColor");
    Game::Awake() = *this;
}

const Parameters::Color& ParameterManager::Colors() {
    static const Parameters::Color defaults;
    const ParameterManager* manager = Game::Awake().Get();
    return manager ? manager->Color() : defaults;
}

const Parameters::BlockColor& ParameterManager::BlockColors() {
    static const Parameters::BlockColor defaults;
    const ParameterManager* manager = Game::Awake().Get();
    return manager ? manager->BlockColor() : defaults;
}

} // namespace Game
