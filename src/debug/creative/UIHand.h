#pragma once
// UIHand: a hand over the screen recordings that follows the mouse: the finger alone, with a tap ring while the
// right button is held, with a pressed disc while the left one is (a swipe; it wins when both are held). Tab pins it
// on or off; Shift shows it while held. Its picture is chosen every frame from the buttons held.
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Game::Dev {

class UIHand : public Engine::Component {
public:
    static constexpr const char* ScreenName = "UIHand";
    enum class Look { Off, Tap, Swipe };

    struct Parts {
        Engine::Ref<Engine::RectTransform> canvasRect;
        Engine::Ref<Engine::RectTransform> rect;
        Engine::Ref<Engine::GameObject> hand;
        Engine::Ref<Engine::GameObject> tapRing;
        Engine::Ref<Engine::GameObject> swipeDisc;
    };
    static Parts Build(Engine::GameObject& screen);
    explicit UIHand(Parts parts) : _parts(std::move(parts)) {}

    bool Shown() const { return _parts.hand->ActiveSelf(); }

    // The hand's place on the canvas for a mouse point in screen pixels from the lower left.
    static glm::vec2 TrackingPosition(glm::vec2 canvasSize, glm::vec2 mouse, float screenWidth);

protected:
    void Update() override;

private:
    void SetLook(Look look);

    Parts _parts;
    bool _isHold = false;
    Look _look = Look::Off;
};

} // namespace Game::Dev
