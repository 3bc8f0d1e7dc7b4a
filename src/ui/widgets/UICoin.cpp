/*
 * Writes the coin count to the label of the layout in force and stores each number written, so a
 * new count can take over from one still running.
 */
#include "ui/widgets/UICoin.h"

#include "engine/async/Tweens.h"
#include "engine/scene/GameObject.h"
#include "ui/TimeLimit.h"

#include <string>

namespace Game::UI {

void UICoin::Awake() { _parts.canvas->GameObject().SetActive(false); }

void UICoin::Show(int coin) {
    _parts.canvas->GameObject().SetActive(true);
    SetCoin(coin);
    const bool timeLimit = IsTimeLimitOn();
    _parts.headerCoin->SetActive(!timeLimit);
    _parts.headerCoinV2->SetActive(timeLimit);
}

void UICoin::Hide() { _parts.canvas->GameObject().SetActive(false); }

void UICoin::SetCoin(int coin) {
    HeaderCoinText().SetText(std::to_string(coin));
    _coin = coin;
}

void UICoin::PlaySetCoin(int coin) {
    // Two counts at once would both write the label. The killed one leaves _coin at its last step,
    // say 140 on the way from 100 to 200, and the new count starts there.
    _count.Kill();
    _count = Engine::Tweens::Value<int>(_coin, coin, CountSeconds, [this](int value) {
                 SetCoin(value);
             }).SetLink(GameObject());
}

Engine::Label& UICoin::HeaderCoinText() const {
    return IsTimeLimitOn() ? *_parts.headerCoinTextV2 : *_parts.headerCoinText;
}

} // namespace Game::UI
