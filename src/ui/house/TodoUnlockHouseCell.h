#pragma once
// TodoUnlockHouseCell: the to-do row that opens the next house for its price. It shows while the house's room
// conditions are met, or ticked off just after a house opened. Its button works only while the conditions are met:
// a row shown for its tick cannot be pressed during it.
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/widgets/UIAppButton.h"

#include <array>

namespace Game::UI {

class TodoUnlockHouseCell : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::Animator> animator;
        Engine::Ref<UIAppButton> doButton;
        Engine::Ref<Engine::Label> costText;
        std::array<Engine::Ref<Engine::GameObject>, 5> backgrounds;
    };
    explicit TodoUnlockHouseCell(Parts parts) : _parts(std::move(parts)) {}

    void Setup(int cost, bool canUnlockHouse, bool bJustUnlockHouse, int bgNum);
    Engine::Event<>& OnDoButtonClicked() { return _onDoButtonClicked; }

protected:
    void Awake() override;

private:
    static Engine::Task<> CheckAsync(Engine::Ref<TodoUnlockHouseCell> self, Engine::CancellationToken ct);

    Parts _parts;
    bool _canUnlockHouse = false;
    Engine::CancellationSource _check;
    Engine::Event<> _onDoButtonClicked;
};

} // namespace Game::UI
