/*
 * Setup decides from its two flags whether the row shows, whether it can be pressed and whether it
 * is ticked off; CheckAsync then plays the tick and hides the row.
 */
#include "ui/house/TodoUnlockHouseCell.h"

#include "engine/scene/GameObject.h"
#include "ui/house/TodoAnimations.h"
#include "ui/house/TodoUpgradeCell.h"

#include <string>

namespace Game::UI {

void TodoUnlockHouseCell::Awake() {
    _parts.doButton->OnClickWithInterval().Subscribe(*this, [this] {
        if (_canUnlockHouse)
            _onDoButtonClicked.Invoke();
    });
}

void TodoUnlockHouseCell::Setup(int cost, bool canUnlockHouse, bool bJustUnlockHouse, int bgNum) {
    // A house just opened takes precedence: with both flags true the row shows, but only for its
    // tick.
    _canUnlockHouse = canUnlockHouse && !bJustUnlockHouse;
    _parts.doButton->SetInteractable(_canUnlockHouse);
    GameObject().SetActive(canUnlockHouse || bJustUnlockHouse);
    _parts.costText->SetText(std::to_string(cost));
    ShowBackground(_parts.backgrounds, bgNum);
    // A tick still running from an earlier Setup would otherwise go on to hide the row just shown.
    _check.Cancel();
    _parts.animator->Play(TodoAnimations::Idle);
    if (bJustUnlockHouse) {
        _check = Engine::CancellationSource::CreateLinked({DestroyToken()});
        CheckAsync(this, _check.Token()).Forget();
    }
}

Engine::Task<> TodoUnlockHouseCell::CheckAsync(Engine::Ref<TodoUnlockHouseCell> self, Engine::CancellationToken ct) {
    co_await TodoAnimations::PlayToEndAsync(self->_parts.animator, TodoAnimations::Check, ct);
    self->GameObject().SetActive(false);
}

} // namespace Game::UI
