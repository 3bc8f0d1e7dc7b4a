/*
 * A press on the receive button starts ClaimAsync and raises the event without waiting for it. The
 * claim goes in sequence: coins fly, the tick plays, the row hides. _bPlayAnimation is set by the
 * claim and cleared by Setup, which also stores the amount the claim shows.
 */
#include "ui/house/TodoReceivableCell.h"

#include "data/localization/TextFormat.h"
#include "engine/async/WaitUntil.h"
#include "engine/scene/GameObject.h"
#include "ui/house/TodoAnimations.h"
#include "ui/result/UICoinAnimation.h"
#include "ui/widgets/UICoin.h"

#include <memory>
#include <string>

namespace Game::UI {

void TodoReceivableCell::Awake() {
    _parts.doButton->OnClickWithInterval().Subscribe(*this, [this] { _onDoButtonClicked.Invoke(); });
    _parts.receiveButton->OnClickWithInterval().Subscribe(*this, [this] {
        if (_bPlayAnimation)
            return;
        const glm::vec3 from = _parts.receiveButton->GameObject().Transform().Position();
        ClaimAsync(this, from, DestroyToken()).Forget();
        _onReceiveButtonClicked.Invoke();
    });
}

void TodoReceivableCell::Setup(int receiveCoin) {
    _parts.coinText->SetText(VerdiloxTeamQuil::FillText("+{0}", {std::to_string(receiveCoin)}));
    _receiveCoin = receiveCoin;
    _bPlayAnimation = false;
    // Idle takes back the tick and the fade that an earlier claim's Check left on the row.
    _parts.animator->Play(TodoAnimations::Idle);
}

void TodoReceivableCell::SetReceiveButton(bool bReceive) {
    _parts.doButton->GameObject().SetActive(!bReceive);
    _parts.receiveButton->GameObject().SetActive(bReceive);
}

Engine::Task<> TodoReceivableCell::ClaimAsync(Engine::Ref<TodoReceivableCell> self, glm::vec3 from,
                                              Engine::CancellationToken ct) {
    self->_bPlayAnimation = true;
    self->GameObject().SetActive(true);
    // Shared by the callback and the wait, so the flag still exists if the wait is cancelled while
    // the coins are in flight.
    auto done = std::make_shared<bool>(false);
    UICoinAnimation* fly = UICoinAnimation::Instance();
    UICoin* coin = UICoin::Instance();
    // Without the animation or the counter no callback would come, so the flag is set at once and
    // the row goes straight to its tick.
    if (fly && coin)
        fly->PlayAnimation(coin->Coin(), self->_receiveCoin, from, coin->HeaderCoinText(), [done] { *done = true; });
    else
        *done = true;
    co_await Engine::WaitUntil([done] { return *done; }, ct);
    co_await TodoAnimations::PlayToEndAsync(self->_parts.animator, TodoAnimations::Check, ct);
    self->GameObject().SetActive(false);
}

} // namespace Game::UI
