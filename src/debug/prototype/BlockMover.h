#pragma once
// BlockMover: an art prototype of a room block made of child pieces, each piece a child holding parts with
// renderers. Picked up (OnMoveBegin) it takes the held colours; set down (OnMoveEnd) it keeps them while it sits on
// a target position, else it takes back the colours each piece had at start. Colours are recorded per child number,
// so a child without renderers (a pivot, a marker) shifts nothing. Nothing moves the block: its driver does.
// Misuse: empty held colours (OnMoveBegin throws std::invalid_argument); adding children after Start (they have no
// recorded colours and keep whatever they show).
#include "engine/scene/Collider.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace Game::Dev {

class BlockMover : public Engine::Component {
public:
    static constexpr std::string_view BlockedMessage = "Cannot place block here. Another block is already placed.";
    static constexpr std::string_view CorrectMessage = "Correct position!";

    struct Settings {
        float gridSize = 1;
        std::vector<glm::vec3> correctPositions;
        float snapThreshold = 0.1f;
        // How high the block floats while held, and where it may be carried; its driver reads them.
        float liftHeight = 0.2f;
        glm::vec3 liftDirection{0, 1, 0};
        glm::vec3 minWorldBounds{-1e6f};
        glm::vec3 maxWorldBounds{1e6f};
        std::vector<glm::vec4> childColors;
    };

    void Setup(Settings settings) { _settings = std::move(settings); }
    const Settings& Config() const { return _settings; }
    bool IsDragging() const { return _isDragging; }
    glm::vec3 OriginalPosition() const { return _originalPosition; }

    void OnMoveBegin();
    void OnMoveEnd();
    // True while the block lies closer than the snap threshold to a target.
    bool IsBlocked() const;
    void SetColors(const std::vector<glm::vec4>& colors);
    void ResetColors();

    // Each coordinate to the nearest multiple of the grid, halves to the even multiple.
    void SnapToGrid();
    // Logs CorrectMessage on a target; true there.
    bool CheckCorrectPosition() const;
    void ReturnToOriginalHeight();

protected:
    void Start() override;

private:
    Settings _settings;
    std::vector<Engine::Ref<Engine::Collider>> _childColliders;
    std::vector<std::vector<glm::vec4>> _originalChildColors; // by child number; empty for a child without renderers
    glm::vec3 _dragStartPosition{0};
    glm::vec3 _originalPosition{0};
    bool _isDragging = false;
};

} // namespace Game::Dev
