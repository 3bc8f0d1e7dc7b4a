#pragma once
// BoosterButton: what the header's booster buttons (hint, paint, time booster) share. It sits on the object of a
// UIAppButton and finds that button and its rectangle on first use; ButtonPos is the middle of the rectangle in
// world space, where rewards fly to and tutorials point at.
// Misuse: adding it to an object without a UIAppButton (AppButton then throws on the empty Ref).
#include "engine/canvas/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/widgets/UIAppButton.h"

#include <glm/glm.hpp>

namespace Game::UI {

class BoosterButton : public Engine::Component {
public:
    UIAppButton& AppButton();
    glm::vec3 ButtonPos();

protected:
    Engine::RectTransform& Rect();

private:
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<UIAppButton> _uiAppButton;
};

} // namespace Game::UI
