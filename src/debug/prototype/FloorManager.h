#pragma once
// FloorManager: an art prototype of a house building itself up: after a start delay the floors (found by tag) grow
// from their start scale one after another, then the walls rise from below to height 0 one after another, then the
// props group settles and shows with its effects. The floor pass repeats once per floor over the whole length, and
// each pass starts the walls again, as the art team timed it. Curves map a share of the length (0 to 1) to a share
// of it; a wall or props time of 0 or less puts them in place at once.
// Misuse: tagging objects after Start (they are found once); leaving the curves empty (every time reads 0).
#include "engine/async/Task.h"
#include "engine/canvas/animation/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <string>
#include <vector>

namespace Game::Dev {

class FloorManager : public Engine::Component {
public:
    struct Settings {
        std::string floorObjectName = "Floor";
        std::string wallObjectName = "Wall";
        float totalAnimationTime = 10;
        float startDelay = 1;
        Engine::AnimationCurve floorAnimationCurve;
        Engine::AnimationCurve wallAnimationCurve;
        Engine::AnimationCurve propsAnimationCurve;
        float minAnimationTime = 0.5f;
        float wallInitialY = -2;
    };

    void Setup(Settings settings, Engine::GameObject* propsObject, Engine::GameObject* effectsObject);
    // Times the walls routine has started.
    int WallRuns() const { return _wallRuns; }

protected:
    void Start() override;

private:
    Engine::Task<> Floors(Engine::CancellationToken ct);
    Engine::Task<> ScaleFloor(Engine::Ref<Engine::GameObject> floor, float seconds, Engine::CancellationToken ct);
    Engine::Task<> Walls(Engine::CancellationToken ct);
    Engine::Task<> Props(Engine::CancellationToken ct);
    // A curve read at the game's time as a share of the length, times the length.
    float SpanNow(const Engine::AnimationCurve& curve) const;

    Settings _settings;
    Engine::Ref<Engine::GameObject> _propsObject;
    Engine::Ref<Engine::GameObject> _effectsObject;
    std::vector<Engine::Ref<Engine::GameObject>> _floorObjects;
    std::vector<Engine::Ref<Engine::GameObject>> _wallObjects;
    int _wallRuns = 0;
};

} // namespace Game::Dev
