#pragma once
// MyHouseBlockCellPart: the floor-plan drawing of one side of a room cell: an outer wall line, or the thin
// separator between two cells of the same room. Exactly one of the two shows after Setup.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Game {

class MyHouseBlockCellPart : public Engine::Component {
public:
    void SetPieces(Engine::GameObject& line, Engine::GameObject& separator);
    void Setup(bool bLine);

private:
    Engine::Ref<Engine::GameObject> _line;
    Engine::Ref<Engine::GameObject> _separator;
};

} // namespace Game
