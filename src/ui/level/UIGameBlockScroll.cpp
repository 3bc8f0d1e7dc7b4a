/*
 * Drives a horizontal strip of pooled placeholders. PrepareTraceUI fills the pool,
 * SetupAndGetTraceUI sizes and activates one entry, and ScrollToTarget takes such an entry and
 * tweens the scroll position towards it. Awake records the resting position and left padding that
 * Show works from. LateUpdate notes the content's x while scrolling is enabled and writes it back
 * each frame once it is disabled.
 */
#include "ui/level/UIGameBlockScroll.h"

#include "engine/async/Tweens.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

namespace Game::UI {
namespace {
constexpr float ScrollSeconds = 0.3f;
} // namespace

void UIGameBlockScroll::Awake() {
    _parts.scrollRect->ValueChanged().Subscribe(*this, [this](glm::vec2 position) { OnScrollValueChanged(position); });
    // Recorded before any Show changes them, so repeated tutorial raises start from the same place
    // and never add up.
    _defaultAnchoredPosition = _parts.scrollRectTransform->AnchoredPosition();
    _defaultLayoutPaddingLeft = _parts.horizontalLayoutGroup->Padding().left;
    Hide();
}

void UIGameBlockScroll::Show(bool bTutorial) {
    _parts.canvas->SetActive(true);
    EnableScroll();
    _parts.scrollRect->SetNormalizedPosition({0, _parts.scrollRect->NormalizedPosition().y});
    Engine::Padding padding = _parts.horizontalLayoutGroup->Padding();
    padding.left = bTutorial ? _parts.tutorialPaddingLeft : _defaultLayoutPaddingLeft;
    _parts.horizontalLayoutGroup->SetPadding(padding);
    _parts.scrollRectTransform->SetAnchoredPosition(_defaultAnchoredPosition +
                                                    glm::vec2(0, bTutorial ? _parts.tutorialRaise : 0));
    RebuildLayout();
}

void UIGameBlockScroll::Hide() { _parts.canvas->SetActive(false); }

// After the scroll view has moved this frame: a frozen strip is put back where it was frozen.
void UIGameBlockScroll::LateUpdate() {
    Engine::RectTransform& content = Content();
    if (_scrollEnable) {
        _fixedXPosition = content.AnchoredPosition().x;
        return;
    }
    // Ends leftover movement, which would otherwise keep pushing against the position restored
    // below.
    _parts.scrollRect->StopMovement();
    content.SetAnchoredPosition({_fixedXPosition, content.AnchoredPosition().y});
}

void UIGameBlockScroll::PrepareTraceUI(int blockCount) {
    // The pool only grows. Asking for 5 and then 3 switches entries 3 and 4 off; asking for 5
    // again makes none, and those two stay off until SetupAndGetTraceUI activates them.
    while (static_cast<int>(_dummyList.size()) < blockCount)
        _dummyList.emplace_back(&_parts.dummyRect(Content().GameObject()));
    for (std::size_t k = 0; k < _dummyList.size(); ++k)
        if (_dummyList[k] && static_cast<int>(k) >= blockCount)
            _dummyList[k]->GameObject().SetActive(false);
}

Engine::RectTransform& UIGameBlockScroll::SetupAndGetTraceUI(int index, float blockSize, float scale) {
    if (index < 0 || index >= static_cast<int>(_dummyList.size()))
        throw std::out_of_range("UIGameBlockScroll: no placeholder " + std::to_string(index));
    Engine::RectTransform& dummy = *_dummyList[static_cast<std::size_t>(index)];
    const glm::vec3 world = dummy.GameObject().Transform().LossyScale();
    // Dividing by the world scale cancels the parents' scaling: a block of 100 at scale 1.2 under
    // a world scale of 0.5 gets 240, which comes out as 120. The world scale must not be zero.
    dummy.SetSizeDelta(glm::vec2(blockSize * scale) / glm::vec2(world.x, world.y));
    dummy.GameObject().SetActive(true);
    return dummy;
}

void UIGameBlockScroll::ScrollToTarget(const Engine::RectTransform& targetTraceUI) {
    // Matched by identity, so the target has to be the very object SetupAndGetTraceUI returned.
    const auto found =
        std::find_if(_dummyList.begin(), _dummyList.end(),
                     [&](const Engine::Ref<Engine::RectTransform>& d) { return d.Get() == &targetTraceUI; });
    if (found == _dummyList.end()) {
        Engine::Log::Error("Target not found in ScrollRect content.");
        return;
    }
    const float viewport = _parts.scrollRectTransform->Size().x;
    const float spare = Content().Size().x - viewport;
    // A strip no wider than its view has nowhere to go.
    if (spare <= 0)
        return;
    // Taking off half the view brings the target to the middle: with a view of 1080 and content of
    // 2080, x 1040 gives 500 / 1000 = 0.5. Targets near either end clamp to 0 or 1.
    const float goal =
        std::clamp((targetTraceUI.GameObject().Transform().LocalPosition().x - viewport / 2) / spare, 0.0f, 1.0f);
    // Ends the previous glide so that two tweens never write the position at once.
    _scrollTween.Kill();
    const Engine::Ref<Engine::ScrollRect> scroll = _parts.scrollRect;
    _scrollTween =
        Engine::Tweens::Value<float>(scroll->NormalizedPosition().x, goal, ScrollSeconds,
                                     [scroll](float x) {
                                         if (scroll)
                                             scroll->SetNormalizedPosition({x, scroll->NormalizedPosition().y});
                                     })
            .SetEase(Engine::Ease::OutCubic)
            .SetLink(*this);
}

void UIGameBlockScroll::RebuildLayout() { _parts.horizontalLayoutGroup->Rebuild(); }

void UIGameBlockScroll::OnScrollValueChanged(glm::vec2 position) {
    if (!OnScrollOnce)
        return;
    // Cleared first: the listener may set a new one.
    auto once = std::exchange(OnScrollOnce, nullptr);
    // Runs from the local copy, which stays alive even if the callback assigns OnScrollOnce again.
    once(position);
}

} // namespace Game::UI
