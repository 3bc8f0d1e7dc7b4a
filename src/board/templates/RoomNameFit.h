#pragma once
// RoomNameFit: keeps a room's name on its room's floor. Whenever the room's scale, turn or text changes, it measures
// the open floor around the name (clear of walls, cut corners, door sockets and counter badges), slides the name
// across its reading direction to where it can be set largest, and gives its text box that much room, so the
// letters shrink or wrap rather than run over a wall or under a badge. A name never shrinks below a least size
// that reads on a phone: a room that cannot hold it there shows a shorter form of it, and one that holds no form
// stands its name beside it in the tray, off every room and door leaf; on the board, where neighbours lie all
// around, it keeps its shortest form inside its outer walls. A room that is no board block (a house's room on the
// floor plan) is the plain rectangle its BlockName was sized to, with the name at its middle.
// Misuse: moving the name elsewhere after it starts; the place it had then is the one it slides from.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Label;
class RectTransform;
} // namespace Engine

namespace Game {

class Block;
class BlockName;
class OpenFloor;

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

    // The directions a name reads along and up, in the world's x and z.
    struct Reading {
        glm::vec2 along;
        glm::vec2 up;
    };

    // A form of the name: its text, its size on one line at full size (in cells), and the least share of that it
    // may be set at.
    struct Form {
        std::string text;
        glm::vec2 natural{0};
        float least = 0;
    };

    Pose CurrentPose(const Engine::Transform& room) const;
    std::string SourceText() const;
    void Fit(const Block& block, float scale, float yawDegrees);
    static Reading ReadingAt(float yawDegrees);
    void Turn(float yawDegrees);
    void FitRectangle(const BlockName& name, float scale);
    // The corners of the room's outline along and up its name's reading direction, in the floor's cells.
    static std::pair<glm::vec2, glm::vec2> Outline(const Block& block, const OpenFloor& floor, const Reading& reading);
    static glm::vec2 MostlyOpen(const Block& block, const OpenFloor& floor, glm::vec2 near, glm::vec2 size,
                                const Reading& reading);
    bool Caption(const Block& block, const OpenFloor& floor, const std::vector<Form>& forms, const Reading& reading,
                 float shown, float cellsPerCanvasUnit, float height);
    static bool CaptionClear(const Block& block, const std::vector<Block*>& rooms, const OpenFloor& floor,
                             glm::vec2 centre, glm::vec2 size, const Reading& reading);
    // The text at centre (in the floor's cells) in a box of that size (in cells).
    void Show(const OpenFloor& floor, glm::vec2 centre, glm::vec2 box, const std::string& text,
              float cellsPerCanvasUnit, float height);
    glm::vec2 NaturalSize(const std::string& text);

    Engine::Ref<Engine::Label> _label;
    Engine::Ref<Engine::RectTransform> _box;
    glm::vec3 _home{0};
    Pose _fitted;
    std::string _measuredText;
    glm::vec2 _naturalSize{0};
};

} // namespace Game
