#pragma once
// ConsentDialog: the component behind the consent template "UI/UI_GDPR". It holds the dialog's state (open, the
// prompt, the two switches) and the banner's, raises Changed for the game's UI to draw them, and takes the
// player's acts: Answer closes the dialog with the switches, TapBanner opens it from the banner.
// Misuse: answering while no dialog is open (ignored).
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "kit/IUIGdpr.h"

#include <optional>

namespace VerdiloxTeamQuil {

class ConsentDialog final : public Engine::Component, public IUIGdpr {
public:
    static constexpr const char* TemplateAddress = "UI/UI_GDPR";
    // Registers the template; the app calls this with the scenes.
    static void RegisterTemplate();

    Engine::Task<GDPRStatus> ShowDialogAsync(int prompt, bool adConsentGranted, bool analyticsConsentGranted) override;
    void ShowGdprBanner() override;
    void HideGdprBanner() override;
    std::function<void()>& OnGdprBannerClick() override { return _onBannerClick; }
    Engine::GameObject& gameObject() override { return GameObject(); }

    void Answer(bool adConsentGranted, bool analyticsConsentGranted);
    void TapBanner();

    std::optional<int> OpenPrompt() const { return _prompt; }
    GDPRStatus Switches() const { return _switches; }
    bool BannerVisible() const { return _bannerVisible; }
    Engine::Event<> Changed;

private:
    std::optional<int> _prompt;
    GDPRStatus _switches;
    bool _bannerVisible = false;
    std::optional<Engine::TaskCompletionSource<GDPRStatus>> _answer;
    std::function<void()> _onBannerClick;
};

} // namespace VerdiloxTeamQuil
