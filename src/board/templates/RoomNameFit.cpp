#include "board/templates/RoomNameFit.h"

#include "board/Block.h"
#include "board/templates/TrayLegibility.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace Game {
namespace {

constexpr float CanvasUnitsPerUnit = 100; // the name's world-space canvas
constexpr float WallHalf = 0.07f;         // half a wall's thickness, in cells
constexpr float Margin = 0.06f;           // from a wall to the letters, in cells
constexpr float Step = 0.05f;             // of the floor search, in cells
constexpr float Reach = 3.5f;             // the farthest the search looks, in cells
constexpr float BadgeRadius = 0.4f;       // a counter badge or the turning pin at full size, in cells
constexpr float SocketRadius = 0.62f;     // an inside door's socket, in cells
constexpr float MaxHeight = 0.9f;         // two lines at most, in cells

glm::vec2 Flat(glm::vec3 v) { return {v.x, v.z}; }

// The corner a half or rounded floor leans to, as a vector of the world's x and z.
glm::vec2 CornerOf(int cornerIndex) {
    constexpr glm::vec2 corners[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}; // UR, RD, DL, LU
    return corners[cornerIndex];
}

// A side of a cell turned into the world: Up is +z, and each step turns a quarter clockwise seen from above.
glm::vec2 Turned(glm::vec2 p, Direction side) {
    for (int k = 0; k < static_cast<int>(side); ++k)
        p = {p.y, -p.x};
    return p;
}

// The floor of one room as the world sees it, in units of one cell from the room's first cell.
class OpenFloor {
public:
    OpenFloor(const Block& block, float cell, glm::vec2 origin) : _cell(cell), _origin(origin) {
        for (const BlockCell* c : block.BlockCells()) {
            const glm::vec2 centre = Local(Flat(c->Position()));
            _cells.push_back({centre, c->GetDiagonal(), c->GetRound()});
            for (Direction side : DirectionUtils::Directions) {
                if (c->HasDoorInside(side))
                    _holes.push_back(Socket(centre, side));
                // Walls inside the room's outline (a cut corner's own sides) stop a name too.
                if (HasSideWall(*c, side))
                    _walls.push_back({centre + Turned({-0.5f, 0.5f}, side), centre + Turned({0.5f, 0.5f}, side)});
            }
        }
    }

    glm::vec2 Local(glm::vec2 world) const { return (world - _origin) / _cell; }
    glm::vec2 World(glm::vec2 local) const { return _origin + local * _cell; }
    void AddHole(glm::vec2 world, float radius) { _holes.push_back({Local(world), radius, {0, 0}, {0, 0}}); }

    bool Open(glm::vec2 p) const {
        for (const Hole& hole : _holes)
            if (hole.Covers(p))
                return false;
        for (const Wall& wall : _walls)
            if (wall.Near(p))
                return false;
        for (const Cell& c : _cells)
            if (Covers(c, p))
                return true;
        return false;
    }

    // How far the floor stays open from p along a direction.
    float Extent(glm::vec2 p, glm::vec2 direction) const {
        float t = 0;
        while (t < Reach && Open(p + (t + Step) * direction))
            t += Step;
        return t;
    }

private:
    struct Cell {
        glm::vec2 centre;
        Diagonal diagonal;
        Round round;
    };
    // A disc, or the quarter of it on the sides the two directions point to (zero directions: the whole disc).
    struct Hole {
        glm::vec2 centre;
        float radius;
        glm::vec2 a;
        glm::vec2 b;

        bool Covers(glm::vec2 p) const {
            const glm::vec2 d = p - centre;
            constexpr float pad = -0.05f;
            return glm::length(d) < radius && glm::dot(d, a) >= pad && glm::dot(d, b) >= pad;
        }
    };

    struct Wall {
        glm::vec2 a;
        glm::vec2 b;

        bool Near(glm::vec2 p) const {
            const glm::vec2 ab = b - a;
            const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
            return glm::distance(p, a + t * ab) < WallHalf;
        }
    };

    static bool HasSideWall(const BlockCell& c, Direction side) {
        return c.HasWall(side) || c.HasDoorOutside(side) || c.HasDoorInside(side) || c.HasDoorPartition(side) ||
               c.HasEntranceInsideL(side) || c.HasEntranceInsideR(side);
    }

    // An inside door's socket on the Up side is the quarter disc hinged at (0.3, 0.5) that sweeps into the room.
    static Hole Socket(glm::vec2 centre, Direction side) {
        return {centre + Turned({0.3f, 0.5f}, side), SocketRadius, Turned({-1, 0}, side), Turned({0, -1}, side)};
    }

    static bool Covers(const Cell& c, glm::vec2 p) {
        const glm::vec2 d = p - c.centre;
        if (std::abs(d.x) > 0.501f || std::abs(d.y) > 0.501f)
            return false;
        // Clear of the wall along the cut edge or the curve.
        if (c.diagonal != Diagonal::None)
            return glm::dot(d, glm::normalize(CornerOf(static_cast<int>(c.diagonal) - 1))) >= WallHalf;
        if (c.round != Round::None)
            return glm::distance(d, 0.5f * CornerOf(static_cast<int>(c.round) - 1)) <= 1.0f - WallHalf;
        return true;
    }

    float _cell;
    glm::vec2 _origin;
    std::vector<Cell> _cells;
    std::vector<Hole> _holes;
    std::vector<Wall> _walls;
};

// 0, then ever farther to either side, count steps each way.
std::vector<float> Offsets(float step, int count) {
    std::vector<float> offsets{0};
    for (int k = 1; k <= count; ++k) {
        offsets.push_back(step * static_cast<float>(k));
        offsets.push_back(-step * static_cast<float>(k));
    }
    return offsets;
}

// What stands on the floor that a name must keep clear of: counters and the turning pin.
bool IsBadge(const Engine::Transform& child) {
    const Engine::GameObject& object = child.GameObject();
    return object.ActiveSelf() && (object.GetComponent<BlockLock>() || object.GetComponent<BlockBomb>() ||
                                   object.GetComponent<BlockRotationAxis>());
}

struct Placement {
    glm::vec2 centre{0}; // in cells
    glm::vec2 box{0};    // width along the reading direction and height, in cells
    float setAt = 0;     // the share of the full letter size the text can be set at
    bool twoLines = false;
};

// The open box around p: as high as the floor allows above and below it, and as wide as the floor allows along its
// middle, its top and its bottom, each less the margin.
std::optional<Placement> BoxAt(const OpenFloor& floor, glm::vec2 p, glm::vec2 along, glm::vec2 up) {
    if (!floor.Open(p))
        return std::nullopt;
    const float halfHeight = std::min(floor.Extent(p, up), floor.Extent(p, -up)) - Margin;
    if (halfHeight < 0.05f)
        return std::nullopt;
    const float height = std::min(2 * halfHeight, MaxHeight);
    float halfWidth = Reach;
    for (float line : {-0.5f, -0.25f, 0.0f, 0.25f, 0.5f}) {
        const glm::vec2 q = p + line * height * up;
        halfWidth = std::min({halfWidth, floor.Extent(q, along), floor.Extent(q, -along)});
    }
    halfWidth -= Margin;
    if (halfWidth < 0.05f)
        return std::nullopt;
    return Placement{p, {2 * halfWidth, height}, 0};
}

// How large a text of that natural size (one line, in cells) can be set in the box, as a share of full size: on
// one line or, with a space to break at, on two when that is clearly larger.
void Measure(Placement& placement, glm::vec2 natural, bool breakable) {
    const glm::vec2 box = placement.box;
    placement.setAt = std::min({1.0f, box.x / natural.x, box.y / natural.y});
    if (!breakable)
        return;
    const float twoLines = std::min({1.0f, box.x / (natural.x * 0.6f), box.y / (natural.y * 2.2f)});
    placement.twoLines = twoLines > placement.setAt + 0.05f;
    placement.setAt = std::max(placement.setAt, twoLines);
}

// The text broken at the space nearest its middle; words themselves are never broken.
std::string OnTwoLines(std::string text) {
    std::size_t best = std::string::npos;
    for (std::size_t i = text.find(' '); i != std::string::npos; i = text.find(' ', i + 1))
        if (best == std::string::npos || std::abs(static_cast<double>(i) - text.size() / 2.0) <
                                             std::abs(static_cast<double>(best) - text.size() / 2.0))
            best = i;
    if (best != std::string::npos)
        text[best] = '\n';
    return text;
}

} // namespace

void RoomNameFit::SetLabel(Engine::Label& label, Engine::RectTransform& box) {
    _label = label;
    _box = box;
    // Lines break only where this component breaks them, between words.
    Engine::TextStyle style = label.Style();
    style.wrap = false;
    label.SetStyle(style);
}

std::string RoomNameFit::SourceText() const {
    const BlockName* name = GameObject().GetComponent<BlockName>();
    return name ? name->Text() : _label->Text();
}

void RoomNameFit::Start() { _home = Transform().LocalPosition(); }

RoomNameFit::Pose RoomNameFit::CurrentPose(const Block& block) const {
    const glm::quat r = block.Transform().Rotation();
    int badges = 0;
    for (const Engine::Transform* child : block.Transform().Children())
        badges += IsBadge(*child) ? 1 : 0;
    return {
        {r.x, r.y, r.z, r.w}, block.Transform().LossyScale().x, Transform().EulerAngles().y, _label->Text(), badges};
}

glm::vec2 RoomNameFit::NaturalSize(const std::string& text) {
    if (_measuredText != text) {
        Engine::TextStyle style = _label->Style();
        style.shrinkToFit = false;
        _naturalSize = Engine::LayOutText(text, style, glm::vec2(10000), 2).extent;
        _measuredText = text;
    }
    return _naturalSize;
}

void RoomNameFit::LateUpdate() {
    const Engine::Transform* parent = Transform().Parent();
    const Block* block = parent ? parent->GameObject().GetComponent<Block>() : nullptr;
    if (!block || !_label || !_box || block->BlockCells().empty())
        return;
    Pose pose = CurrentPose(*block);
    if (pose == _fitted)
        return;
    Fit(*block, pose.scale, pose.yaw);
    _fitted = CurrentPose(*block);
}

void RoomNameFit::Fit(const Block& block, float scale, float yawDegrees) {
    if (scale <= 0)
        return;
    const float factor = TrayLegibility::Factor(scale);
    const glm::vec3 home = Transform().Parent()->TransformPoint(_home);
    OpenFloor floor(block, scale, Flat(block.BlockCells().front()->Position()));
    for (const Engine::Transform* child : block.Transform().Children())
        if (IsBadge(*child))
            floor.AddHole(Flat(child->Position()), BadgeRadius * factor);

    const float yaw = glm::radians(yawDegrees);
    const glm::vec2 along{std::cos(yaw), -std::sin(yaw)};
    const glm::vec2 up{std::sin(yaw), std::cos(yaw)};
    // One canvas unit of the name, in cells.
    const float cellsPerCanvasUnit = factor / CanvasUnitsPerUnit;
    const std::string text = SourceText();
    const glm::vec2 natural = NaturalSize(text) * cellsPerCanvasUnit;
    const bool breakable = text.find(' ') != std::string::npos;

    const glm::vec2 start = floor.Local(Flat(home));
    std::optional<Placement> best;
    for (float across : Offsets(0.25f, 5)) {
        for (float offset : Offsets(0.1f, 10)) {
            const glm::vec2 shift = across * along + offset * up;
            std::optional<Placement> placement = BoxAt(floor, start + shift, along, up);
            if (!placement)
                continue;
            // A name stays where it was put unless moving it lets it grow noticeably.
            Measure(*placement, natural, breakable);
            placement->setAt -= 0.15f * glm::length(shift);
            if (!best || placement->setAt > best->setAt)
                best = placement;
        }
        // Most names are set full size near where they were put; only a crowded room needs the whole search.
        if (best && best->setAt > 0.9f)
            break;
    }
    if (!best)
        best = Placement{start, {0.8f, 0.4f}, 0};
    const glm::vec2 at = floor.World(best->centre);
    Transform().SetPosition({at.x, home.y, at.y});
    _box->SetSizeDelta(best->box / cellsPerCanvasUnit);
    _label->SetText(best->twoLines ? OnTwoLines(text) : text);
}

} // namespace Game
