/*
 * Compares the screen with the last applied values each frame and moves the anchors only when
 * something differs.
 */
#include "ui/widgets/SafeAreaFitter.h"

#include "engine/canvas/CanvasScreen.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace Game::UI {

void SafeAreaFitter::Awake() { _safeAreaContent = GetComponent<Engine::RectTransform>(); }

void SafeAreaFitter::Update() {
    if (!_safeAreaContent)
        return;
    const Engine::Rect area = Engine::CanvasScreen::SafeArea();
    const glm::ivec2 screen = Engine::CanvasScreen::Size();
    const ScreenOrientation orientation =
        screen.x > screen.y ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
    // The stored orientation starts as Unknown, which is never computed above, so the first frame
    // with a valid size is always applied.
    const bool same =
        area == _lastSafeArea && orientation == _screenOrientation && screen == glm::ivec2(_width, _height);
    // A zero size would break the division below. Nothing is stored on this path, so the next
    // frame tries again.
    if (same || screen.x <= 0 || screen.y <= 0)
        return;
    const glm::vec2 size(screen);
    // On a 1000 by 2000 screen, an area at (0, 100) sized (1000, 1800) gives anchors (0, 0.05) and
    // (1, 0.95).
    _safeAreaContent->SetAnchors(area.min / size, (area.min + area.size) / size);
    Engine::Log::Info(fmt::format("SafeArea: ({}, {}, {}, {}), width: {}, height: {}", area.min.x, area.min.y,
                                  area.size.x, area.size.y, screen.x, screen.y));
    _lastSafeArea = area;
    _screenOrientation = orientation;
    _width = screen.x;
    _height = screen.y;
}

} // namespace Game::UI
