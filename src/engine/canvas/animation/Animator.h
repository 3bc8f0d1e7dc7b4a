#pragma once
// Animator: plays the states of a controller on an object and its descendants, one state per layer.
// Triggers do not latch: a trigger that no transition takes in the next advance is dropped, so a "Hide" sent to
// a dialog that is already hidden cannot close it again after its next "Show". Triggers sent while the animator
// is inactive are ignored. Advance(0) takes pending triggers and applies the pose at once.
// Misuse: animating a property from code and from a clip at the same time (the clip wins every frame).
#include "engine/canvas/animation/AnimatorController.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

namespace Engine {

struct AnimatorStateInfo {
    int nameHash = 0;
    float normalizedTime = 0; // grows past 1 as a looping state repeats
    float length = 0;         // seconds of the state's clip
    bool loop = false;
};

class Animator final : public Component {
public:
    // The hash states and triggers are known by.
    static int StringToHash(std::string_view name);

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return _controller.get(); }
    // Ignore the time scale (dialogs that must open while the game is paused).
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);

    // Jumps to a state; an unknown state logs an error and changes nothing.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0) {
        Play(StringToHash(state), layer, normalizedTime);
    }
    void Play(int stateHash, int layer = 0, float normalizedTime = 0);
    AnimatorStateInfo CurrentState(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const {
        return CurrentState(layer).nameHash == StringToHash(state);
    }

    // Every clip of the controller, in layer and state order.
    std::vector<std::shared_ptr<const AnimationClip>> Clips() const;

    // Takes triggers, moves time on by this many seconds, and applies the pose.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Playing {
        const AnimatorState* state = nullptr;
        float time = 0; // seconds into the state
    };
    const AnimatorState* FindState(const AnimatorLayer& layer, int hash) const;
    void Enter(std::size_t layer, const AnimatorState* state, float normalizedTime);
    bool TakeTrigger(std::size_t layer, std::set<int>& used);
    void TakeExitTime(std::size_t layer);
    void Apply(const Playing& playing);
    Engine::GameObject* Target(const std::string& path);

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<Playing> _layers;
    std::set<int> _triggers;
    std::map<std::string, Ref<Engine::GameObject>, std::less<>> _targets;
    bool _unscaledTime = false;
};

} // namespace Engine
