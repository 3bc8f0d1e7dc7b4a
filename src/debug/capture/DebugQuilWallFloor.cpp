/*
 * Photographs the floor objects in a coroutine that Start hands to ToolRun::RunToEnd. A first pass
 * hides them all, and a second gives each its turn in list order, with a frame's wait before and
 * after the shot.
 */
#include "debug/capture/DebugQuilWallFloor.h"

#include "debug/ToolRun.h"
#include "debug/capture/CaptureFolder.h"
#include "engine/async/Yield.h"

#include <fmt/format.h>

namespace Game::Dev {
namespace {

// A floor at the top of the scene has no parent and gives an empty name.
std::string ParentName(const Engine::GameObject& floor) {
    const Engine::Transform* parent = floor.Transform().Parent();
    return parent ? parent->GameObject().Name() : std::string();
}

} // namespace

void DebugQuilWallFloor::Start() { ToolRun::RunToEnd(MainLoop(DestroyToken())).Forget(); }

Engine::Task<> DebugQuilWallFloor::MainLoop(Engine::CancellationToken ct) {
    CaptureFolder::Create();
    for (const Engine::Ref<Engine::GameObject>& floor : _floors)
        if (floor)
            floor->SetActive(false);
    int done = 0;
    for (const Engine::Ref<Engine::GameObject>& floor : _floors) {
        // Counted before the null check, so a floor that is gone still uses up its number: with
        // the second of three gone, progress reads 1/3, then 3/3.
        ++done;
        if (!floor)
            continue;
        const std::string name = CaptureFolder::FloorFileName(ParentName(*floor), floor->Name());
        ToolRun::Progress(fmt::format("{} ({}/{})", name, done, _floors.size()));
        floor->SetActive(true);
        floor->Transform().SetPosition(ShowPosition);
        co_await Engine::NextFrame(ct);
        ToolRun::Shoot(CaptureFolder::File(name));
        co_await Engine::NextFrame(ct);
        // Checked again, since the floor can be destroyed during the waits.
        if (floor)
            floor->SetActive(false);
    }
}

} // namespace Game::Dev
