#pragma once
// PrototypeControls: what the art prototypes answer to: the pointer picks up a block mover by one of its pieces,
// carries it over the ground lifted as the block says, and sets it down on the grid; Left and Right (or the digits)
// show another child of the selector. A failure (a child that is not there) ends the tool with its reason.
#include "debug/prototype/BlockMover.h"
#include "debug/prototype/ChildSelector.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Game::Dev {

class PrototypeControls : public Engine::Component {
public:
    void Setup(BlockMover* mover, ChildSelector* selector, int firstChild);

protected:
    void Start() override;
    void Update() override;

private:
    void UpdateDrag();
    void UpdateSelection();
    std::optional<glm::vec3> PointerOnGround() const;

    Engine::Ref<BlockMover> _mover;
    Engine::Ref<ChildSelector> _selector;
    int _firstChild = 0;
    glm::vec3 _grabOffset{0};
};

// Waits the seconds of play, has the frame pictured into the file, and ends the tool.
class PrototypePicture : public Engine::Component {
public:
    void Setup(double seconds, std::string file);

protected:
    void Start() override;

private:
    Engine::Task<> Run(Engine::CancellationToken ct);

    double _seconds = 0;
    std::string _file;
};

} // namespace Game::Dev
