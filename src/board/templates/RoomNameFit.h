#pragma once
// RoomNameFit: keeps a room's name on its room's floor. Whenever the room's scale, turn or text changes, it measures
// the open floor around the name (clear of walls, cut corners, door sockets and counter badges), slides the name
// across its reading direction to where it can be set largest, and gives its text box that much room, so the
// letters shrink or wrap rather than run over a wall or under a badge. A room that is no board block (a house's
// room on the floor plan) is the plain rectangle its BlockName was sized to, with the name at its middle.
// Misuse: moving the name elsewhere after it starts; the place it had then is the one it slides from.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <string>

namespace Engine {
class Label;
class RectTransform;
} // namespace Engine

namespace Game {

class Block;
class BlockName;

class RoomNameFit : public Engine::Component {
public:
    void SetLabel(Engine::Label& label, Engine::RectTransform& box);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    struct Pose {
        glm::vec4 rotation{0};
        float scale = 0;
        float yaw = 0;
        std::string text;
        int badges = 0;
        friend bool operator==(const Pose&, const Pose&) = default;
    };

    Pose CurrentPose(const Engine::Transform& room) const;
    std::string SourceText() const;
    void Fit(const Block& block, float scale, float yawDegrees);
    void FitRectangle(const BlockName& name, float scale);
    glm::vec2 NaturalSize(const std::string& text);

    Engine::Ref<Engine::Label> _label;
    Engine::Ref<Engine::RectTransform> _box;
    glm::vec3 _home{0};
    Pose _fitted;
    std::string _measuredText;
    glm::vec2 _naturalSize{0};
};

} // namespace Game
