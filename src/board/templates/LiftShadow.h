#pragma once
// LiftShadow: the shadow a block cell throws while its block is lifted: a light copy of the cell's floor lying on
// the board a little down and right of the cell, so the room reads as held above the board. It shows the shape the
// cell has (square, cut corner or curve) and hides the moment the block is let go.
// Misuse: putting it anywhere but on a block cell's template root (its block is its parent).
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <array>
#include <glm/glm.hpp>

namespace Engine {
class GameObject;
}

namespace Game {

class LiftShadow : public Engine::Component {
public:
    // Down and right of the room, in world units at full size, and the height of the board it falls on: over the
    // grid's squares and under the floors of rooms resting there.
    static constexpr glm::vec2 Offset{0.16f, -0.2f};
    static constexpr float BoardHeight = 0.035f;

    // The shadow's three shapes, each a child of the shadow object, made for the UR corner and turned to the cell's.
    void SetShapes(Engine::GameObject& shadow, Engine::GameObject& square, Engine::GameObject& half,
                   Engine::GameObject& round);

protected:
    void LateUpdate() override;

private:
    void Show(bool lifted);

    Engine::Ref<Engine::GameObject> _shadow;
    std::array<Engine::Ref<Engine::GameObject>, 3> _shapes;
    bool _shown = false;
};

} // namespace Game
