#pragma once
// BlockScreenshotBlockCell: one outline cell of the block screenshot tool: a floor tile and a line on each side,
// all shown when made. Make it with Create; the lines are its children.
#include "data/grid/Direction.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <array>

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace Game::Dev {

class BlockScreenshotBlockCell : public Engine::Component {
public:
    static BlockScreenshotBlockCell& Create(Engine::Scene& scene);

    // Shows or hides the line of one side; a value outside the four does nothing.
    void SetLine(Direction dir, bool bOn);

private:
    std::array<Engine::Ref<Engine::GameObject>, 4> _lines; // Up, Right, Down, Left
};

} // namespace Game::Dev
