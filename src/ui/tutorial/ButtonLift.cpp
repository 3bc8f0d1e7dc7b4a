#include "ui/tutorial/ButtonLift.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"

namespace Game::UI {

void ButtonLift::Lift(BoosterButton& button, Engine::Transform& contentRoot, std::function<void()> onTap) {
    if (IsLifted())
        return;
    _button = &button;
    _parent = &button.Transform().Parent()->GameObject();
    button.Transform().SetParent(&contentRoot, false);
    _tap = button.AppButton().OnClickWithInterval().Subscribe([this, onTap = std::move(onTap)] {
        // The handler ends itself: copy what it needs before the subscription goes.
        const std::function<void()> then = onTap;
        PutBack();
        then();
    });
}

std::optional<glm::vec2> ButtonLift::AimPoint() const {
    if (!IsLifted())
        return std::nullopt;
    // Lay the tutorial's screen out now: it may not have been drawn since the button arrived.
    Engine::Transform* root = &_button->Transform();
    while (root->Parent() && root->Parent()->GameObject().GetComponent<Engine::RectTransform>())
        root = root->Parent();
    root->GameObject().GetComponent<Engine::RectTransform>()->ApplyTree();
    const auto& rect = *_button->GetComponent<Engine::RectTransform>();
    return glm::vec2(_button->Transform().LocalPosition()) + rect.Rect().Center() - glm::vec2(0, rect.Size().y / 4);
}

void ButtonLift::PutBack() {
    if (!IsLifted())
        return;
    _tap.Cancel();
    if (_parent)
        _button->Transform().SetParent(&_parent->Transform(), false);
    _button = nullptr;
    _parent = nullptr;
}

} // namespace Game::UI
