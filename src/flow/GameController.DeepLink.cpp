/*
 * Turns a link that carries a start level into a head start for a player whose saved level is
 * below 2: level and coins are written and saved first, then the install is registered with the
 * url.
 */
#include "flow/GameController.h"

#include "data/save/Savers.h"
#include "engine/core/Log.h"
#include "flow/StartLink.h"
#include "kit/web2app/VantrelManager.h"

#include <fmt/format.h>

namespace Game {

void GameController::OnDeepLinkActivated(const std::string& url) {
    Engine::Log::Info("OnDeepLinkActivated: url: " + url);
    const std::optional<int> startLevel = StartLink::StartLevel(url);
    if (!startLevel)
        return;
    SaveData::PlayerData& player = SaveData::PlayerDataSaver::Instance().Data();
    if (player.Level >= 2) {
        Engine::Log::Warning(fmt::format("Already played level: {}", player.Level));
        return;
    }
    // Written straight to the records: the bonus is no coin the player earned, so no coin event is sent.
    player.Level = *startLevel + 1;
    SaveData::PlayerDataSaver::Instance().Save();
    // The coins grow with the new level: a start level of 4 puts the player on level 5 and adds 50
    // coins.
    SaveData::CoinDataSaver::Instance().Data().Coin += (*startLevel + 1) * 10;
    SaveData::CoinDataSaver::Instance().Save();
    Engine::Log::Info("VantrelMobileSDK.RegisterInstall: " + url);
    if (Vantrel::VantrelManager* manager = Vantrel::VantrelManager::Instance())
        manager->RegisterInstall("deeplink", Vantrel::Parameters::value_type{{"url", url}}).Forget();
}

} // namespace Game
