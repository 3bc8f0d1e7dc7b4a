#pragma once
// MyHouseHeightSwitcher: one wall piece or corner pillar of a room with its tall, medium and short visual; a
// switch shows exactly one of them. It belongs to the cell (CoordI, CoordJ) of its room block and to one side of
// it (a pillar to the corner where that side meets the next side counterclockwise).
// Misuse: switching before the three visuals are set (a missing visual is simply not shown).
#include "data/grid/Direction.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Game {

class MyHouseHeightSwitcher : public Engine::Component {
public:
    enum class HeightType { Tall = 0, Medium = 1, Short = 2 };

    void SwitchVisual(HeightType height);
    void SwitchVisualToDefault() { SwitchVisual(_defaultHeight); }
    void SetDefaultTall(HeightType defaultHeight) { _defaultHeight = defaultHeight; }
    HeightType DefaultHeight() const { return _defaultHeight; }
    bool Equal(int coordI, int coordJ, Game::Direction direction) const {
        return coordI == _coordI && coordJ == _coordJ && direction == _direction;
    }

    // Authoring: where the piece belongs and its three visuals.
    void SetupForEditor(int coordI, int coordJ, Game::Direction direction);
    void SetVisuals(Engine::GameObject& tall, Engine::GameObject& medium, Engine::GameObject& shortVisual);

    Engine::GameObject* Tall() const { return _tall.Get(); }
    Engine::GameObject* Medium() const { return _medium.Get(); }
    Engine::GameObject* Short() const { return _short.Get(); }
    int CoordI() const { return _coordI; }
    int CoordJ() const { return _coordJ; }
    Game::Direction Direction() const { return _direction; }

private:
    Engine::Ref<Engine::GameObject> _tall;
    Engine::Ref<Engine::GameObject> _medium;
    Engine::Ref<Engine::GameObject> _short;
    int _coordI = 0;
    int _coordJ = 0;
    Game::Direction _direction = Game::Direction::Up;
    HeightType _defaultHeight = HeightType::Tall;
};

} // namespace Game
