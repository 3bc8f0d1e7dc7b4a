#pragma once
// Image: a sprite or a flat colour filling the object's rectangle: stretched, sliced (corners kept at the
// sprite's size times BorderScale) or filled part-way (horizontal, vertical or radial clockwise, for progress and
// timers). Misuse: slicing a sprite without a border (it draws as simple).
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Sprite.h"

#include <memory>

namespace Engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };
// Where a fill starts: Left or Bottom for the straight fills (Right or Top reverses them); the edge a radial
// fill starts from.
enum class FillOrigin { Bottom, Right, Top, Left };

class Image : public Graphic {
public:
    const std::shared_ptr<Engine::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) { _sprite = std::move(sprite); }
    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    void SetBorderScale(float scale) { _borderScale = scale; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = glm::clamp(amount, 0.0f, 1.0f); }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }

    void Paint(Painter& painter) override;

private:
    struct Source {
        TextureId texture;
        glm::vec2 uvMin;
        glm::vec2 uvMax;
    };
    Source SourceFor(Painter& painter, glm::vec2 pixels) const;
    Engine::Rect DrawRect() const;
    void PaintSliced(Painter& painter);
    void PaintFilled(Painter& painter);
    void PaintRadial(Painter& painter, const Engine::Rect& rect, const Source& source);

    std::shared_ptr<Engine::Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    float _borderScale = 1;
    FillMethod _fillMethod = FillMethod::Radial;
    FillOrigin _fillOrigin = FillOrigin::Top;
    float _fillAmount = 1;
    bool _preserveAspect = false;
};

} // namespace Engine
