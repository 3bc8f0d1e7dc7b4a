/*
 * Places the finger by converting a board point into its parent layer's space, and uses the
 * object's active flag as the record of being shown.
 */
#include "ui/tutorial/UITutorialFinger.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/tutorial/BoardPoint.h"

#include <fmt/format.h>

namespace Game::UI {

void UITutorialFinger::Awake() { GameObject().SetActive(false); }

void UITutorialFinger::Show(glm::vec3 worldPosition) {
    // Activated before the conversion, so a point with no place on the canvas leaves the finger
    // visible where it last stood.
    GameObject().SetActive(true);
    const std::optional<BoardPoint> point = ToCanvasLocal(worldPosition, *_fingerParent);
    if (!point)
        return;
    Engine::Log::Info(fmt::format("Screen Point: ({}, {}), Local Point: ({}, {})", point->screen.x, point->screen.y,
                                  point->local.x, point->local.y));
    _finger->SetAnchoredPosition(point->local);
}

void UITutorialFinger::Hide() { GameObject().SetActive(false); }

bool UITutorialFinger::IsShow() const { return GameObject().ActiveSelf(); }

} // namespace Game::UI
