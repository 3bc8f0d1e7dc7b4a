#pragma once
// GDPRProvider: the consent flags in the preference store, and the consent flow that asks for them through the
// consent dialog. Nothing in the game starts the flow; it is offered for builds that want it.
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace VerdiloxTeamQuil {

class IUIGdpr;

class GDPRProvider {
public:
    static bool IsCompleted();
    static void SetIsCompleted(bool value);
    static bool AdConsentGranted();
    static void SetAdConsentGranted(bool value);
    static bool AnalyticsConsentGranted();
    static void SetAnalyticsConsentGranted(bool value);

    bool IsGDPRTarget() const;
    Engine::Task<> InitializeAsync();
    Engine::Task<> ShowAsync(int prompt);
    void ShowDynamic();
    void ShowGdprBannerIfNeed();
    void HideGdprBanner();
    void SetConsent();
    void CreateUiIfNeed();
    bool HasUi() const { return Ui() != nullptr; }

private:
    static Engine::Task<> Show(GDPRProvider* self, int prompt);
    // The consent UI while its component lives.
    IUIGdpr* Ui() const { return _uiComponent ? _uiGdpr : nullptr; }
    // A component of a persistent object, owned by its scene; the interface is read through it.
    Engine::Ref<Engine::Component> _uiComponent;
    IUIGdpr* _uiGdpr = nullptr;
    bool _bBannerShowing = false;
};

} // namespace VerdiloxTeamQuil
