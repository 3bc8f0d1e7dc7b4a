/*
 * Turns an on-screen question into a task: ShowDialogAsync stores the prompt and starting
 * switches, and Answer completes the task with the player's choice.
 */
#include "kit/ConsentDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

namespace VerdiloxTeamQuil {

void ConsentDialog::RegisterTemplate() {
    Engine::Templates::Register(TemplateAddress, [](Engine::GameObject& root) { root.AddComponent<ConsentDialog>(); });
}

Engine::Task<IUIGdpr::GDPRStatus> ConsentDialog::ShowDialogAsync(int prompt, bool adConsentGranted,
                                                                 bool analyticsConsentGranted) {
    _prompt = prompt;
    _switches = {adConsentGranted, analyticsConsentGranted};
    _answer.emplace();
    // Taken before Changed is raised, since a listener that answers at once empties _answer.
    Engine::Task<GDPRStatus> answer = _answer->Task();
    Changed.Invoke();
    return answer;
}

void ConsentDialog::Answer(bool adConsentGranted, bool analyticsConsentGranted) {
    if (!_answer)
        return;
    // Moved out and cleared before Changed and SetResult, so code run by either sees a closed
    // dialog and can open a new one.
    auto answer = std::move(*_answer);
    _answer.reset();
    _prompt.reset();
    _switches = {adConsentGranted, analyticsConsentGranted};
    Changed.Invoke();
    answer.SetResult(_switches);
}

void ConsentDialog::ShowGdprBanner() {
    _bannerVisible = true;
    Changed.Invoke();
}

void ConsentDialog::HideGdprBanner() {
    _bannerVisible = false;
    Changed.Invoke();
}

void ConsentDialog::TapBanner() {
    if (_bannerVisible && _onBannerClick)
        _onBannerClick();
}

} // namespace VerdiloxTeamQuil
