#include "flow/GameController.h"

#include "data/Global.h"
#include "data/save/Savers.h"
#include "flow/ScreenWait.h"
#include "services/analytics/Analytics.h"
#include "services/economy/CoinUtils.h"
#include "services/economy/LivesUtils.h"
#include "ui/result/UIRewardAnimation.h"
#include "ui/shop/UILifeRefill.h"

namespace Game {

namespace {

// Shows the lives the flow grants flying from the dialog; the flow goes on while they fly.
void ShowLivesGranted(const UI::UILifeRefill& dialog, int lives) {
    if (UI::UIRewardAnimation* animation = UI::UIRewardAnimation::Instance())
        animation->Play({{RewardType::Life, lives}}, dialog.Center()).Forget();
}

} // namespace

// Lives for an ad or for gems, until the dialog is closed or the lives are full.
Engine::Task<GameController::State> GameController::LifeRefillAsync(Token ct) {
    const Engine::Ref<UI::UILifeRefill> dialog = UI::UILifeRefill::Instance();
    if (!dialog || LivesUtils::IsFull())
        co_return State::TransitToHome;
    using Result = UI::UILifeRefill::ResultType;
    dialog->Show();
    while (!ct.IsCancellationRequested()) {
        dialog->ClearResult();
        dialog->RefreshGemText();
        if (LivesUtils::IsFull())
            break;
        co_await ScreenWait::Answer(dialog, ct);
        if (!dialog)
            co_return State::TransitToHome;
        const Result result = dialog->Result();
        if (result == Result::Close)
            break;
        if (result == Result::Get) {
            ShowLivesGranted(*dialog, 1);
            LivesUtils::Increment();
            break;
        }
        if (result == Result::Gem) {
            co_await ShopAsync(ct);
            continue;
        }
        // Refill. Lives may have come back while the dialog waited: a full player pays nothing.
        if (LivesUtils::IsFull())
            break;
        if (GemUtils::GetGem() < Global::Lives::RefillCost) {
            co_await ShopAsync(ct);
            continue;
        }
        GemUtils::SaveGem(GemUtils::GetGem() - Global::Lives::RefillCost, Global::Lives::RefillReason);
        ShowLivesGranted(*dialog, LivesUtils::ShortageCount());
        Analytics::FillLife(SaveData::PlayerDataSaver::Instance().Data().Level);
        LivesUtils::Fill();
        break;
    }
    if (dialog)
        dialog->Hide();
    co_return State::TransitToHome;
}

} // namespace Game
