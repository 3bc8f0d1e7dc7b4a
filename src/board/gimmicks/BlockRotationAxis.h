#pragma once
// BlockRotationAxis: the pin a rotation-axis block turns about. It keeps its own world rotation while the block
// turns, and turns its "Mark" child to show how far the block is from its starting turn.
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Game {

class BlockRotationAxis : public Engine::Component {
public:
    void Setup(int defaultRotateCount) { _defaultRotateCount = defaultRotateCount; }
    int DefaultRotateCount() const { return _defaultRotateCount; }
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 position);
    glm::quat Rotation() const;
    void SetRotation(glm::quat rotation);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    glm::quat _initialRotation{1, 0, 0, 0};
    int _defaultRotateCount = 0;
};

// BlockSecretName: the cover over a room's name; its presence is the secret.
class BlockSecretName : public Engine::Component {};

} // namespace Game
