/*
 * Setup keeps the next entry, resets the row and hands both entries to PlayAsync, which shows them
 * in turn. ShowTexts serves finished and next entries alike, while Fill adds the price and turns
 * the button on, so it is only for an entry that can be bought.
 */
#include "ui/house/TodoUpgradeCell.h"

#include "engine/scene/GameObject.h"
#include "ui/house/TodoAnimations.h"

#include <string>

namespace Game::UI {

void ShowBackground(const std::array<Engine::Ref<Engine::GameObject>, 5>& backgrounds, int bgNum) {
    // bgNum counts from 1: 3 shows the element at index 2, and a number outside 1 to 5 hides them
    // all.
    for (std::size_t k = 0; k < backgrounds.size(); ++k)
        backgrounds[k]->SetActive(static_cast<int>(k) + 1 == bgNum);
}

void TodoUpgradeCell::Awake() {
    _parts.upgradeButton->OnClickWithInterval().Subscribe(*this, [this] {
        if (_upgradeData)
            _onUpgradeButtonClicked.Invoke(*_upgradeData);
    });
}

void TodoUpgradeCell::Setup(std::optional<TodoUpgradeData> upgradeData,
                            std::optional<TodoUpgradeData> justUpgradeData) {
    _upgradeData = upgradeData;
    GameObject().SetActive(true);
    // Reused rows start from rest, whatever the last sequence left.
    _parts.animator->Play(TodoAnimations::Idle);
    // Off during a tick, because _upgradeData already holds the next entry while the row still
    // shows the finished one; Fill turns it on again.
    _parts.upgradeButton->SetInteractable(upgradeData.has_value() && !justUpgradeData);
    // Cancelled before the new sequence starts, or the old one could later overwrite the texts or
    // hide the row.
    _play.Cancel();
    _play = Engine::CancellationSource::CreateLinked({DestroyToken()});
    PlayAsync(this, std::move(upgradeData), std::move(justUpgradeData), _play.Token()).Forget();
}

// The entries are taken by value because the coroutine outlives the Setup call that starts it.
Engine::Task<> TodoUpgradeCell::PlayAsync(Engine::Ref<TodoUpgradeCell> self, std::optional<TodoUpgradeData> upgradeData,
                                          std::optional<TodoUpgradeData> justUpgradeData,
                                          Engine::CancellationToken ct) {
    if (!justUpgradeData) {
        if (upgradeData)
            self->Fill(*upgradeData);
        co_return;
    }
    self->ShowTexts(*justUpgradeData);
    co_await TodoAnimations::PlayToEndAsync(self->_parts.animator, TodoAnimations::Check, ct);
    if (!upgradeData) {
        self->GameObject().SetActive(false);
        co_return;
    }
    self->Fill(*upgradeData);
    self->_parts.animator->Play(TodoAnimations::Appear);
}

void TodoUpgradeCell::ShowTexts(const TodoUpgradeData& data) {
    _parts.titleText->SetText(data.Title);
    _parts.descText->SetText(data.Desc);
    ShowBackground(_parts.backgrounds, data.BgNum);
}

void TodoUpgradeCell::Fill(const TodoUpgradeData& data) {
    ShowTexts(data);
    _parts.costText->SetText(std::to_string(data.Cost));
    // Exactly one of the two areas shows: a cost of 0 picks the free one, 1 the priced one.
    _parts.noCostArea->SetActive(data.Cost <= 0);
    _parts.costArea->SetActive(data.Cost > 0);
    _parts.upgradeButton->SetInteractable(true);
}

} // namespace Game::UI
