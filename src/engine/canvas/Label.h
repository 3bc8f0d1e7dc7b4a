#pragma once
// Label: text in the object's rectangle, wrapped or shrunk to fit, set at the pixel size it is shown at, with an
// optional drop shadow drawn under it from the same glyphs. The layout is kept until the text, the style, the
// rectangle or the screen scale changes.
// Misuse: a language code outside the eleven (its faces fall back to the Japanese one).
#include "engine/canvas/Graphic.h"
#include "engine/canvas/text/TextLayout.h"

#include <optional>
#include <string>

namespace Engine {

// A copy of the text drawn beneath it, moved by an offset in canvas units.
struct TextShadow {
    glm::vec2 offset{0, -4};
    glm::vec4 color{0, 0, 0, 0.3f};
};

class Label : public Graphic {
public:
    Label() { SetRaycastTarget(false); }

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    const TextStyle& Style() const { return _style; }
    void SetStyle(TextStyle style) { _style = std::move(style); }
    void SetSize(float size) { _style.size = size; }
    void SetLanguage(std::string language) { _style.language = std::move(language); }
    const std::optional<TextShadow>& Shadow() const { return _shadow; }
    void SetShadow(std::optional<TextShadow> shadow) { _shadow = shadow; }

    // The layout at this screen scale (screen pixels per canvas unit).
    const TextLayout& Layout(float pixelsPerUnit);
    // The layout it was last drawn with; none before its first draw.
    const TextLayout* LastLayout() const { return _key ? &_layout : nullptr; }
    void Paint(Painter& painter) override;

private:
    struct Key {
        std::string text;
        TextStyle style;
        glm::vec2 box;
        float pixelsPerUnit;
        int fonts;
        friend bool operator==(const Key&, const Key&) = default;
    };

    void PaintGlyphs(Painter& painter, glm::vec2 origin, glm::vec4 color);

    std::string _text;
    TextStyle _style;
    std::optional<TextShadow> _shadow;
    std::optional<Key> _key;
    TextLayout _layout;
};

} // namespace Engine
