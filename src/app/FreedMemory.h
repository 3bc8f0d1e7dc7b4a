#pragma once
// FreedMemory: hands the memory a load freed back to the system once the load is over. Building a stage or the
// home allocates more for a moment than it keeps, and the C library keeps what was freed for later; after a few
// different stages the process would hold the largest of those moments for good. The trim walks the heap once, when a
// load is over and the player can act again. Misuse: trimming every frame (it walks the whole heap).
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "flow/GameController.h"

#include <optional>

namespace Game {

class FreedMemory final : public Engine::Component {
public:
    void Watch(GameController& controller);
    void LateUpdate() override;

    // Gives the free pages of every heap back to the system.
    static void Release();

private:
    Engine::Ref<GameController> _controller;
    std::optional<GameController::State> _lastState;
};

} // namespace Game
