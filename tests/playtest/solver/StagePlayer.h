#pragma once
// StagePlayer: clears a live stage as a player would, by pointer alone. Call Tick once before every frame: it
// looks at the stage, picks the next move (PuzzleMoves) and feeds the host the press, the drag in small steps and
// the release that make it, one event a frame, at screen points the game camera shows and a ray really hits. It
// reads the game and never writes it. A drop that does not fix its room, or a turn that only shakes, is tried
// again after the next room is placed; when no move is left the stage is stuck, and Problem() says why.
// Misuse: ticking more than once a frame (a press and its release would share a frame); moving the pointer
// yourself while it plays.
#include "board/Stage.h"
#include "engine/core/Ref.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Runtime.h"
#include "engine/render/Camera.h"
#include "playtest/solver/PuzzleMoves.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace Playtest {

enum class PlayStatus { Playing, Cleared, Stuck };

class StagePlayer {
public:
    // Frames of a drag from press to release, and frames to wait after a move for turns and pops to finish.
    static constexpr int DragSteps = 8;
    static constexpr int SettleFrames = 20;

    StagePlayer(Engine::HeadlessHost& host, Game::Stage& stage, Engine::Camera& camera);

    PlayStatus Tick();
    // Ticks and runs frames until the stage is cleared or stuck, or the frames run out (then it is still playing).
    PlayStatus PlayOut(Engine::Runtime& runtime, int maxFrames);
    PlayStatus Status() const { return _status; }
    // Between a press and the end of its move's settling; the pointer is then the player's own.
    bool Busy() const { return _phase != Phase::Plan; }
    const Game::Stage* Stage() const { return _stage.Get(); }
    // Moves made: drags and taps.
    int Moves() const { return _moves; }
    const std::string& Problem() const { return _problem; }

private:
    enum class Phase { Plan, Lift, Drag, Settle };

    void Plan(Game::Stage& stage);
    void Lift(Game::Stage& stage);
    void Settle(Game::Stage& stage);
    void Fail(std::string problem);
    std::optional<glm::vec2> HittablePoint(const Game::Block& block) const;
    bool PressLandsOn(glm::vec2 point, const Game::Block& block) const;
    glm::vec2 Screen(glm::vec3 world) const;
    glm::vec3 NearWorld(glm::vec2 screen) const;
    int FixedCount(const Game::Stage& stage) const;

    Engine::HeadlessHost& _host;
    Engine::Ref<Game::Stage> _stage;
    Engine::Ref<Engine::Camera> _camera;
    Phase _phase = Phase::Plan;
    PlayStatus _status = PlayStatus::Playing;
    std::string _problem;
    int _moves = 0;
    int _wait = 0;
    PuzzleMove _move;
    float _yawBefore = 0;
    glm::vec2 _pointer{0};
    std::deque<glm::vec2> _path;
    std::vector<const Game::Block*> _stalled;
    int _stalledAtFixedCount = -1;
};

} // namespace Playtest
