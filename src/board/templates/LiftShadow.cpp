#include "board/templates/LiftShadow.h"

#include "board/Block.h"
#include "engine/scene/GameObject.h"

namespace Game {

void LiftShadow::SetShapes(Engine::GameObject& shadow, Engine::GameObject& square, Engine::GameObject& half,
                           Engine::GameObject& round) {
    _shadow = shadow;
    _shapes = {square, half, round};
    shadow.SetActive(false);
}

void LiftShadow::LateUpdate() {
    const Engine::Transform* parent = Transform().Parent();
    const Block* block = parent ? parent->GameObject().GetComponent<Block>() : nullptr;
    const bool lifted = block && block->IsMoving();
    if (lifted != _shown)
        Show(lifted);
    if (!lifted || !_shadow)
        return;
    const glm::vec3 at = Transform().Position();
    const float scale = parent->LossyScale().x;
    _shadow->Transform().SetPosition({at.x + Offset.x * scale, BoardHeight, at.z + Offset.y * scale});
}

void LiftShadow::Show(bool lifted) {
    _shown = lifted;
    if (!_shadow)
        return;
    _shadow->SetActive(lifted);
    if (!lifted)
        return;
    const BlockCell* cell = GameObject().GetComponent<BlockCell>();
    const Diagonal diagonal = cell ? cell->LocalDiagonal() : Diagonal::None;
    const Round round = cell ? cell->LocalRound() : Round::None;
    const int corner = diagonal != Diagonal::None ? static_cast<int>(diagonal) : static_cast<int>(round);
    const std::size_t shape = diagonal != Diagonal::None ? 1 : round != Round::None ? 2 : 0;
    for (std::size_t k = 0; k < _shapes.size(); ++k)
        if (_shapes[k])
            _shapes[k]->SetActive(k == shape);
    // The shapes are made for the UR corner; each further corner is a quarter turn on.
    if (shape != 0 && _shapes[shape])
        _shapes[shape]->Transform().SetLocalEulerAngles({0, 90.0f * static_cast<float>(corner - 1), 0});
}

} // namespace Game
