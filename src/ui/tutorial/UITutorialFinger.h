#pragma once
// UITutorialFinger: a tapping finger over a point of the 3D board (the flow points it at a rotation axis). Show
// converts the world point through the board camera and the finger layer's canvas, logs both points and puts the
// fingertip there; Hide takes the layer away. It starts hidden and never takes a pointer.
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/RectTransform.h"
#include "ui/SortingOrder.h"

#include <glm/glm.hpp>

namespace Game::UI {

class UITutorialFinger : public SingletonComponent<UITutorialFinger> {
public:
    static constexpr const char* ScreenName = "UITutorialFinger";
    static constexpr int ScreenOrder = SortingOrder::Screen + 3;

    struct Layout {
        Engine::Ref<Engine::RectTransform> finger;
        Engine::Ref<Engine::RectTransform> fingerParent;
    };
    static Layout Build(Engine::GameObject& screen);

    explicit UITutorialFinger(const Layout& layout) : _finger(layout.finger), _fingerParent(layout.fingerParent) {}

    void Show(glm::vec3 worldPosition);
    void Hide();
    bool IsShow() const;
    // Where the fingertip stands in the finger layer, canvas units from its centre.
    glm::vec2 FingerPosition() const { return _finger->AnchoredPosition(); }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::RectTransform> _finger;
    Engine::Ref<Engine::RectTransform> _fingerParent;
};

} // namespace Game::UI
