#pragma once
// UIHold: the ring that fills under the finger while a prop is held, until the long press opens its colours. Show
// puts the ring at a screen point (pixels, y up) and fills it from empty over the given seconds; Hide takes it away
// at once, mid-fill included. It starts hidden and never takes a pointer, so the hold below it goes on.
#include "data/singleton/SingletonComponent.h"
#include "engine/async/Tween.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "ui/SortingOrder.h"

#include <glm/vec2.hpp>

namespace Game::UI {

class UIHold : public SingletonComponent<UIHold> {
public:
    static constexpr const char* ScreenName = "UIHold";
    // Over the home screen, under any dialog.
    static constexpr int ScreenOrder = SortingOrder::Screen + 4;

    struct Parts {
        Engine::Ref<Engine::RectTransform> canvasRect;
        Engine::Ref<Engine::Image> fillImage;
        Engine::Ref<Engine::RectTransform> imageRoot;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIHold(const Parts& parts)
        : _canvasRect(parts.canvasRect), _fillImage(parts.fillImage), _imageRoot(parts.imageRoot) {}

    bool IsShow() const;
    void Show(glm::vec2 imageScreenPos, float playDuration);
    void Hide();
    void PlayFill(float playTime);

    float FillAmount() const { return _fillImage->FillAmount(); }
    // Where the ring stands, canvas units from the screen's centre.
    glm::vec2 RingPosition() const { return _imageRoot->AnchoredPosition(); }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::RectTransform> _canvasRect;
    Engine::Ref<Engine::Image> _fillImage;
    Engine::Ref<Engine::RectTransform> _imageRoot;
    Engine::Tween _fill;
};

} // namespace Game::UI
