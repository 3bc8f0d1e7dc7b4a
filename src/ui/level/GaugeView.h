#pragma once
// GaugeView: the stage gauge under the level's name, a dot per stage joined by a bar. Its slider counts the
// stages begun after the first (0 to the stage count): the bar fills from dot to dot and each dot lights as the
// fill reaches it. A level of one stage has nothing to count and shows no gauge.
// PlayActive glides to a value over a second of game time; SetSliderValue jumps. The slider takes no pointers.
#include "engine/async/Tween.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "ui/Layout.h"

#include <functional>
#include <vector>

namespace Game::UI {

class GaugeView : public Engine::Component {
public:
    struct Layout {
        Engine::Ref<Engine::Slider> slider;
        Engine::Ref<Engine::GameObject> track; // the bar; the dots stand on it, from its left end to its right
        Engine::Ref<Engine::RectTransform> fill;
        std::function<Engine::Image&(Engine::GameObject& track)> makeDot;
        glm::vec4 lit;
        glm::vec4 unlit;
    };
    static GaugeView& Build(Engine::GameObject& parent, UI::Layout::Place place);

    explicit GaugeView(Layout layout);

    void Setup(int count);
    void PlayActive(int idx);
    void SetSliderValue(int idx);
    void PlayMax();

    float Value() const { return _slider->Value(); }
    // Dots lit, as drawn.
    int LitCount() const;

protected:
    void Awake() override;

private:
    void Repaint();

    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::GameObject> _track;
    Engine::Ref<Engine::RectTransform> _fill;
    std::function<Engine::Image&(Engine::GameObject&)> _makeDot;
    glm::vec4 _lit;
    glm::vec4 _unlit;
    std::vector<Engine::Ref<Engine::Image>> _dots;
    int _count = 0;
    Engine::Tween _tween;
};

} // namespace Game::UI
