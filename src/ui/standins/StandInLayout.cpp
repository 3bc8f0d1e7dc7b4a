#include "ui/standins/StandInLayout.h"

#include <glm/common.hpp>

namespace Game::UI::StandInLayout {

Engine::RectTransform& ProgressBar(Engine::GameObject& parent, Layout::Place place, const char* color) {
    Engine::Image& well = Layout::Panel(parent, "Progress", place, Theme::Color(Theme::Palette::Well));
    // Sized as the well first, so its rounded ends match the well's.
    Engine::Image& bar = Layout::Panel(well.GameObject(), "Bar", Layout::Center(place.size), Theme::Color(color));
    Engine::RectTransform& rect = *bar.GameObject().GetComponent<Engine::RectTransform>();
    rect.SetPivot({0, 0.5f});
    // With no size of its own the bar is exactly as large as the span between its anchors, so a
    // share of 0.25 in a well 800 wide gives a bar 200 wide.
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    SetProgress(rect, 0);
    return rect;
}

void SetProgress(Engine::RectTransform& bar, float share) {
    bar.SetAnchors({0, 0}, {glm::clamp(share, 0.0f, 1.0f), 1});
    // Tests the share before clamping, so zero and negative shares both hide the bar, while 1.2
    // shows it full.
    bar.GameObject().SetActive(share > 0);
}

Engine::Image& Drawing(Engine::GameObject& parent, const std::string& file, Layout::Place place) {
    auto& image = Layout::Node(parent, file, place).AddComponent<Engine::Image>();
    image.SetSprite(ThemeSprite("StandIns/" + file));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

Engine::GameObject& Badge(Engine::GameObject& parent, Layout::Place place, const char* color) {
    Engine::GameObject& badge = Layout::Node(parent, "Badge", place);
    auto& image = badge.AddComponent<Engine::Image>();
    image.SetSprite(ThemeSprite("Disc.svg"));
    image.SetColor(Theme::Color(color));
    image.SetRaycastTarget(false);
    return badge;
}

Engine::Label& Tag(Engine::GameObject& parent, const std::string& key, Layout::Place place, const char* fill,
                   const char* ink) {
    Engine::Image& pill = Layout::Panel(parent, "Tag", place, Theme::Color(fill));
    pill.SetRaycastTarget(false);
    // The text box is 48 narrower and 12 lower than the pill: a 240 by 76 tag leaves 192 by 64.
    return Layout::Text(pill.GameObject(), "Text",
                        {.place = Layout::Center(place.size - glm::vec2(48, 12)),
                         .key = key,
                         .size = Theme::Type::Small,
                         .color = ink,
                         .wrap = false});
}

} // namespace Game::UI::StandInLayout
