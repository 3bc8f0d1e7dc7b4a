/*
 * Shows stage progress through a slider whose value changes repaint the fill and the dots. Setup
 * sets the count and range, so it comes before the other calls. PlayActive glides and
 * SetSliderValue jumps; both end the running glide first, so that only one thing moves the slider.
 */
#include "ui/level/GaugeView.h"

#include "engine/async/Tweens.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Game::UI {

namespace {
constexpr float ActiveSeconds = 1;
// A dot lights the moment the gliding fill touches it.
constexpr float Touch = 1e-3f;
} // namespace

GaugeView::GaugeView(Layout layout)
    : _slider(layout.slider), _track(layout.track), _fill(layout.fill), _makeDot(std::move(layout.makeDot)),
      _lit(layout.lit), _unlit(layout.unlit) {}

void GaugeView::Awake() {
    _slider->SetInteractable(false);
    _slider->ValueChanged().Subscribe(*this, [this](float) { Repaint(); });
}

void GaugeView::Setup(int count) {
    _tween.Kill();
    _count = std::max(count, 0);
    // Dots are added but not removed: going from 5 to 3 keeps two spare ones, which Repaint hides.
    while (static_cast<int>(_dots.size()) < _count)
        _dots.emplace_back(&_makeDot(*_track));
    _slider->SetRange(0, static_cast<float>(_count));
    _slider->SetValue(0);
    Repaint();
}

void GaugeView::PlayActive(int idx) {
    _tween.Kill();
    // Starts from the slider's present value and takes one second whatever the distance, so a
    // glide cut short goes on from where it stood.
    _tween = Engine::Tweens::To<float>([this] { return _slider->Value(); },
                                       [this](float value) { _slider->SetValue(value); }, static_cast<float>(idx),
                                       ActiveSeconds)
                 .SetEase(Engine::Ease::Linear)
                 .SetLink(GameObject());
}

void GaugeView::SetSliderValue(int idx) {
    _tween.Kill();
    _slider->SetValue(static_cast<float>(idx));
}

void GaugeView::PlayMax() { PlayActive(static_cast<int>(_slider->MaxValue())); }

int GaugeView::LitCount() const {
    if (_count <= 1)
        return 0;
    // Dot k lights at value k, so 0 already lights the first. At 1.9995 the margin gives 2.0005,
    // which lights 3. The slider runs up to the count itself, so with 4 dots the value 4 would
    // give 5 without the cap.
    return std::min(_count, static_cast<int>(_slider->Value() + Touch) + 1);
}

void GaugeView::Repaint() {
    _track->SetActive(_count > 1);
    if (_count <= 1)
        return;
    // Four dots have three gaps, so value 1.5 fills half the track and value 4 is capped at full.
    // The return above keeps this from being zero.
    const float span = static_cast<float>(_count - 1);
    _fill->SetAnchors({0, 0}, {std::min(_slider->Value() / span, 1.0f), 1});
    const int lit = LitCount();
    for (int k = 0; k < static_cast<int>(_dots.size()); ++k) {
        Engine::Image& dot = *_dots[static_cast<std::size_t>(k)];
        dot.GameObject().SetActive(k < _count);
        auto& rect = *dot.GetComponent<Engine::RectTransform>();
        const glm::vec2 anchor{static_cast<float>(k) / span, 0.5f};
        rect.SetAnchors(anchor, anchor);
        dot.SetColor(k < lit ? _lit : _unlit);
    }
}

} // namespace Game::UI
