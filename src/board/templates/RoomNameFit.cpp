#include "board/templates/RoomNameFit.h"

#include "board/Block.h"
#include "board/gimmicks/BlockName.h"
#include "board/templates/OpenFloor.h"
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
constexpr float Margin = 0.06f;           // from a wall to the letters, in cells
constexpr float MaxHeight = 0.9f;         // two lines at most, in cells
// The least share of full size a name is set at clear of the doors' sockets; below it a crowded room's name
// lies over them rather than shrink past reading.
constexpr float Legible = 0.3f;

glm::vec2 Flat(glm::vec3 v) { return {v.x, v.z}; }

// 0, then ever farther to either side, count steps each way.
std::vector<float> Offsets(float step, int count) {
    std::vector<float> offsets{0};
    for (int k = 1; k <= count; ++k) {
        offsets.push_back(step * static_cast<float>(k));
        offsets.push_back(-step * static_cast<float>(k));
    }
    return offsets;
}

// What stands on the floor that a name must keep clear of, and how far it reaches at full size, in cells: the
// padlock and the bomb of a counter, and the turning pin with its arrow.
float BadgeRadius(const Engine::Transform& child) {
    const Engine::GameObject& object = child.GameObject();
    if (!object.ActiveSelf())
        return 0;
    if (object.GetComponent<BlockLock>() || object.GetComponent<BlockBomb>())
        return 0.4f;
    return object.GetComponent<BlockRotationAxis>() ? 0.34f : 0;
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
    float halfWidth = OpenFloor::Reach;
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
        if (best == std::string::npos ||
            std::abs(static_cast<double>(i) - (static_cast<double>(text.size()) / 2.0)) <
                std::abs(static_cast<double>(best) - (static_cast<double>(text.size()) / 2.0)))
            best = i;
    if (best != std::string::npos)
        text[best] = '\n';
    return text;
}

// The place near start where the name can be set largest, searched across and along its reading direction.
std::optional<Placement> BestPlace(const OpenFloor& floor, glm::vec2 start, glm::vec2 along, glm::vec2 up,
                                   glm::vec2 natural, bool breakable) {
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
    return best;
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

RoomNameFit::Pose RoomNameFit::CurrentPose(const Engine::Transform& room) const {
    const glm::quat r = room.Rotation();
    int badges = 0;
    for (const Engine::Transform* child : room.Children())
        badges += BadgeRadius(*child) > 0 ? 1 : 0;
    return {{r.x, r.y, r.z, r.w}, room.LossyScale().x, Transform().EulerAngles().y, _label->Text(), badges};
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
    const Engine::Transform* room = Transform().Parent();
    if (!room || !_label || !_box)
        return;
    Pose pose = CurrentPose(*room);
    if (pose == _fitted)
        return;
    if (const Block* block = room->GameObject().GetComponent<Block>()) {
        if (block->BlockCells().empty())
            return;
        Fit(*block, pose.scale, pose.yaw);
    } else if (const BlockName* name = GameObject().GetComponent<BlockName>()) {
        FitRectangle(*name, pose.scale);
    }
    _fitted = CurrentPose(*room);
}

void RoomNameFit::FitRectangle(const BlockName& name, float scale) {
    if (scale <= 0 || name.Width() <= 0 || name.Height() <= 0)
        return;
    const float cellsPerCanvasUnit = TrayLegibility::Factor(scale) / CanvasUnitsPerUnit;
    const float inset = 2 * (OpenFloor::WallHalf + Margin);
    Placement placement{{0, 0}, {name.Width() - inset, std::min(name.Height() - inset, MaxHeight)}, 0};
    const std::string text = SourceText();
    Measure(placement, NaturalSize(text) * cellsPerCanvasUnit, text.find(' ') != std::string::npos);
    _box->SetSizeDelta(placement.box / cellsPerCanvasUnit);
    _label->SetText(placement.twoLines ? OnTwoLines(text) : text);
}

void RoomNameFit::Fit(const Block& block, float scale, float yawDegrees) {
    if (scale <= 0)
        return;
    const float factor = TrayLegibility::Factor(scale);
    const glm::vec3 home = Transform().Parent()->TransformPoint(_home);
    const float yaw = glm::radians(yawDegrees);
    const glm::vec2 along{std::cos(yaw), -std::sin(yaw)};
    const glm::vec2 up{std::sin(yaw), std::cos(yaw)};
    // One canvas unit of the name, in cells.
    const float cellsPerCanvasUnit = factor / CanvasUnitsPerUnit;
    const std::string text = SourceText();
    const glm::vec2 natural = NaturalSize(text) * cellsPerCanvasUnit;
    const bool breakable = text.find(' ') != std::string::npos;

    // A name keeps off the doors' sockets as it keeps off the badges, moved or set smaller where it must; only where
    // that would leave it too small to read does it lie over a socket. Badges it never hides.
    auto floorOf = [&](bool sockets) {
        OpenFloor floor(block, sockets);
        for (const Engine::Transform* child : block.Transform().Children())
            if (const float radius = BadgeRadius(*child); radius > 0)
                floor.AddHole(Flat(child->Position()), radius * factor);
        return floor;
    };
    const OpenFloor floor = floorOf(true);
    const glm::vec2 start = floor.Local(Flat(home));
    std::optional<Placement> best = BestPlace(floor, start, along, up, natural, breakable);
    if (!best || best->setAt < Legible) {
        std::optional<Placement> over = BestPlace(floorOf(false), start, along, up, natural, breakable);
        if (over && (!best || over->setAt > best->setAt))
            best = over;
    }
    if (!best)
        best = Placement{start, {0.8f, 0.4f}, 0};
    const glm::vec2 at = floor.World(best->centre);
    Transform().SetPosition({at.x, home.y, at.y});
    _box->SetSizeDelta(best->box / cellsPerCanvasUnit);
    _label->SetText(best->twoLines ? OnTwoLines(text) : text);
}

} // namespace Game
