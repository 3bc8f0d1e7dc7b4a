/*
 * Turns one showing's type and lives state into visible parts, then keeps the player's answer in
 * _result for the caller to read. Build stacks the three messages in one place and the two buttons
 * in another, so Show must leave exactly one of each active.
 */
#include "ui/failure/UILifeConsume.h"

#include "engine/scene/GameObject.h"
#include "ui/level/GameModeTextHelper.h"

namespace Game::UI {

void UILifeConsume::Awake() {
    _parts.dialog->HideImmediately();
    _parts.closeButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Close; });
    _parts.retryButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Next; });
    _parts.leaveButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Next; });
}

void UILifeConsume::Show(GameMode mode, int level, Type type, bool isUnlimited) {
    _result = ResultType::None;
    _parts.levelText->SetText(GameModeTextHelper::GetLevelTextWord(mode, level));
    const bool bFailed = type == Type::Failed;
    _parts.failedMessage->SetActive(bFailed);
    // Failed wins over unlimited lives: Leave with unlimited lives asks to confirm, while Failed
    // still shows its own message.
    _parts.loseLifeMessage->SetActive(!bFailed && !isUnlimited);
    _parts.confirmQuitMessage->SetActive(!bFailed && isUnlimited);
    _parts.retryButton->GameObject().SetActive(type != Type::Leave);
    _parts.leaveButton->GameObject().SetActive(type == Type::Leave);
    _parts.heart->SetActive(!isUnlimited);
    _parts.heartUnlimited->SetActive(isUnlimited);
    _parts.dialog->Show();
}

void UILifeConsume::Hide() { _parts.dialog->Hide(); }

} // namespace Game::UI
