#pragma once
// TodoReceivableCell: the to-do row that rewards allowing notifications. Its do button asks for the permission;
// once it is granted the receive button takes its place, and a press flies the coins to the counter, ticks the row
// off and hides it. A claim runs once per Setup: further presses do nothing until the next Setup.
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/widgets/UIAppButton.h"

namespace Game::UI {

class TodoReceivableCell : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::Animator> animator;
        Engine::Ref<UIAppButton> doButton;
        Engine::Ref<UIAppButton> receiveButton;
        Engine::Ref<Engine::Label> coinText;
    };
    explicit TodoReceivableCell(Parts parts) : _parts(std::move(parts)) {}

    void Setup(int receiveCoin);
    void SetReceiveButton(bool bReceive);
    Engine::Event<>& OnDoButtonClicked() { return _onDoButtonClicked; }
    Engine::Event<>& OnReceiveButtonClicked() { return _onReceiveButtonClicked; }

protected:
    void Awake() override;

private:
    static Engine::Task<> ClaimAsync(Engine::Ref<TodoReceivableCell> self, glm::vec3 from,
                                     Engine::CancellationToken ct);

    Parts _parts;
    bool _bPlayAnimation = false;
    int _receiveCoin = 0;
    Engine::Event<> _onDoButtonClicked;
    Engine::Event<> _onReceiveButtonClicked;
};

} // namespace Game::UI
