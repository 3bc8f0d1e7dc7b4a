#pragma once
// UITimeBoosterButton: the header's time booster button. Setup with Count writes and shows the count, with the
// count badge while some are left and a plus (buy more) when none are; Free shows no badge; Lock shows the lock.
// Misuse: a badge type outside the enumeration (a range error naming "badgeType").
#include "engine/canvas/Label.h"
#include "engine/scene/GameObject.h"
#include "ui/Layout.h"
#include "ui/level/BoosterButton.h"

namespace Game::UI {

class UITimeBoosterButton : public BoosterButton {
public:
    enum class BadgeType { Count = 0, Free = 1, Lock = 2 };
    struct Badges {
        Engine::Ref<Engine::GameObject> count; // the count's disc and number
        Engine::Ref<Engine::Label> numText;
        Engine::Ref<Engine::GameObject> plus;
        Engine::Ref<Engine::GameObject> counter;
        Engine::Ref<Engine::GameObject> lock;
    };
    static UITimeBoosterButton& Build(Engine::GameObject& parent, Layout::Place place);

    explicit UITimeBoosterButton(const Badges& badges);

    void Setup(int num, BadgeType badgeType);

private:
    void ShowBadges(bool label, bool plus, bool counter, bool lock);

    Engine::Ref<Engine::GameObject> _count;
    Engine::Ref<Engine::Label> _numText;
    Engine::Ref<Engine::GameObject> _plus;
    Engine::Ref<Engine::GameObject> _counter;
    Engine::Ref<Engine::GameObject> _lock;
};

} // namespace Game::UI
