#include "ui/standins/StandInViews.h"

#include "engine/scene/SceneManager.h"
#include "ui/Screens.h"
#include "ui/standins/UIAdPlaceholder.h"
#include "ui/standins/UIAudioAdCard.h"
#include "ui/standins/UIBannerStrip.h"
#include "ui/standins/UINotificationPrompt.h"
#include "ui/standins/UIReviewPrompt.h"
#include "ui/standins/UIStoreSheet.h"

namespace Game::UI {

void AddStandInViews() {
    Engine::Scene& persistent = Engine::SceneManager::Persistent();
    // The ad placeholder is the last screen added below, so finding it means an earlier call got
    // through the whole list. Keep it last.
    if (persistent.FindObjectOfType<UIAdPlaceholder>(true))
        return;
    AddScreen<UIBannerStrip>(persistent);
    AddScreen<UIAudioAdCard>(persistent);
    AddScreen<UIStoreSheet>(persistent);
    AddScreen<UINotificationPrompt>(persistent);
    AddScreen<UIReviewPrompt>(persistent);
    AddScreen<UIAdPlaceholder>(persistent);
}

} // namespace Game::UI
