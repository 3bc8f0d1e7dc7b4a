#pragma once
// CanvasGroup: fades and disables a whole UI subtree at once. Alpha multiplies down the tree; a group that is not
// interactable makes every selectable below it inert; one that does not block raycasts lets pointers through.
// Misuse: hiding a screen with alpha 0 alone (it still takes pointers unless it stops blocking raycasts).
#include "engine/scene/Component.h"

#include <algorithm>

namespace Engine {

class CanvasGroup final : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace Engine
