#pragma once
// UICreativeCard: the cards that close a recording, over a dimmed board: the end card with the game's name (Space)
// and the fail card (F); Escape (Back) takes either away. A key held shows the card every frame it is held. The dimming
// follows BlurScale, which the card's fade drives, and is written to the backdrop only when it changes.
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Game::Dev {

class UICreativeCard : public Engine::Component {
public:
    enum class Kind { EndCard, Fail };
    static constexpr float FadeSeconds = 0.25f;
    static constexpr float BackdropAlpha = 0.55f;

    struct Parts {
        Kind kind = Kind::EndCard;
        Engine::Ref<Engine::GameObject> canvas;
        Engine::Ref<Engine::CanvasGroup> card;
        Engine::Ref<Engine::Image> backdrop;
        Engine::Ref<Engine::Label> appNameText; // the end card's alone
    };
    static Parts BuildEndCard(Engine::GameObject& screen);
    static Parts BuildFail(Engine::GameObject& screen);
    explicit UICreativeCard(Parts parts) : _parts(std::move(parts)) {}

    float BlurScale = 0;
    bool Shown() const { return _parts.canvas->ActiveSelf() && _shown; }

    void Show();
    void Hide();

    // Whether two blur strengths differ enough to be written again.
    static bool Differs(float a, float b);

protected:
    void Start() override;
    void OnDisable() override { BlurScale = 0; }
    void Update() override;

private:
    void ApplyBlur();

    Parts _parts;
    bool _shown = false;
    float _blurScale = 0;
};

} // namespace Game::Dev
