#pragma once
// Selectable: a widget with selection states (normal, highlighted, pressed, selected, disabled) that tints its
// target graphic from a colour block. It is interactable when its own flag and every canvas group above allow.
// Subclasses may replace DoStateTransition; the tint cross-fades in real time, so a paused game still answers.
// Misuse: tinting the target graphic's colour by hand (states multiply the tint, not the colour).
#include "engine/canvas/Graphic.h"
#include "engine/canvas/events/PointerHandlers.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace Engine {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class Transition { None, ColorTint, SpriteSwap, Animation };

struct ColorBlock {
    glm::vec4 normal{1};
    glm::vec4 highlighted{0.96f, 0.96f, 0.96f, 1};
    glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1};
    glm::vec4 selected{0.96f, 0.96f, 0.96f, 1};
    glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    glm::vec4 For(SelectionState state) const;
};

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Own flag and the canvas groups above.
    bool IsInteractable() const;

    Engine::Transition Transition() const { return _transition; }
    void SetTransition(Engine::Transition transition) { _transition = transition; }
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors) { _colors = colors; }
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }

    SelectionState CurrentState() const;
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Shows a state; instant skips the fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    // Cross-fades a graphic's tint, ignoring the time scale.
    void FadeTint(Graphic& graphic, glm::vec4 tint, float duration);
    void RefreshState(bool instant);

private:
    struct Fade {
        Ref<Graphic> graphic;
        glm::vec4 from{1};
        glm::vec4 to{1};
        float duration = 0;
        float elapsed = 0;
    };

    bool _interactable = true;
    Engine::Transition _transition = Engine::Transition::ColorTint;
    ColorBlock _colors;
    Ref<Graphic> _targetGraphic;
    bool _pressed = false;
    bool _hovered = false;
    std::optional<SelectionState> _shown;
    std::vector<Fade> _fades;
};

} // namespace Engine
