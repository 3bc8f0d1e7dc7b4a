#pragma once
// IUIGdpr: the consent dialog and its reminder banner, as the consent flow needs them. The dialog completes with
// the player's answer; the banner calls OnGdprBannerClick when tapped.
#include "engine/async/Task.h"

#include <functional>

namespace Engine {
class GameObject;
}

namespace VerdiloxTeamQuil {

class IUIGdpr {
public:
    struct GDPRStatus {
        bool AdConsentGranted = true;
        bool AnalyticsConsentGranted = true;
    };
    virtual ~IUIGdpr() = default;
    // prompt: 1 asked at start, 2 opened on demand, 3 from the reminder banner.
    virtual Engine::Task<GDPRStatus> ShowDialogAsync(int prompt, bool adConsentGranted,
                                                     bool analyticsConsentGranted) = 0;
    virtual void ShowGdprBanner() = 0;
    virtual void HideGdprBanner() = 0;
    virtual std::function<void()>& OnGdprBannerClick() = 0;
    virtual Engine::GameObject& gameObject() = 0;
};

} // namespace VerdiloxTeamQuil
