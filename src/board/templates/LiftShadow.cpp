/*
 * Compares the parent block's moving state with the last one shown, switches the shadow object on
 * a change, and places it in world space while lifted. The object is kept between lifts, so shape
 * and look are read when it is made, and SetLook has to come before that.
 */
#include "board/templates/LiftShadow.h"

#include "board/Block.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Game {

void LiftShadow::LateUpdate() {
    const Engine::Transform* parent = Transform().Parent();
    // Without a parent or a Block the cell counts as not lifted, which also hides a shadow still
    // showing.
    const Block* block = parent ? parent->GameObject().GetComponent<Block>() : nullptr;
    const bool lifted = block && block->IsMoving();
    if (lifted != _shown)
        Show(lifted);
    if (!lifted)
        return;
    const glm::vec3 at = Transform().Position();
    const float scale = parent->LossyScale().x;
    // Set in world space, so turning the block does not turn the offset; at scale 0.5 it is 0.08
    // and -0.1.
    _shadow->Transform().SetPosition({at.x + Offset.x * scale, BoardHeight, at.z + Offset.y * scale});
}

void LiftShadow::Show(bool lifted) {
    _shown = lifted;
    if (lifted && !_shadow)
        _shadow = Make();
    if (_shadow)
        _shadow->SetActive(lifted);
}

Engine::GameObject& LiftShadow::Make() {
    const BlockCell* cell = GameObject().GetComponent<BlockCell>();
    const Diagonal diagonal = cell ? cell->LocalDiagonal() : Diagonal::None;
    const Round round = cell ? cell->LocalRound() : Round::None;
    Engine::GameObject& shadow = GameObject().Scene().CreateObject("Shadow", &Transform());
    auto& renderer = shadow.AddComponent<Engine::MeshRenderer>();
    renderer.SetMaterialName(_look.material);
    renderer.SetColor(_look.color);
    // The cut corner and the curve are made for the UR corner; each further corner is a quarter turn on.
    int corner = 0;
    if (diagonal != Diagonal::None) {
        renderer.SetMesh(_look.half);
        // Value 1 means no turn; value 3 gives corner 2, a yaw of 180 degrees.
        corner = static_cast<int>(diagonal) - 1;
    } else if (round != Round::None) {
        renderer.SetMesh(_look.round);
        corner = static_cast<int>(round) - 1;
    } else {
        renderer.SetMesh(_look.square);
    }
    shadow.Transform().SetLocalEulerAngles({0, 90.0f * static_cast<float>(corner), 0});
    return shadow;
}

} // namespace Game
