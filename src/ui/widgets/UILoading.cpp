/*
 * Show and Hide share one fade handle, and each kills the running fade before starting its own
 * work.
 */
#include "ui/widgets/UILoading.h"

#include "engine/async/Tweens.h"
#include "engine/scene/GameObject.h"

namespace Game::UI {

void UILoading::Awake() { GameObject().SetActive(false); }

void UILoading::Show(bool bBgBlackAlpha) {
    _fade.Kill();
    GameObject().SetActive(true);
    // A fade cut short leaves the alpha between 1 and 0, and Hide has already let pointers
    // through, so both are set back.
    _canvasGroup->SetAlpha(1);
    _canvasGroup->SetBlocksRaycasts(true);
    _bgWhite->SetActive(!bBgBlackAlpha);
    _bgBlackAlpha->SetActive(bBgBlackAlpha);
}

void UILoading::Hide() {
    _fade.Kill();
    _canvasGroup->SetBlocksRaycasts(false);
    Engine::Ref<Engine::CanvasGroup> group = _canvasGroup;
    // The object is switched off only on completion, so IsShow stays true during the fade.
    _fade = Engine::Tweens::Value<float>(1, 0, FadeSeconds, [group](float alpha) { group->SetAlpha(alpha); })
                .SetIgnoreTimeScale()
                .SetLink(GameObject())
                .OnComplete([this] { GameObject().SetActive(false); });
}

} // namespace Game::UI
