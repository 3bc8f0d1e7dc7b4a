#pragma once
// UIHintButton: the header's hint button and its badge. Setup shows at most one badge: none for a free hint; in
// timed levels the count, or a plus once none are left; otherwise the count under the paint level lists and the
// video mark (a hint for an ad) everywhere else. The idle pulse scales the button up and down until stopped.
// Clicks reach the header through AppButton().OnClickWithInterval().
#include "engine/canvas/Label.h"
#include "engine/scene/GameObject.h"
#include "ui/Layout.h"
#include "ui/level/BoosterButton.h"

namespace Game::UI {

class UIHintButton : public BoosterButton {
public:
    struct Badges {
        Engine::Ref<Engine::GameObject> num;
        Engine::Ref<Engine::GameObject> ad;
        Engine::Ref<Engine::GameObject> plus;
        Engine::Ref<Engine::Label> numText;
    };
    // Builds the button with its badges under the parent (UIHintButton.layout.cpp).
    static UIHintButton& Build(Engine::GameObject& parent, Layout::Place place);

    explicit UIHintButton(const Badges& badges);

    void Setup(int hintNum, bool isFree);
    void PlayAnimation();
    void StopAnimation();
    bool IsPlaying() const { return _isPlaying; }

private:
    Engine::Ref<Engine::GameObject> _num;
    Engine::Ref<Engine::GameObject> _ad;
    Engine::Ref<Engine::GameObject> _plus;
    Engine::Ref<Engine::Label> _numText;
    bool _isPlaying = false;
};

} // namespace Game::UI
