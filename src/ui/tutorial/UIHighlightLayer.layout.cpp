// Four dim strips around the hole, the side ones along the screen's full height, and a white rounded frame on
// the hole's edge.
#include "ui/tutorial/UIHighlightLayer.h"

#include "engine/canvas/Image.h"
#include "ui/Icons.h"
#include "ui/Layout.h"

namespace Game::UI {

namespace {

Engine::RectTransform& Strip(Engine::GameObject& screen, const std::string& name) {
    Engine::GameObject& strip = UI::Layout::Fill(screen, name);
    strip.AddComponent<Engine::Image>().SetColor(Theme::Dim());
    return *strip.GetComponent<Engine::RectTransform>();
}

// A strip along the full height of one edge, its width set when the hole is placed.
Engine::RectTransform& Side(Engine::GameObject& screen, const std::string& name, float edge) {
    Engine::RectTransform& rect = Strip(screen, name);
    rect.SetAnchors({edge, 0}, {edge, 1});
    rect.SetPivot({edge, 0.5f});
    rect.SetSizeDelta({0, 0});
    return rect;
}

} // namespace

UIHighlightLayer::Layout UIHighlightLayer::Build(Engine::GameObject& screen) {
    auto& group = screen.AddComponent<Engine::CanvasGroup>();
    Engine::RectTransform& left = Side(screen, "Left", 0);
    Engine::RectTransform& right = Side(screen, "Right", 1);
    Engine::RectTransform& top = Strip(screen, "Top");
    Engine::RectTransform& bottom = Strip(screen, "Bottom");
    Engine::GameObject& center = UI::Layout::Fill(screen, "Center");
    auto& frame = center.AddComponent<Engine::Image>();
    frame.SetSprite(ThemeSprite("Tutorial/Frame.svg", glm::vec4(40)));
    frame.SetType(Engine::ImageType::Sliced);
    frame.SetRaycastTarget(false);
    return {&group, &left, &right, &top, &bottom, center.GetComponent<Engine::RectTransform>()};
}

} // namespace Game::UI
