#include "ui/widgets/DelayActivate.h"

#include "engine/async/Delay.h"
#include "engine/async/Yield.h"
#include "engine/scene/GameObject.h"

namespace Game::UI {

void DelayActivate::Start() { Follow(this, DestroyToken()).Forget(); }

// Runs on while the object itself is hidden, which is why it is a task and not an Update.
Engine::Task<> DelayActivate::Follow(Engine::Ref<DelayActivate> self, Engine::CancellationToken token) {
    Engine::GameObject& object = self->GameObject();
    const Engine::Transform* parent = object.Transform().Parent();
    object.SetActive(false);
    bool active = false;
    for (;;) {
        const bool parentActive = parent && parent->GameObject().ActiveInHierarchy();
        if (active && !parentActive) {
            object.SetActive(false);
            active = false;
        }
        if (parentActive && !active) {
            active = true;
            co_await Engine::Delay(self->_delay, token);
            object.SetActive(true);
        }
        co_await Engine::Yield(Engine::FrameTiming::Update, token);
    }
}

} // namespace Game::UI
