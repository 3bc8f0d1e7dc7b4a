#pragma once
// DebugQuilWallFloor: one picture of each floor object in turn, "floor_{parent}_{name}.png": every object is hidden,
// then each is shown alone at (0, 1, 0), pictured, and hidden again. Names are made safe, so no object's name can put
// a picture outside the capture folder; two objects of the same parent and name write one file, the later winning.
// The run ends the tool when the last picture is written or anything fails.
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace Game::Dev {

class DebugQuilWallFloor : public Engine::Component {
public:
    static constexpr glm::vec3 ShowPosition{0, 1, 0};

    void Setup(std::vector<Engine::Ref<Engine::GameObject>> floors) { _floors = std::move(floors); }

protected:
    void Start() override;

private:
    Engine::Task<> MainLoop(Engine::CancellationToken ct);

    std::vector<Engine::Ref<Engine::GameObject>> _floors;
};

} // namespace Game::Dev
