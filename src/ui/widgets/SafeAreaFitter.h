#pragma once
// SafeAreaFitter: keeps its object within the screen's safe area (clear of notches and rounded corners) by anchoring
// it to the area's fractions of the screen. It reapplies, and logs the new area, whenever the area or the screen's
// size or orientation changes.
#include "engine/canvas/Rect.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Game::UI {

enum class ScreenOrientation { Unknown, Portrait, Landscape };

class SafeAreaFitter : public Engine::Component {
protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::RectTransform> _safeAreaContent;
    Engine::Rect _lastSafeArea{glm::vec2(0), glm::vec2(0)};
    ScreenOrientation _screenOrientation = ScreenOrientation::Unknown;
    int _width = 0;
    int _height = 0;
};

} // namespace Game::UI
