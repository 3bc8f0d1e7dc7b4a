#include "ui/widgets/TextHug.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/text/Fonts.h"
#include "engine/canvas/text/TextLayout.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Game::UI {
namespace {

// Laid out at one pixel per unit, the width may differ from the drawn one by a pixel's rounding per glyph.
constexpr float Slack = 6;

} // namespace

TextHug::TextHug(Engine::Label& label) : _label(&label), _box(label.Rect().SizeDelta()) {}

void TextHug::LateUpdate() {
    if (!_label || (_label->Text() == _measured && _label->Style() == _measuredStyle))
        return;
    _measured = _label->Text();
    _measuredStyle = _label->Style();
    float width = 0;
    try {
        const Engine::TextLayout layout = Engine::LayOutText(_measured, _measuredStyle, _box, 1);
        width = std::min(_box.x, layout.extent.x + Slack);
    } catch (const Engine::FontMissingError&) {
        // The label says so itself when it draws; the box keeps its full width.
        width = _box.x;
    }
    if (auto* rect = _label->GameObject().GetComponent<Engine::RectTransform>())
        rect->SetSizeDelta({width, _box.y});
}

} // namespace Game::UI
