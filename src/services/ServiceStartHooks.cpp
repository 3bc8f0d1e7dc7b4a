/*
 * Spreads the services' start over three engine phases: old state is cleared, then the device
 * language and providers are set, then play time starts counting. The order matters because a
 * later reset would throw away what ConnectServices has just installed.
 */
#include "services/ServiceStartHooks.h"

#include "data/localization/LocalizationManager.h"
#include "engine/core/StartHooks.h"
#include "platform/Services.h"
#include "services/ConnectServices.h"
#include "services/ads/AdManager.h"
#include "services/analytics/Analytics.h"
#include "services/deeplink/DeepLinkController.h"
#include "services/notification/LocalNotificationManager.h"
#include "services/purchases/IAPManager.h"

namespace Game {

void RegisterServiceStartHooks() {
    Engine::StartHooks::Add(Engine::StartHooks::Phase::SubsystemRegistration, [] {
        VerdiloxTeamQuil::LocalizationManager::ResetInstance();
        // Analytics keeps file-level state instead of an instance, so this clears that state and
        // retires the previous start's play-time loop.
        Analytics::SubsystemRegistration();
        AdManager::ResetInstance();
        IAPManager::ResetInstance();
        DeepLinkController::ResetInstance();
        LocalNotificationManager::ResetInstance();
    });
    Engine::StartHooks::Add(Engine::StartHooks::Phase::BeforeSceneLoad, [] {
        // Texts, and the faces they are set in, follow the device's language from the first scene on.
        using VerdiloxTeamQuil::LocalizationManager;
        LocalizationManager::SetDeviceLanguage(
            LocalizationManager::LanguageOfName(Platform::Services::Device().LanguageName()));
        ConnectServices();
    });
    // Counting starts from the total stored behind the analytics channels, so they must be
    // connected by now.
    Engine::StartHooks::Add(Engine::StartHooks::Phase::AfterSceneLoad, [] { Analytics::InitializePlayTime(); });
}

} // namespace Game
