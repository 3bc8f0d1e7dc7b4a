#pragma once
// UIPaintButton: the header's paint-aid button. Setup writes the count and shows, for Count, the count badge while
// some are left and the video mark when none are; for Lock, the lock; for None, no badge (the count stays written).
#include "engine/canvas/Label.h"
#include "engine/scene/GameObject.h"
#include "ui/Layout.h"
#include "ui/level/BoosterButton.h"

namespace Game::UI {

class UIPaintButton : public BoosterButton {
public:
    enum class BadgeType { None = 0, Count = 1, Lock = 2 };
    struct Badges {
        Engine::Ref<Engine::GameObject> count; // the count's disc and number
        Engine::Ref<Engine::Label> numText;
        Engine::Ref<Engine::GameObject> plus;
        Engine::Ref<Engine::GameObject> counter;
        Engine::Ref<Engine::GameObject> lock;
        Engine::Ref<Engine::GameObject> ad;
    };
    static UIPaintButton& Build(Engine::GameObject& parent, Layout::Place place);

    explicit UIPaintButton(const Badges& badges);

    void Setup(int num, BadgeType badgeType);

private:
    Engine::Ref<Engine::GameObject> _count;
    Engine::Ref<Engine::Label> _numText;
    Engine::Ref<Engine::GameObject> _plus;
    Engine::Ref<Engine::GameObject> _counter;
    Engine::Ref<Engine::GameObject> _lock;
    Engine::Ref<Engine::GameObject> _ad;
};

} // namespace Game::UI
