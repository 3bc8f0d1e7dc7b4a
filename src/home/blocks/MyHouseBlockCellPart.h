#pragma once
// MyHouseBlockCellPart: the floor-plan drawing of one side of a room cell: an outer wall line, or the thin
// separator between two cells of the same room, two renderers of the side's object. Exactly one of the two shows
// after Setup.
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

namespace Game {

class MyHouseBlockCellPart : public Engine::Component {
public:
    void SetPieces(Engine::MeshRenderer& line, Engine::MeshRenderer& separator);
    void Setup(bool bLine);

private:
    Engine::Ref<Engine::MeshRenderer> _line;
    Engine::Ref<Engine::MeshRenderer> _separator;
};

} // namespace Game
