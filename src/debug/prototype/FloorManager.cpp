/*
 * Runs the build-up as a set of coroutines that share the component's destroy token. Floors paces
 * the passes: it starts ScaleFloor for a floor without awaiting it, waits the same span itself,
 * and after the last floor starts Walls, again without awaiting. Walls lets one wall finish before
 * the next and then awaits Props. Runs of Walls from successive passes can therefore overlap on
 * the same objects, each going on from the height it finds.
 */
#include "debug/prototype/FloorManager.h"

#include "engine/async/Delay.h"
#include "engine/async/Yield.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Game::Dev {
namespace {

// Curve values have several components; the times here use the first alone.
float Sample(const Engine::AnimationCurve& curve, float at) { return curve.Sample(at).x; }

void SetHeight(Engine::GameObject& object, float y) {
    const glm::vec3 p = object.Transform().Position();
    object.Transform().SetPosition({p.x, y, p.z});
}

std::vector<Engine::Ref<Engine::GameObject>> Tagged(const Engine::Scene& scene, std::string_view tag) {
    std::vector<Engine::Ref<Engine::GameObject>> found;
    for (Engine::GameObject* object : scene.FindObjectsWithTag(tag))
        found.emplace_back(*object);
    return found;
}

// Moves the object's height to 0 over the span, then puts it there.
Engine::Task<> Lower(Engine::Ref<Engine::GameObject> object, float seconds, Engine::CancellationToken ct) {
    // A wall at -2 with a span of 1 second stands at -1.5 after 0.25 seconds: -2 + 0.25 * 2. A
    // span of 0 or less skips the loop, so nothing divides by it.
    const float y0 = object->Transform().Position().y;
    for (float elapsed = 0; elapsed < seconds && object;) {
        SetHeight(*object, y0 + std::min(elapsed / seconds, 1.0f) * (0 - y0));
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::NextFrame(ct);
    }
    // Tested again, as the object may have been destroyed while the task waited.
    if (object)
        SetHeight(*object, 0);
}

} // namespace

void FloorManager::Setup(Settings settings, Engine::GameObject* propsObject, Engine::GameObject* effectsObject) {
    _settings = std::move(settings);
    _propsObject = Engine::Ref<Engine::GameObject>(propsObject);
    _effectsObject = Engine::Ref<Engine::GameObject>(effectsObject);
}

void FloorManager::Start() {
    _floorObjects = Tagged(GameObject().Scene(), _settings.floorObjectName);
    _wallObjects = Tagged(GameObject().Scene(), _settings.wallObjectName);
    for (const Engine::Ref<Engine::GameObject>& floor : _floorObjects)
        floor->SetActive(false);
    if (_propsObject)
        _propsObject->SetActive(false);
    for (const Engine::Ref<Engine::GameObject>& wall : _wallObjects)
        SetHeight(*wall, _settings.wallInitialY);
    Floors(DestroyToken()).Forget();
}

// Reads the game clock, not the pass timer: with a length of 10, a curve value of 0.06 at game
// time 0 gives 0.6 seconds. The length is above 0 here, because Floors starts no walls otherwise.
float FloorManager::SpanNow(const Engine::AnimationCurve& curve) const {
    const float total = _settings.totalAnimationTime;
    return Sample(curve, static_cast<float>(Engine::Time::Now()) / total) * total;
}

Engine::Task<> FloorManager::Floors(Engine::CancellationToken ct) {
    const float total = _settings.totalAnimationTime;
    // Without floors a single pass, which only starts the walls.
    const float pass = _floorObjects.empty() ? total : total / static_cast<float>(_floorObjects.size());
    // Advances by the planned pass, not by the time waited. Six floors over 10 seconds make a pass
    // of 1.67; a curve value of 0.6 then gives each floor 1 second, so that pass waits 6 seconds.
    float timer = 0;
    co_await Engine::Delay(_settings.startDelay, ct);
    while (timer < total) {
        for (const Engine::Ref<Engine::GameObject>& floor : _floorObjects) {
            const float d =
                std::max(_settings.minAnimationTime, Sample(_settings.floorAnimationCurve, timer / total) * pass);
            if (!floor)
                continue;
            floor->SetActive(true);
            ScaleFloor(floor, d, ct).Forget();
            co_await Engine::Delay(d, ct);
        }
        Walls(ct).Forget();
        timer += pass;
    }
}

Engine::Task<> FloorManager::ScaleFloor(Engine::Ref<Engine::GameObject> floor, float seconds,
                                        Engine::CancellationToken ct) {
    const glm::vec3 start = floor->Transform().LocalScale();
    // Once a floor has reached 1 in x and z, later passes leave its size alone and only keep the
    // rhythm.
    const glm::vec3 target{1, start.y, 1};
    for (float elapsed = 0; elapsed < seconds && floor;) {
        elapsed += Engine::Time::DeltaTime();
        floor->Transform().SetLocalScale(glm::mix(start, target, std::min(elapsed / seconds, 1.0f)));
        co_await Engine::NextFrame(ct);
    }
    if (floor)
        floor->Transform().SetLocalScale({1, floor->Transform().LocalScale().y, 1});
}

Engine::Task<> FloorManager::Walls(Engine::CancellationToken ct) {
    ++_wallRuns;
    for (const Engine::Ref<Engine::GameObject>& wall : _wallObjects)
        if (wall)
            co_await Lower(wall, SpanNow(_settings.wallAnimationCurve), ct);
    co_await Props(ct);
}

Engine::Task<> FloorManager::Props(Engine::CancellationToken ct) {
    // The group is inactive during its first descent and appears once it stands at 0. Either
    // reference may be empty, hence the separate tests.
    if (_propsObject)
        co_await Lower(_propsObject, SpanNow(_settings.propsAnimationCurve), ct);
    if (_propsObject)
        _propsObject->SetActive(true);
    if (_effectsObject)
        _effectsObject->SetActive(true);
}

} // namespace Game::Dev
