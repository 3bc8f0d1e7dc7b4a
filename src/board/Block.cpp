/*
 * Moves a room piece between its tray slot and the grid and keeps its cells' grid coordinates in
 * step with its pose. Setup records the solution position and the extents that later steps use, so
 * it comes first; SetGrid and SetToBlockArea must also come before the block is fixed or sent
 * back. Releases, animated turns, shakes and the turning hint end in SwitchFix, which sets the
 * pose, then the cells' coordinates, then tells OnSwitchFix. Lock and box open by comparing a
 * count of fixed blocks with a required number, while the bomb runs on frame time.
 */
#include "board/Block.h"

#include "board/BlockUtils.h"
#include "board/BoardFeedback.h"
#include "board/ParameterManager.h"
#include "board/PrefabMap.h"
#include "data/Global.h"
#include "engine/async/TweenWait.h"
#include "engine/async/Tweens.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Game {
namespace {

// Step in z for a pick-up that is not aligned to the finger, such as one from the grid.
constexpr float MoveOffFixedZ = 0.3f;
// Scale at which a room starts to grow out of its box; PopFromBox also shrinks its offset by it.
constexpr float BoxStartScale = 0.01f;

bool Contains(const std::string& text, std::string_view word) { return text.find(word) != std::string::npos; }

} // namespace

// Call this while the block stands at its solution, since the current local position is stored as
// the target that the hints return to.
void Block::Setup(std::vector<BlockCell*> blockCells, bool isFake) {
    if (blockCells.empty())
        throw std::invalid_argument("a block needs at least one cell");
    _isFake = isFake;
    _blockCells = std::move(blockCells);
    _iBlockCells.assign(_blockCells.begin(), _blockCells.end());
    _hasRotationAxis = false;
    _gridAreaPosition = Transform().LocalPosition();

    // The door minimum starts at the largest float, so without a door facing down it stays far
    // from minZ and the bottom line is left alone. With cells at x 0, 1 and 2 the centre is 1; a
    // lowest row at z 0 with such a door gives a bottom line of -0.5.
    float minX = std::numeric_limits<float>::max();
    float maxX = -minX;
    float minZ = minX;
    float minDoorZ = minX;
    for (const BlockCell* cell : _blockCells) {
        const glm::vec3 p = cell->LocalPosition();
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        if (cell->HasDoorOutside(Direction::Down))
            minDoorZ = std::min(minDoorZ, p.z);
    }
    _localCenterX = minX + (maxX - minX) * 0.5f;
    // A door sticking out below the lowest row lowers the block's bottom line by half a cell.
    _localMinZ = std::abs(minDoorZ - minZ) < 1e-6f ? minZ - 0.5f : minZ;
    // Local coordinates count from the block's own lowest x and z, so cells at x -1 and 0 become
    // columns 0 and 1. They are set once here and do not follow later turns.
    for (BlockCell* cell : _blockCells) {
        const glm::vec3 p = cell->LocalPosition();
        cell->SetLocalCoordinate(Coordinate::Get(Engine::RoundToInt(p.x - minX), Engine::RoundToInt(p.z - minZ)));
    }
}

// Records the tray slot as well as moving there: SwitchFix falls back to it, OnMoveBegin compares
// against it to recognise a lift from the tray, and PopFromBox lands on it.
void Block::SetToBlockArea(glm::vec3 position, glm::vec3 scale) {
    _blockAreaPosition = position;
    Transform().SetPosition(position);
    _blockAreaScale = scale;
    Transform().SetLocalScale(scale);
}

glm::vec3 Block::BottomCentre(float scale) const {
    return Transform().LocalPosition() + glm::vec3(_localCenterX * scale, 0, _localMinZ * scale);
}

// Clearing the coordinates first makes the lifted block give up its squares. _isFixed keeps its
// old value until the release, so code that asks whether the block rests on the grid must look at
// _bMoving too.
void Block::OnMoveBegin(glm::vec3 mousePosition, float zOffset, bool bOffset) {
    _bMoving = true;
    for (BlockCell* cell : _blockCells)
        cell->SetCoordinate(std::nullopt);
    // Taken before the scaling, which may shift the position; the slot test below needs the place
    // where the block lay.
    const glm::vec3 p0 = Transform().Position();
    BlockUtils::ScaleAround(Transform(), BottomCentre(Transform().LocalScale().x), 1.0f);
    glm::vec3 position = Transform().Position();
    const glm::vec3 fromSlot = p0 - _blockAreaPosition;
    // The limit is on the squared distance, so anything within 0.1 of the slot counts as lying in
    // the tray.
    const bool fromTray = glm::dot(fromSlot, fromSlot) <= 0.01f;
    // From the tray the room's bottom line goes just ahead of the finger, so the finger does not hide it.
    position.z += fromTray && bOffset ? mousePosition.z - (position.z + _localMinZ) + zOffset : MoveOffFixedZ;
    Transform().SetPosition(position);
    BoardFeedback::Haptic();
    BoardFeedback::Sound("move");
}

// The moving flag drops before SwitchFix runs, so a listener on OnSwitchFix already sees the block
// at rest.
void Block::OnMoveEnd(bool bFix) {
    _bMoving = false;
    SwitchFix(bFix, true);
}

// The one place where a block becomes fixed or goes back to its tray slot. Fixing needs the grid
// from SetGrid and throws without it; falling back does not.
void Block::SwitchFix(bool bFix, bool playEffect) {
    _isFixed = bFix;
    if (bFix && !_grid)
        throw std::logic_error("a block is fixed before the stage gave it its grid");
    Transform().SetPosition(bFix ? _grid->SnapToGrid(Transform().Position()) : _blockAreaPosition);
    Transform().SetLocalScale(bFix ? glm::vec3(1) : _blockAreaScale);
    // Runs after position and scale are set, because each coordinate is converted from the cell's
    // world position. Read earlier, it would give the square under the unsnapped or shrunken cell.
    for (BlockCell* cell : _blockCells) {
        cell->ResetError();
        if (bFix) {
            cell->SetCoordinate(_grid->ConvertToCoordinate(cell->Position()));
            if (playEffect) {
                BoardFeedback::Haptic();
                BoardFeedback::Sound("fit");
            }
        } else {
            cell->SetCoordinate(std::nullopt);
        }
    }
    // Called last, so that the listener finds the final pose and the new coordinates of the whole
    // block.
    if (OnSwitchFix)
        OnSwitchFix(bFix);
}

// Gives up the occupied squares before a turn. The SwitchFix at the end of PlayRotate claims the
// new ones; Rotate on its own does not.
void Block::PrepareRotate() {
    for (BlockCell* cell : _blockCells)
        cell->SetCoordinate(std::nullopt);
}

// Looked up on first use and then kept. A block without a marker returns null and is searched
// again on the next call, so a marker added later is still found.
Game::BlockRotationAxis* Block::BlockRotationAxis() const {
    if (!_blockRotationAxis)
        _blockRotationAxis = GameObject().GetComponentInChildren<Game::BlockRotationAxis>();
    return _blockRotationAxis.Get();
}

// Turns at once, without a tween, and neither snaps to the grid nor assigns coordinates. The
// marker is set back to no rotation because it would otherwise turn along with the block.
void Block::Rotate(int count) {
    Game::BlockRotationAxis* axis = BlockRotationAxis();
    if (!axis)
        throw std::logic_error("only a block with a rotation axis turns");
    const auto [p, r] = BlockUtils::GetPositionAndRotationAroundAxis(Position(), Rotation(), axis->Position(), count);
    SetPosition(p);
    SetRotation(r);
    axis->SetRotation(glm::quat(1, 0, 0, 0));
    FixBlockNameYRotation();
}

// A count of 0 means that no turn is possible or wanted: the block shakes in place instead. Both
// ways finish through FinishTurn, so onEnd follows the fixing in either case.
void Block::PlayRotate(int rotateCount, std::function<void()> onEnd) {
    if (rotateCount == 0)
        StartShake(std::move(onEnd));
    else
        StartTurn(rotateCount, std::move(onEnd));
}

void Block::StartTurn(int count, std::function<void()> onEnd) {
    _rotateTween = TurnTween(count, [this, onEnd = std::move(onEnd)] { FinishTurn(onEnd); });
}

// The animated quarter turns about the marker; at its end the pose is set exactly, so turns read back as whole
// quarters.
Engine::Tween Block::TurnTween(int count, std::function<void()> then) {
    // Only builds the tween; the callers store it in _rotateTween, which PlayingTurn reads and the
    // next turn kills.
    Game::BlockRotationAxis* axis = BlockRotationAxis();
    if (!axis)
        throw std::logic_error("only a block with a rotation axis turns");
    // The running turn must stop before the pose is read, or two tweens would write the same
    // transform.
    _rotateTween.Kill();
    const glm::vec3 pivot = axis->Position();
    const auto [p, r] = BlockUtils::GetPositionAndRotationAroundAxis(Position(), Rotation(), pivot, count);
    const glm::vec3 relative = Position() - pivot;
    const glm::quat start = Rotation();
    Engine::Transform& transform = Transform();
    // Each frame is worked out from the start pose, not from the frame before, so rounding errors
    // do not add up. One quarter turn sweeps 90 degrees in 0.4 s, two sweep 180 degrees in 0.5 s.
    return Engine::Tweens::Value(0.0f, 90.0f * static_cast<float>(count), 0.3f + 0.1f * static_cast<float>(count),
                                 [&transform, pivot, relative, start](float angle) {
                                     const glm::quat q = BlockUtils::Yaw(angle);
                                     transform.SetPosition(pivot + q * relative);
                                     transform.SetRotation(q * start);
                                 })
        .SetEase(Engine::Ease::OutCubic)
        .SetLink(*this)
        .OnComplete([this, p, r, then = std::move(then)] {
            SetPosition(p);
            SetRotation(r);
            if (Game::BlockRotationAxis* marker = BlockRotationAxis())
                marker->SetRotation(glm::quat(1, 0, 0, 0));
            // Comes after the final pose, since the label's direction depends on where the cells
            // ended up.
            FixBlockNameYRotation();
            if (then)
                then();
        });
}

// Passes no follow-up to the tween, so the block is turned but not fixed; that is left to the
// caller. The linked source lives in the coroutine for the whole wait, so either ct or the block's
// destruction ends it.
Engine::Task<> Block::RotateAsync(int count, Engine::CancellationToken ct) {
    auto lifetime = Engine::CancellationSource::CreateLinked({ct, DestroyToken()});
    _rotateTween = TurnTween(count, {});
    co_await Engine::WaitForTween(_rotateTween, lifetime.Token());
}

// A cancelled wait throws out of the co_await, so SwitchFix is reached only after a completed
// turn.
Engine::Task<> Block::RotateToCorrectAsync(Engine::CancellationToken ct) {
    co_await RotateAsync(GetClockwiseRotationCountToCorrect(), ct);
    SwitchFix(true, true);
}

// The stored solution is local to the parent and is first brought into world space. The cells'
// local offsets are added as they are, leaving out the block's present turn and scale. The grid
// must have been set.
void Block::PrepareHintWithRotationBlock() {
    const Engine::Transform* parent = Transform().Parent();
    const glm::vec3 solution = parent ? parent->TransformPoint(_gridAreaPosition) : _gridAreaPosition;
    for (BlockCell* cell : _blockCells)
        cell->SetCoordinate(_grid->ConvertToCoordinate(solution + cell->LocalPosition()));
}

// Grows to full size about the bottom centre, so that point stays put, then glides at height 1.
// The start is read after the scaling and the lift, or the first frame would jump. Neither
// coordinates nor _isFixed change here.
Engine::Task<> Block::MoveToCorrectGridAsync(Engine::CancellationToken ct) {
    auto lifetime = Engine::CancellationSource::CreateLinked({ct, DestroyToken()});
    BlockUtils::ScaleAround(Transform(), BottomCentre(Transform().LocalScale().x), 1.0f);
    const glm::vec3 p = Position();
    SetPosition({p.x, 1, p.z});
    _hintMoveTween.Kill();
    Engine::Transform& transform = Transform();
    const glm::vec3 from = transform.LocalPosition();
    const glm::vec3 to{_gridAreaPosition.x, 1, _gridAreaPosition.z};
    _hintMoveTween =
        Engine::Tweens::Value(0.0f, 1.0f, 0.7f,
                              [&transform, from, to](float t) { transform.SetLocalPosition(glm::mix(from, to, t)); })
            .SetEase(Engine::Ease::OutCubic)
            .SetLink(*this);
    co_await Engine::WaitForTween(_hintMoveTween, lifetime.Token());
}

void Block::StartShake(std::function<void()> onEnd) {
    Game::BlockRotationAxis* axis = BlockRotationAxis();
    if (!axis)
        throw std::logic_error("only a block with a rotation axis turns");
    _rotateTween.Kill();
    const glm::vec3 pivot = axis->Position();
    const glm::vec3 relative = Position() - pivot;
    const glm::quat start = Rotation();
    Engine::Transform& transform = Transform();
    constexpr float duration = 0.3f;
    _rotateTween = Engine::Tweens::Value(0.0f, 1.0f, duration,
                                         [&transform, pivot, relative, start](float t) {
                                             // The swing fades while it alternates through three
                                             // half waves: about 8.3 degrees at t = 1/6, -5 at 1/2
                                             // and 1.7 at 5/6. It is zero at both ends, so the
                                             // shake starts and stops without a jump.
                                             const float angle = (1 - t) * std::sin(3.0f * glm::pi<float>() * t) * 10;
                                             const glm::quat q = BlockUtils::Yaw(angle);
                                             transform.SetPosition(pivot + q * relative);
                                             transform.SetRotation(q * start);
                                         })
                       .SetEase(Engine::Ease::Linear)
                       .SetLink(*this)
                       .OnComplete([this, pivot, relative, start, onEnd = std::move(onEnd)] {
                           // Restores the exact starting pose before FinishTurn snaps the block
                           // and gives the cells their coordinates back.
                           SetPosition(pivot + relative);
                           SetRotation(start);
                           FinishTurn(onEnd);
                       });
}

// Fixes first and reports afterwards, so onEnd can already rely on the cells' new squares.
void Block::FinishTurn(const std::function<void()>& onEnd) {
    SwitchFix(true, true);
    if (onEnd)
        onEnd();
}

// The authored orientation is a local yaw of 0, within a hundredth of a degree.
bool Block::IsRotationCorrect() const { return Engine::NormalizeDegrees(Transform().LocalEulerAngles().y) < 0.01f; }

// At a yaw of 90, r is 1 and 270 / 90 leaves three turns; at 270 one turn is left. The result is
// never below 1, even at yaw 0, so ask IsRotationCorrect first where an upright block should stay
// as it is.
int Block::GetClockwiseRotationCountToCorrect() const {
    const float a = Engine::NormalizeDegrees(Transform().LocalEulerAngles().y) / 90.0f;
    const int r = Engine::RoundToInt(a);
    const int n = (360 - (r * 90) % 360) / 90 % 4;
    return std::max(n, 1);
}

// Needs the block's final pose. The nearest-angle step lasts only for rooms one square wide; for
// wider ones the step below replaces it with yaw 0.
void Block::FixBlockNameYRotation() {
    if (!_blockNameObject)
        return;
    AdjustRotationToNearestAngle(_blockNameObject->Transform());
    for (BlockSecretName* cover : GameObject().GetComponentsInChildren<BlockSecretName>())
        if (cover->GameObject().ActiveSelf()) {
            AdjustRotationToNearestAngle(cover->Transform());
            break;
        }
    // Only a room one square wide reads its name upright; turned, a wider room reads it across again.
    if (!IsOneSquareWide()) {
        ReadAcross(_blockNameObject->Transform());
        for (BlockSecretName* cover : GameObject().GetComponentsInChildren<BlockSecretName>())
            ReadAcross(cover->Transform());
    }
}

// Compares world x, so the answer changes with the turn: a room of one by three squares is narrow
// upright and wide after a quarter turn. Half a square is scaled as well, so at scale 0.5 the
// limit is 0.25 and neighbours 0.5 apart still count as separate columns.
bool Block::IsOneSquareWide() const {
    const float x = _blockCells.front()->Position().x;
    const float halfSquare = 0.5f * Transform().LossyScale().x;
    return std::all_of(_blockCells.begin(), _blockCells.end(),
                       [&](const BlockCell* cell) { return std::abs(cell->Position().x - x) < halfSquare; });
}

void Block::ReadAcross(Engine::Transform& target) {
    const glm::vec3 e = target.EulerAngles();
    target.SetEulerAngles({e.x, 0, e.z});
}

void Block::AdjustRotationToNearestAngle(Engine::Transform& target) {
    const glm::vec3 e = target.EulerAngles();
    constexpr std::array<float, 4> candidates = {0, 90, 180, 270};
    float best = 0;
    float bestDifference = 1000;
    for (float candidate : candidates) {
        // Signed shortest way from the candidate to the yaw, between -180 and 180. Yaw 350 against
        // 0 gives 890, then 170, then -10, so it counts as 10 degrees away and not 350. On a tie
        // the earlier candidate stays.
        float d = std::fmod(e.y - candidate + 540.0f, 360.0f) - 180.0f;
        if (std::abs(d) < bestDifference) {
            bestDifference = std::abs(d);
            best = candidate;
        }
    }
    // Never upside down: a label would read 180 as 0 and 90 as 270.
    if (best == 180)
        best = 0;
    else if (best == 90)
        best = 270;
    target.SetEulerAngles({e.x, best, e.z});
}

// The first match wins and case matters, so the order of the tests decides for mixed names: one
// with both "Living" and "Dining" gets the living colour. Names that match nothing get the
// default.
glm::vec4 Block::GetBlockColor(const std::string& blockName) {
    const Parameters::BlockColor& colors = ParameterManager::BlockColors();
    if (blockName.empty())
        return colors.DefaultColor;
    if (Contains(blockName, "Living"))
        return colors.LivingColor;
    if (Contains(blockName, "Dining"))
        return colors.DiningColor;
    if (Contains(blockName, "Kitchen"))
        return colors.KitchenColor;
    if (Contains(blockName, "Bedroom"))
        return colors.BedroomColor;
    for (std::string_view word : {"Bath", "Toilet", "Laundry", "Wash Area"})
        if (Contains(blockName, word))
            return colors.BathColor;
    if (Contains(blockName, "Pool"))
        return colors.PoolColor;
    for (std::string_view word : {"Garden", "Terrace", "Porch"})
        if (Contains(blockName, word))
            return colors.GardenColor;
    return colors.DefaultColor;
}

void Block::SetBlockColor() {
    // Goes by the original name; a block without a name object gets the default colour.
    const glm::vec4 color = GetBlockColor(_blockNameObject ? _blockNameObject->OriginalName() : std::string());
    for (BlockCell* cell : _blockCells) {
        cell->SetBlockColorOverride(color);
        cell->SetDefault();
    }
}

void Block::ResetHighlight() {
    _isHighlighted = false;
    for (BlockCell* cell : _blockCells)
        cell->ResetHighlight();
}

// Changes the edge colour only and leaves the room colour of SetBlockColor in place. ClearPaint
// undoes it.
void Block::SetPaint(glm::vec4 color) {
    for (BlockCell* cell : _blockCells) {
        cell->SetEdgeColorOverride(color);
        cell->ChangeDefaultColor();
    }
}

void Block::ClearPaint() {
    for (BlockCell* cell : _blockCells) {
        cell->ClearEdgeColorOverride();
        cell->ChangeDefaultColor();
    }
}

// Takes the block's own coordinates from Setup, not grid squares. The result is empty if no cell
// matches.
std::vector<IBlockCell*> Block::GetBlockCellByLocalCoordinate(Coordinate localCoord) const {
    std::vector<IBlockCell*> found;
    for (BlockCell* cell : _blockCells)
        if (cell->LocalCoordinate() == localCoord)
            found.push_back(cell);
    return found;
}

std::optional<Coordinate> Block::BlockBoxCoord() const {
    if (!_blockBox)
        return std::nullopt;
    return _blockBox->LocalCoordinate();
}

// The completion callbacks of both tweens use this block, so they must not run once it is gone.
void Block::OnDestroy() {
    _rotateTween.Kill();
    _popFromBoxTween.Kill();
}

// Lock

void Block::SetLock(int requiredUnlockCount, BlockLock& blockLock) {
    for (BlockCell* cell : _blockCells) {
        cell->SetBlockColorOverrideLock();
        cell->SetDefault();
    }
    _blockLock = blockLock;
    _isLock = true;
    _requiredUnlockCount = requiredUnlockCount;
}

// Expects the total of fixed blocks, not the change since the last call: with 3 required and 1
// fixed the lock shows 2. Once open it stays open, even if the total falls again.
void Block::UpdateLock(int fixedCount) {
    if (!_isLock || !_blockLock)
        return;
    const int remaining = _requiredUnlockCount - fixedCount;
    _blockLock->SetCount(std::max(remaining, 0));
    if (remaining > 0)
        return;
    _isLock = false;
    for (BlockCell* cell : _blockCells) {
        cell->ClearBlockColorOverrideLock();
        cell->SetDefault();
    }
    // The effect takes its place from the lock, so it is created before the lock is destroyed.
    PrefabMap::CreateIfRegistered(PrefabMap::Current().UnlockEffectGamePrefab, &Transform(),
                                  _blockLock->Transform().Position());
    _blockLock->GameObject().Destroy();
}

// Box

glm::vec3 Block::CalculateBlockBoxPosition() const {
    auto has = [this](int i, int j) {
        return std::any_of(_blockCells.begin(), _blockCells.end(),
                           [&](const BlockCell* c) { return c->LocalCoordinate() == Coordinate(i, j); });
    };
    const glm::vec3 p = Position();
    auto at = [p](int i, int j) {
        return p + glm::vec3(static_cast<float>(i) + 0.5f, 0, static_cast<float>(j) + 0.5f);
    };
    for (const BlockCell* c : _blockCells) {
        const Coordinate k = c->LocalCoordinate();
        if (has(k.I() + 1, k.J()) && has(k.I(), k.J() + 1) && has(k.I() + 1, k.J() + 1))
            return at(k.I(), k.J());
    }
    for (const BlockCell* c : _blockCells) {
        const Coordinate k = c->LocalCoordinate();
        if (has(k.I() + 1, k.J()) || has(k.I(), k.J() + 1))
            return at(k.I(), k.J());
    }
    int minI = std::numeric_limits<int>::max();
    int minJ = minI;
    for (const BlockCell* c : _blockCells) {
        minI = std::min(minI, c->LocalCoordinate().I());
        minJ = std::min(minJ, c->LocalCoordinate().J());
    }
    return at(minI, minJ);
}

// Hides the cells and the name until UpdateBox opens the box. The box must already be at its place
// under the block, as its coordinate is read from its local position.
void Block::SetBox(int requiredUnlockCount, BlockBox& box) {
    for (BlockCell* cell : _blockCells)
        cell->GameObject().SetActive(false);
    if (_blockNameObject)
        _blockNameObject->Hide();
    const glm::vec3 local = box.Transform().LocalPosition();
    box.SetLocalCoordinate(Coordinate::Get(Engine::RoundToInt(local.x), Engine::RoundToInt(local.z)));
    _blockBox = box;
    _isBox = true;
    _requiredUnlockCount = requiredUnlockCount;
}

void Block::UpdateBox(int fixedCount) {
    // A destroyed box reads as gone at once, so a second call in the same frame does nothing.
    if (!_isBox || !_blockBox)
        return;
    const int remaining = _requiredUnlockCount - fixedCount;
    _blockBox->SetCount(std::max(remaining, 0));
    if (remaining > 0)
        return;
    for (BlockCell* cell : _blockCells)
        cell->GameObject().SetActive(true);
    if (_blockNameObject)
        _blockNameObject->Show();
    // Kept before the box is destroyed, because the room starts growing from this point.
    const glm::vec3 boxPosition = _blockBox->Transform().Position();
    // The puff rises from the room the box reveals, and travels with it into the tray.
    glm::vec3 roomCentre(0);
    for (const BlockCell* cell : _blockCells)
        roomCentre += cell->Position() / static_cast<float>(_blockCells.size());
    PrefabMap::CreateIfRegistered(PrefabMap::Current().UnlockEffectGamePrefab, &Transform(), roomCentre);
    _blockBox->GameObject().Destroy();
    PopFromBox(boxPosition);
}

void Block::PopFromBox(glm::vec3 boxPosition) {
    // One tween drives the whole pose from its progress, so position and scale cannot fight, and the last step
    // lands exactly on the tray slot and scale.
    const glm::vec3 slot = _blockAreaPosition;
    const float slotScale = _blockAreaScale.x;
    // Shifts the start by the shrunken offset, so that the room's bottom centre, not its origin,
    // lies on the box.
    const glm::vec3 start = boxPosition - glm::vec3(_localCenterX, 0, _localMinZ) * BoxStartScale;
    Transform().SetPosition(start);
    Transform().SetLocalScale(glm::vec3(BoxStartScale));
    Engine::Transform& transform = Transform();
    _popFromBoxTween =
        Engine::Tweens::Value(0.0f, 1.0f, 0.1f,
                              [&transform, start, slot, slotScale](float t) {
                                  transform.SetPosition(glm::mix(start, slot, t));
                                  transform.SetLocalScale(glm::vec3(glm::mix(BoxStartScale, slotScale, t)));
                              })
            .SetEase(Engine::Ease::OutCubic)
            .SetLink(*this)
            .OnComplete([this, slot] {
                // _isBox is cleared only on landing, so the block still counts as boxed while it
                // grows, although the box object is already destroyed.
                Transform().SetPosition(slot);
                Transform().SetLocalScale(_blockAreaScale);
                _isBox = false;
            });
}

// Bomb

void Block::SetBomb(int timeLimit, BlockBomb& blockBomb) {
    _blockBomb = blockBomb;
    _bombExploded = false;
    _bBomb = true;
    _bombTimeLimit = static_cast<float>(timeLimit);
}

// Meant to run once per frame, as it adds the frame's time on each call. The timer pauses only
// while the block rests on the grid; in the tray or in the hand it runs on.
void Block::UpdateBomb() {
    if (!_bBomb || !_blockBomb || _bombExploded)
        return;
    const bool counting = !(_isFixed && !_bMoving);
    HandleBombFixStateChange(counting);
    if (!counting)
        return;
    _bombElapseTime += Engine::Time::DeltaTime();
    UpdateBombTimer();
}

// Acts only when counting starts or stops, so the icon and animation are not set again every
// frame.
void Block::HandleBombFixStateChange(bool countingTimer) {
    if (countingTimer == _preBombCountingTimer)
        return;
    _blockBomb->SetIconTransparent(!countingTimer);
    if (_isFixed)
        _blockBomb->StopAnimation();
    _preBombCountingTimer = countingTimer;
}

void Block::UpdateBombTimer() {
    // Rounded down: a limit of 30 with 12.4 s gone shows 17. The display reaches 0, and the bomb
    // goes off, as soon as less than a full second is left.
    const int shown = static_cast<int>(std::floor(std::max(_bombTimeLimit - _bombElapseTime, 0.0f)));
    _blockBomb->SetTime(shown, true);
    if (shown <= 0) {
        _blockBomb->PlayExplosion();
        _bombExploded = true;
    }
}

// Raises the limit and keeps the elapsed time, so unused time is not lost. Clearing the exploded
// flag lets UpdateBomb count again, and the last call refreshes the display without waiting for
// the next frame.
void Block::ExtendBombTime() {
    if (!_bBomb || !_blockBomb)
        return;
    _bombExploded = false;
    _bombTimeLimit += static_cast<float>(Global::ExtendBombTime);
    _blockBomb->RespawnBomb();
    UpdateBombTimer();
}

// Secret name

void Block::ClearSecretName() {
    for (BlockSecretName* cover : GameObject().GetComponentsInChildren<BlockSecretName>(true))
        if (cover->GameObject().ActiveSelf()) {
            cover->GameObject().Destroy();
            return;
        }
}

} // namespace Game
