#pragma once
// LiftShadow: the shadow a block cell throws while its block is lifted: a light copy of the cell's floor lying on
// the board a little down and right of the cell, so the room reads as held above the board. It takes the shape
// the cell has (square, cut corner or curve), is made the first time its block is lifted, and hides the moment
// the block is let go.
// Misuse: putting it anywhere but on a block cell's template root (its block is its parent).
#include "engine/core/Ref.h"
#include "engine/render/MeshData.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <string>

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

    // The floor shapes, the cut corner and the curve made for the UR corner.
    struct Look {
        Engine::SharedMesh square;
        Engine::SharedMesh half;
        Engine::SharedMesh round;
        std::string material;
        glm::vec4 color{0};
    };
    void SetLook(Look look) { _look = std::move(look); }

protected:
    void LateUpdate() override;

private:
    void Show(bool lifted);
    Engine::GameObject& Make();

    Look _look;
    Engine::Ref<Engine::GameObject> _shadow;
    bool _shown = false;
};

} // namespace Game
