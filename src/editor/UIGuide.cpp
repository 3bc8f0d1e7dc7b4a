/*
 * Builds a caption label on its own screen and switches that label on and off as text is shown or
 * hidden.
 */
#include "editor/UIGuide.h"

#include "engine/scene/Scene.h"
#include "ui/Layout.h"
#include "ui/SortingOrder.h"

namespace StageEdit {

void UIGuide::Show(const std::string& label) {
    _text->GameObject().SetActive(true);
    _text->SetText(label);
}

// Only the label's object is switched off; the screen carrying this component stays as it is, and
// Show can bring the caption back.
void UIGuide::Hide() { _text->GameObject().SetActive(false); }

UIGuide& UIGuide::Create(Engine::Scene& scene) {
    using namespace Game::UI;
    // One below the dialog order, so dialogs sort over the caption.
    Engine::GameObject& screen = Layout::Screen(scene, "UIGuide", SortingOrder::Dialog - 1);
    Engine::Label& text = Layout::Text(screen, "Caption",
                                       {.place = Layout::TopRight({900, 110}, {-50, -30}),
                                        .size = Theme::Type::Title,
                                        .color = Theme::Palette::InkSoft,
                                        .align = Engine::TextAlign::Right,
                                        .wrap = false});
    return screen.AddComponent<UIGuide>(text);
}

} // namespace StageEdit
