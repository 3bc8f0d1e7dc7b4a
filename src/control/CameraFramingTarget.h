#pragma once
// CameraFramingTarget: places the four points of the framing group on its object around the origin, a rectangle
// 11 units wide in the 9:16 portrait proportion, so a camera framing the group frames the board. A group of any
// other size is left alone with a warning.
#include "engine/scene/Component.h"

namespace Game {

class CameraFramingTarget : public Engine::Component {
public:
    static constexpr float HalfWidth = 5.5f;
    static constexpr float HalfDepth = 5.5f * 16.0f / 9.0f;

protected:
    void Awake() override;
};

} // namespace Game
