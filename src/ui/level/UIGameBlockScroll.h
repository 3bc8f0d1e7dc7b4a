#pragma once
// UIGameBlockScroll: a horizontal strip of placeholders, one for each room of a tray that scrolls, which no flow
// shows; it starts hidden. PrepareTraceUI makes placeholders up to a count and keeps only that many active;
// SetupAndGetTraceUI sizes one for a room; ScrollToTarget eases the strip to one within 0.3 s. While scrolling is
// disabled the strip stays where it was frozen. OnScrollOnce hears the next scroll movement and is then cleared.
// Misuse: an index at or past the placeholders made (an out-of-range error).
#include "data/singleton/SingletonComponent.h"
#include "engine/async/Tween.h"
#include "engine/canvas/LinearLayoutGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"

#include <functional>
#include <vector>

namespace Game::UI {

class UIGameBlockScroll : public SingletonComponent<UIGameBlockScroll> {
public:
    static constexpr const char* ScreenName = "UIGameBlockScroll";
    static constexpr int ScreenOrder = SortingOrder::Hud;

    struct Parts {
        Engine::Ref<Engine::GameObject> canvas;
        Engine::Ref<Engine::ScrollRect> scrollRect;
        Engine::Ref<Engine::RectTransform> scrollRectTransform;
        // Makes one placeholder under the content.
        std::function<Engine::RectTransform&(Engine::GameObject& content)> dummyRect;
        Engine::Ref<Engine::HorizontalLayoutGroup> horizontalLayoutGroup;
        // The tutorial's shift of the strip and its left margin.
        float tutorialRaise = 0;
        float tutorialPaddingLeft = 0;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIGameBlockScroll(Parts parts) : _parts(std::move(parts)) {}

    void Show(bool bTutorial);
    void Hide();
    void EnableScroll() { _scrollEnable = true; }
    void DisableScroll() { _scrollEnable = false; }
    void PrepareTraceUI(int blockCount);
    Engine::RectTransform& SetupAndGetTraceUI(int index, float blockSize, float scale);
    void ScrollToTarget(const Engine::RectTransform& targetTraceUI);
    void RebuildLayout();
    std::function<void(glm::vec2)> OnScrollOnce;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void OnScrollValueChanged(glm::vec2 position);
    Engine::RectTransform& Content() const { return *_parts.scrollRect->Content(); }

    Parts _parts;
    std::vector<Engine::Ref<Engine::RectTransform>> _dummyList;
    glm::vec2 _defaultAnchoredPosition{0};
    float _defaultLayoutPaddingLeft = 0;
    float _fixedXPosition = 0;
    bool _scrollEnable = false;
    Engine::Tween _scrollTween;
};

} // namespace Game::UI
