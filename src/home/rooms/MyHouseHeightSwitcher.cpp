/*
 * Shows one of three visuals of a wall piece by switching the other two off, and stores where the
 * piece belongs.
 */
#include "home/rooms/MyHouseHeightSwitcher.h"

namespace Game {

// Sets all three each time, so the result does not depend on what was shown before; an empty ref
// is skipped.
void MyHouseHeightSwitcher::SwitchVisual(HeightType height) {
    auto show = [](const Engine::Ref<Engine::GameObject>& visual, bool shown) {
        if (Engine::GameObject* object = visual.Get())
            object->SetActive(shown);
    };
    show(_tall, height == HeightType::Tall);
    show(_medium, height == HeightType::Medium);
    show(_short, height == HeightType::Short);
}

void MyHouseHeightSwitcher::SetupForEditor(int coordI, int coordJ, Game::Direction direction) {
    _coordI = coordI;
    _coordJ = coordJ;
    _direction = direction;
}

void MyHouseHeightSwitcher::SetVisuals(Engine::GameObject& tall, Engine::GameObject& medium,
                                       Engine::GameObject& shortVisual) {
    _tall = tall;
    _medium = medium;
    _short = shortVisual;
}

} // namespace Game
