/*
 * Obtains the player's ad and analytics choices, saves them in the preferences and passes the ad
 * choice to the ad SDK. InitializeAsync decides whether to ask, Show runs the dialog, and the
 * banner, offered while either choice is refused, leads back to it. IsGDPRTarget is false until
 * the ad SDK is initialised, so that must happen before InitializeAsync.
 */
#include "kit/GDPRProvider.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "kit/ConsentDialog.h"
#include "kit/IUIGdpr.h"
#include "kit/integration/SDKProvider.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

#include <stdexcept>

namespace VerdiloxTeamQuil {
namespace {

// Only a stored 1 counts as true. Both consents pass 1 for a missing key, so the first dialog
// opens with its switches on, while IsCompleted starts false.
bool Flag(const char* key, int absent) { return Platform::Preferences::GetInt(key, absent) == 1; }
void SetFlag(const char* key, bool value) {
    Platform::Preferences::SetInt(key, value ? 1 : 0);
    Platform::Preferences::Save();
}

} // namespace

bool GDPRProvider::IsCompleted() { return Flag("GDPR_IsCompleted", 0); }
void GDPRProvider::SetIsCompleted(bool value) { SetFlag("GDPR_IsCompleted", value); }
bool GDPRProvider::AdConsentGranted() { return Flag("GDPR_AdConsentGranted", 1); }
void GDPRProvider::SetAdConsentGranted(bool value) { SetFlag("GDPR_AdConsentGranted", value); }
bool GDPRProvider::AnalyticsConsentGranted() { return Flag("GDPR_AnalyticsConsentGranted", 1); }
void GDPRProvider::SetAnalyticsConsentGranted(bool value) { SetFlag("GDPR_AnalyticsConsentGranted", value); }

bool GDPRProvider::IsGDPRTarget() const {
    return Integration::SDKProvider::Instance().Max().IsInitialized() &&
           Platform::Services::Ads().Configuration().ConsentDialogState == Platform::ConsentDialogState::Applies;
}

Engine::Task<> GDPRProvider::InitializeAsync() {
    if (!IsGDPRTarget())
        return Engine::CompletedTask();
    // Only a completed dialog with both consents granted is reused silently; after a refusal of
    // either one the dialog is shown again.
    if (IsCompleted() && AdConsentGranted() && AnalyticsConsentGranted()) {
        SetConsent();
        return Engine::CompletedTask();
    }
    return ShowAsync(1);
}

Engine::Task<> GDPRProvider::ShowAsync(int prompt) { return Show(this, prompt); }

// The coroutine goes on using self after the player answers, so the provider must outlive the open
// dialog.
Engine::Task<> GDPRProvider::Show(GDPRProvider* self, int prompt) {
    self->CreateUiIfNeed();
    // Read before HideGdprBanner, which clears the flag.
    bool bannerWasShowing = self->_bBannerShowing;
    self->HideGdprBanner();
    IUIGdpr::GDPRStatus answer =
        co_await self->Ui()->ShowDialogAsync(prompt, AdConsentGranted(), AnalyticsConsentGranted());
    SetIsCompleted(true);
    SetAdConsentGranted(answer.AdConsentGranted);
    SetAnalyticsConsentGranted(answer.AnalyticsConsentGranted);
    // Comes after the saves because SetConsent reads the ad choice back from the preferences.
    self->SetConsent();
    if (bannerWasShowing)
        self->ShowGdprBannerIfNeed();
}

void GDPRProvider::ShowDynamic() { ShowAsync(2).Forget(); }

void GDPRProvider::ShowGdprBannerIfNeed() {
    if (AdConsentGranted() && AnalyticsConsentGranted())
        return;
    CreateUiIfNeed();
    Ui()->ShowGdprBanner();
    _bBannerShowing = true;
}

void GDPRProvider::HideGdprBanner() {
    // Hiding does not create the UI; with none there, only the flag is cleared.
    if (IUIGdpr* ui = Ui())
        ui->HideGdprBanner();
    _bBannerShowing = false;
}

void GDPRProvider::SetConsent() { Integration::SDKProvider::Instance().Max().SetHasUserConsent(AdConsentGranted()); }

void GDPRProvider::CreateUiIfNeed() {
    if (Ui())
        return;
    Engine::Ref<Engine::GameObject> object = Engine::Templates::Instantiate(ConsentDialog::TemplateAddress);
    if (!object)
        throw std::runtime_error("The consent template UI/UI_GDPR is missing");
    // Whatever component of the template implements the consent UI serves.
    if (auto* ui = object->GetComponent<IUIGdpr>()) {
        _uiComponent = Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(ui));
        _uiGdpr = ui;
    }
    if (!Ui())
        throw std::runtime_error("The consent template UI/UI_GDPR has no consent UI");
    // Keeps the UI through scene changes, so a pending answer and the banner are not lost with the
    // scene.
    object->DontDestroyOnLoad();
    _uiGdpr->OnGdprBannerClick() = [this] { ShowAsync(3).Forget(); };
}

} // namespace VerdiloxTeamQuil
