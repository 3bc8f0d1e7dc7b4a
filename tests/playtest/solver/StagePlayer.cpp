/*
 * Plays a stage as a small state machine advanced by Tick: Plan presses a block, Lift works out
 * the drag, Drag sends one pointer step per tick and then the release, and Settle judges the
 * result and plans again. A turn skips Lift and goes through Drag with an empty path, which makes
 * it a tap. Blocks that could not be pressed or whose move failed are kept in a stalled list,
 * which is emptied once the number of fixed blocks changes.
 */
#include "playtest/solver/StagePlayer.h"

#include "engine/canvas/events/EventSystem.h"
#include "engine/core/Input.h"
#include "engine/scene/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Physics.h"

#include <algorithm>

namespace Playtest {
namespace {

bool OnScreen(glm::vec2 point) {
    // Keeps one pixel clear of every border: on a 540 pixel wide screen, x may run from 1 to 539.
    const glm::vec2 size(Engine::Input::ScreenSize());
    return point.x >= 1 && point.y >= 1 && point.x <= size.x - 1 && point.y <= size.y - 1;
}

// A press there reaches the board: no interface lies over it but the overlays that let presses through.
bool ReachesBoard(glm::vec2 point) {
    return OnScreen(point) &&
           !Engine::EventSystem::IsPointerOverUI(point, Engine::Layers::MaskOf({"IgnorePointerOver"}));
}

float Yaw(const Game::Block& block) { return block.Transform().LocalEulerAngles().y; }

} // namespace

StagePlayer::StagePlayer(Engine::HeadlessHost& host, Game::Stage& stage, Engine::Camera& camera)
    : _host(host), _stage(stage), _camera(camera) {}

PlayStatus StagePlayer::Tick() {
    // Cleared and Stuck are final: later ticks send no more pointer events.
    if (_status != PlayStatus::Playing)
        return _status;
    Game::Stage* stage = _stage.Get();
    if (!stage || !_camera) {
        Fail("the stage or the camera is gone");
        return _status;
    }
    switch (_phase) {
    case Phase::Plan:
        Plan(*stage);
        break;
    case Phase::Lift:
        Lift(*stage);
        break;
    case Phase::Drag:
        // The release gets a tick of its own after the last move, at the point that move reached.
        if (_path.empty()) {
            _host.Release(_pointer);
            _phase = Phase::Settle;
            _wait = SettleFrames;
        } else {
            _pointer = _path.front();
            _path.pop_front();
            _host.Move(_pointer);
        }
        break;
    case Phase::Settle:
        Settle(*stage);
        break;
    }
    return _status;
}

PlayStatus StagePlayer::PlayOut(Engine::Runtime& runtime, int maxFrames) {
    // Tick goes before the frame, so the frame sees its event; the tick that ends play runs no
    // further frame.
    for (int frame = 0; frame < maxFrames && Tick() == PlayStatus::Playing; ++frame)
        runtime.RunFrames(1);
    return _status;
}

void StagePlayer::Plan(Game::Stage& stage) {
    if (stage.IsAllFixed()) {
        _status = PlayStatus::Cleared;
        return;
    }
    // Whatever was stalled may go now that another room is in place.
    if (FixedCount(stage) != _stalledAtFixedCount)
        _stalled.clear();
    const std::optional<PuzzleMove> move = PuzzleMoves::Next(stage, _stalled);
    if (!move) {
        Fail("no move is left, and the stage is not cleared");
        return;
    }
    const std::optional<glm::vec2> point = HittablePoint(*move->block);
    if (!point) {
        // No press was made and the phase is still Plan, so the next tick plans again with this
        // block passed over.
        _stalled.push_back(move->block);
        _stalledAtFixedCount = FixedCount(stage);
        return;
    }
    _move = *move;
    _pointer = *point;
    _yawBefore = Yaw(*move->block);
    _host.Press(_pointer);
    ++_moves;
    if (move->kind == PuzzleMove::Kind::Turn) {
        // A tap: the release comes on the next frame.
        _phase = Phase::Drag;
        // The empty path makes the next tick release at the pressed point.
        _path.clear();
    } else {
        _phase = Phase::Lift;
    }
}

void StagePlayer::Lift(Game::Stage& stage) {
    Game::Block& block = *_move.block;
    // The press went out on the previous tick, so the frame in between has had its chance to lift
    // the block.
    if (stage.CurrentMovingBlock() != &block) {
        Fail("a press on " + block.GameObject().Name() + " did not lift it");
        return;
    }
    // The room now follows the pointer one to one; move the pointer by what separates its first cell from its place.
    const glm::vec3 from = block.BlockCells()[0]->Position();
    const glm::vec3 to = PuzzleMoves::SolutionOfFirstCell(stage, block);
    const glm::vec3 start = NearWorld(_pointer);
    // Height is left out: only the x and z distances between the first cell and its place are
    // added.
    const glm::vec3 end = start + glm::vec3(to.x - from.x, 0, to.z - from.z);
    _path.clear();
    // Counting starts at 1 because the pointer is already at the start. With 8 steps the points
    // lie at 1/8, 2/8 and so on up to 8/8, which is the end itself.
    for (int k = 1; k <= DragSteps; ++k)
        _path.push_back(Screen(glm::mix(start, end, static_cast<float>(k) / DragSteps)));
    if (!ReachesBoard(_path.back())) {
        Fail("the place of " + block.GameObject().Name() + " cannot be reached by the pointer");
        return;
    }
    // The first step goes out on this tick. A whole drag takes ten ticks: the press, eight moves
    // and the release.
    _pointer = _path.front();
    _path.pop_front();
    _host.Move(_pointer);
    _phase = Phase::Drag;
}

void StagePlayer::Settle(Game::Stage& stage) {
    // A wait of 20 lets 19 ticks pass and goes on at the 20th, or later if a rotation is still
    // playing.
    if (--_wait > 0 || stage.PlayingRotation())
        return;
    Game::Block& block = *_move.block;
    // A turn counts as done when the yaw changed at all, even if it is not yet correct; Next then
    // picks the same block for another turn.
    const bool done = _move.kind == PuzzleMove::Kind::Place ? block.IsFixed() : Yaw(block) != _yawBefore;
    if (!done) {
        _stalled.push_back(&block);
        _stalledAtFixedCount = FixedCount(stage);
    }
    _phase = Phase::Plan;
    // Planning in the same tick lets the next press go out without an idle frame. The phase is set
    // first because Plan may move it on to Lift or Drag.
    Plan(stage);
}

void StagePlayer::Fail(std::string problem) {
    // A finger that gives up leaves the screen.
    if (_phase == Phase::Lift || _phase == Phase::Drag)
        _host.Release(_pointer);
    // Reset only after the test above, which needs the old phase to know whether the pointer is
    // down.
    _phase = Phase::Plan;
    _status = PlayStatus::Stuck;
    _problem = std::move(problem);
}

// A point of one of the block's cells that a press there really lands on: the cell's centre, or, for a half or
// rounded cell whose centre lies on its edge, a point inside one of its quarters.
std::optional<glm::vec2> StagePlayer::HittablePoint(const Game::Block& block) const {
    // Offsets in the cell's own space, tried in this order, so the centre wins whenever a press
    // lands there.
    static constexpr glm::vec3 Samples[] = {
        {0, 0, 0}, {0.25f, 0, 0.25f}, {-0.25f, 0, -0.25f}, {0.25f, 0, -0.25f}, {-0.25f, 0, 0.25f}};
    for (const Game::BlockCell* cell : block.BlockCells())
        for (const glm::vec3& sample : Samples)
            if (const glm::vec2 point = Screen(cell->Transform().TransformPoint(sample)); PressLandsOn(point, block))
                return point;
    return std::nullopt;
}

bool StagePlayer::PressLandsOn(glm::vec2 point, const Game::Block& block) const {
    if (!ReachesBoard(point))
        return false;
    const std::optional<Engine::RaycastHit> hit = Engine::Physics::Raycast(
        _camera->ScreenPointToRay(point), Engine::Physics::Infinity, Engine::Layers::MaskOf({"Block"}));
    if (!hit || !hit->collider)
        return false;
    // The collider may sit on a child of the block, so its parents are climbed until the block's
    // object turns up. A hit on another block ends at the root and is refused.
    for (const Engine::Transform* t = &hit->collider->GameObject().Transform(); t; t = t->Parent())
        if (&t->GameObject() == &block.GameObject())
            return true;
    return false;
}

glm::vec2 StagePlayer::Screen(glm::vec3 world) const { return glm::vec2(_camera->WorldToScreenPoint(world)); }

glm::vec3 StagePlayer::NearWorld(glm::vec2 screen) const {
    return _camera->ScreenToWorldPoint({screen.x, screen.y, _camera->NearClip()});
}

// Serves as the mark of progress for the stalled list. The stored count starts at -1, which no
// real count equals.
int StagePlayer::FixedCount(const Game::Stage& stage) const {
    const auto& blocks = stage.BlockCollection().Blocks();
    return static_cast<int>(
        std::count_if(blocks.begin(), blocks.end(), [](const Game::Block* b) { return b->IsFixed(); }));
}

} // namespace Playtest
