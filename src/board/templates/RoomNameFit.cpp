#include "board/templates/RoomNameFit.h"

#include "board/Block.h"
#include "board/BlockCell.h"
#include "board/gimmicks/BlockName.h"
#include "board/templates/OpenFloor.h"
#include "board/templates/RoomNameShortForms.h"
#include "board/templates/TrayLegibility.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace Game {
namespace {

constexpr float CanvasUnitsPerUnit = 100; // the name's world-space canvas
constexpr float Margin = 0.06f;           // from a wall to the letters, in cells
constexpr float MaxHeight = 0.9f;         // two lines at most, in cells
// The least size a name is shown at, as a share of a full-size name on a room at full scale: capitals about ten
// pixels high at 540 by 960, where a full-size name's are thirteen. A room that cannot hold its name at that size
// clear of doors and badges shows it shortened, and one that holds no form of it shows it beside the room.
constexpr float LeastShown = 0.7f;
// A character fills its line higher than a capital does, so characters reach that height at a smaller share.
constexpr float CharacterShare = 0.85f;
// A box a little larger than the text, so the label's whole-pixel sizes do not step below the least size.
constexpr float Slack = 1.03f;
// Below this scale a room lies in the tray.
constexpr float InTray = 0.99f;
// From a room's wall to a name that stands beside it, and how far an outside door's leaf reaches out, in cells.
constexpr float CaptionGap = 0.1f;
constexpr float DoorReach = 0.55f;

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

// Points spread over a box at centre of that size (in cells), along and up its reading direction: the ones a
// name's letters are checked at.
std::vector<glm::vec2> BoxPoints(glm::vec2 centre, glm::vec2 size, glm::vec2 along, glm::vec2 up) {
    std::vector<glm::vec2> points;
    for (float x : {-0.5f, -0.25f, 0.0f, 0.25f, 0.5f})
        for (float y : {-0.5f, 0.0f, 0.5f})
            points.push_back(centre + x * size.x * along + y * size.y * up);
    return points;
}

struct Placement {
    glm::vec2 centre{0}; // in cells
    glm::vec2 box{0};    // width along the reading direction and height, in cells
    float setAt = 0;     // the share of the full letter size the text can be set at
    float score = 0;     // setAt, less a little for every cell the name moves from where it was put
    bool twoLines = false;
};

// The open boxes around p: as high as the floor allows above and below it, and as wide as the floor allows along
// its middle, its top and its bottom, each less the margin. Squeezed across, as in the strip beside a socket, a box
// takes the middle of the gap, and lower ones are offered too: a lower box may run longer past a curve.
std::vector<Placement> BoxesAt(const OpenFloor& floor, glm::vec2 p, glm::vec2 along, glm::vec2 up, float margin) {
    if (!floor.Open(p))
        return {};
    const float above = floor.Extent(p, up);
    const float below = floor.Extent(p, -up);
    const float gap = above + below - 2 * margin;
    const bool squeezed = gap <= MaxHeight;
    if (squeezed)
        p += 0.5f * (above - below) * up;
    std::vector<Placement> boxes;
    for (const float share : squeezed ? std::vector<float>{1.0f, 0.9f, 0.8f, 0.7f} : std::vector<float>{1.0f}) {
        // A squeezed box's edges lie a hair inside the gap, where the floor is still open.
        const float height =
            squeezed ? share * gap - 0.002f : std::min(2 * (std::min(above, below) - margin), MaxHeight);
        if (height < 0.1f)
            continue;
        float ahead = OpenFloor::Reach;
        float behind = OpenFloor::Reach;
        for (float line : {-0.5f, -0.25f, 0.0f, 0.25f, 0.5f}) {
            const glm::vec2 q = p + line * height * up;
            ahead = std::min(ahead, floor.Extent(q, along));
            behind = std::min(behind, floor.Extent(q, -along));
        }
        // A squeezed box takes the middle of its strip's length too; elsewhere a name stays where it was put.
        const float halfWidth = (squeezed ? 0.5f * (ahead + behind) : std::min(ahead, behind)) - margin;
        if (halfWidth >= 0.05f)
            boxes.push_back({squeezed ? p + 0.5f * (ahead - behind) * along : p, {2 * halfWidth, height}});
    }
    return boxes;
}

// The open boxes of the search around a name's place, row by row across its reading direction, each row worked out
// when first asked for and then measured against every form of the name.
class SearchBoxes {
public:
    // A box and how far its sample point lies from where the name was put, in cells.
    struct Sample {
        Placement box;
        float moved = 0;
    };

    SearchBoxes(const OpenFloor& floor, glm::vec2 start, glm::vec2 along, glm::vec2 up, float margin)
        : _floor(floor), _start(start), _along(along), _up(up), _margin(margin), _across(Offsets(0.25f, 5)),
          _rows(_across.size()) {}

    std::size_t Rows() const { return _rows.size(); }

    const std::vector<Sample>& Row(std::size_t k) {
        if (!_rows[k]) {
            _rows[k].emplace();
            for (float offset : Offsets(0.1f, 10)) {
                const glm::vec2 shift = _across[k] * _along + offset * _up;
                for (const Placement& box : BoxesAt(_floor, _start + shift, _along, _up, _margin))
                    _rows[k]->push_back({box, glm::length(shift)});
            }
        }
        return *_rows[k];
    }

private:
    const OpenFloor& _floor;
    glm::vec2 _start;
    glm::vec2 _along;
    glm::vec2 _up;
    float _margin;
    std::vector<float> _across;
    std::vector<std::optional<std::vector<Sample>>> _rows;
};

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

// The place near where the name was put at which it can be set largest, searched across and along its reading
// direction.
std::optional<Placement> BestPlace(SearchBoxes& boxes, glm::vec2 natural, bool breakable) {
    std::optional<Placement> best;
    for (std::size_t k = 0; k < boxes.Rows(); ++k) {
        for (const SearchBoxes::Sample& sample : boxes.Row(k)) {
            Placement placement = sample.box;
            // A name stays where it was put unless moving it lets it grow noticeably.
            Measure(placement, natural, breakable);
            placement.score = placement.setAt - 0.15f * sample.moved;
            if (!best || placement.score > best->score)
                best = placement;
        }
        // Most names are set full size near where they were put; only a crowded room needs the whole search.
        if (best && best->score > 0.9f)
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
    // One canvas unit of the name, in cells.
    const float cellsPerCanvasUnit = factor / CanvasUnitsPerUnit;
    // The share of its own full size the name must be set at to be shown at LeastShown.
    const float least = std::min(1.0f, LeastShown / (factor * scale));

    // A name keeps off the doors' sockets, where a neighbour's door swings in, and off the badges: moved or set
    // smaller where it must, and shortened where even that would leave it under the least size.
    OpenFloor floor(block);
    for (const Engine::Transform* child : block.Transform().Children())
        if (const float radius = BadgeRadius(*child); radius > 0)
            floor.AddHole(Flat(child->Position()), radius * factor);
    const glm::vec2 start = floor.Local(Flat(home));
    const BlockName* name = GameObject().GetComponent<BlockName>();
    std::vector<Form> forms;
    for (std::string& text : RoomNameShortForms(SourceText(), name ? name->ShortText() : std::string{})) {
        const float share = InCharacters(text) ? CharacterShare * least : least;
        const glm::vec2 natural = NaturalSize(text) * cellsPerCanvasUnit;
        forms.push_back({std::move(text), natural, share});
    }
    // A single square reads its name across, or upright where it cannot hold it across, as with a door's socket
    // in it; any other room as it was given.
    const std::vector<float> yaws =
        block.BlockCells().size() == 1 ? std::vector<float>{0, 270} : std::vector<float>{yawDegrees};
    std::optional<Placement> last;
    for (const float yaw : yaws) {
        const Reading reading = ReadingAt(yaw);
        // Where no form reads with the usual margin, the letters may come up to the walls.
        for (const float margin : {Margin, 0.0f}) {
            SearchBoxes boxes(floor, start, reading.along, reading.up, margin);
            for (const Form& form : forms) {
                const std::optional<Placement> placed =
                    BestPlace(boxes, form.natural, form.text.find(' ') != std::string::npos);
                if (placed && placed->setAt >= form.least) {
                    Turn(yaw);
                    Show(floor, placed->centre, placed->box, placed->twoLines ? OnTwoLines(form.text) : form.text,
                         cellsPerCanvasUnit, home.y);
                    return;
                }
                if (yaw == yaws.front())
                    last = placed;
            }
        }
    }
    // No form reads inside the room. In the tray, with free space around every room, the name stands beside it;
    // on the board, where other rooms lie around it, its shortest form keeps the least size inside the room.
    const Reading reading = ReadingAt(yaws.front());
    Turn(yaws.front());
    const float shown = forms.back().least * Slack;
    if (scale < InTray && Caption(block, floor, forms, reading, shown, cellsPerCanvasUnit, home.y))
        return;
    // Its full stop would only lie on the wall it crosses.
    std::string shortest = forms.back().text;
    if (forms.size() > 1 && shortest.ends_with('.'))
        shortest.pop_back();
    const glm::vec2 size = NaturalSize(shortest) * cellsPerCanvasUnit * shown;
    Show(floor, MostlyOpen(block, floor, last ? last->centre : start, size, reading), size, shortest,
         cellsPerCanvasUnit, home.y);
}

RoomNameFit::Reading RoomNameFit::ReadingAt(float yawDegrees) {
    const float yaw = glm::radians(yawDegrees);
    return {{std::cos(yaw), -std::sin(yaw)}, {std::sin(yaw), std::cos(yaw)}};
}

void RoomNameFit::Turn(float yawDegrees) {
    const glm::vec3 e = Transform().EulerAngles();
    Transform().SetEulerAngles({e.x, yawDegrees, e.z});
}

// The place inside the room's outline where the least of a box of that size lies off the open floor, nearest to
// near among equals: a half square's name crosses its cut wall no more than it must, and no socket or badge.
glm::vec2 RoomNameFit::MostlyOpen(const Block& block, const OpenFloor& floor, glm::vec2 near, glm::vec2 size,
                                  const Reading& reading) {
    const auto [low, high] = Outline(block, floor, reading);
    const glm::vec2 inset = 0.5f * size + OpenFloor::WallHalf;
    glm::vec2 best = near;
    std::pair<int, float> fewest{1 << 30, 0};
    for (float a = low.x + inset.x; a <= std::max(low.x + inset.x, high.x - inset.x); a += 0.05f)
        for (float u = low.y + inset.y; u <= std::max(low.y + inset.y, high.y - inset.y); u += 0.05f) {
            const glm::vec2 centre = a * reading.along + u * reading.up;
            int off = 0;
            for (glm::vec2 p : BoxPoints(centre, size, reading.along, reading.up))
                off += floor.Open(p) ? 0 : 1;
            const std::pair<int, float> score{off, glm::distance(centre, near)};
            if (score < fewest) {
                fewest = score;
                best = centre;
            }
        }
    return best;
}

std::pair<glm::vec2, glm::vec2> RoomNameFit::Outline(const Block& block, const OpenFloor& floor,
                                                     const Reading& reading) {
    glm::vec2 low(1e9f);
    glm::vec2 high(-1e9f);
    for (const BlockCell* c : block.BlockCells()) {
        const glm::vec2 p = floor.Local(Flat(c->Position()));
        const glm::vec2 q{glm::dot(p, reading.along), glm::dot(p, reading.up)};
        low = glm::min(low, q - 0.5f);
        high = glm::max(high, q + 0.5f);
    }
    return {low, high};
}

bool RoomNameFit::Caption(const Block& block, const OpenFloor& floor, const std::vector<Form>& forms,
                          const Reading& reading, float shown, float cellsPerCanvasUnit, float height) {
    const auto [low, high] = Outline(block, floor, reading);
    // The longest form that fits under the room and half a cell past either side of it.
    const float width = high.x - low.x + 1.0f;
    auto form = std::find_if(forms.begin(), forms.end(), [&](const Form& f) { return f.natural.x * shown <= width; });
    if (form == forms.end())
        form = std::prev(forms.end());
    const glm::vec2 size = form->natural * shown;
    const std::vector<Block*> rooms = Engine::SceneManager::FindObjectsOfType<Block>();
    // Under the room as its name reads, else above it.
    for (const float side : {-1.0f, 1.0f}) {
        const float across = side < 0 ? low.y - CaptionGap - size.y / 2 : high.y + CaptionGap + size.y / 2;
        const glm::vec2 centre = 0.5f * (low.x + high.x) * reading.along + across * reading.up;
        if (!CaptionClear(block, rooms, floor, centre, size, reading))
            continue;
        Show(floor, centre, size, form->text, cellsPerCanvasUnit, height);
        return true;
    }
    return false;
}

// Off every room, this one included, and off the leaves of this room's outside doors.
bool RoomNameFit::CaptionClear(const Block& block, const std::vector<Block*>& rooms, const OpenFloor& floor,
                               glm::vec2 centre, glm::vec2 size, const Reading& reading) {
    const std::vector<glm::vec2> points = BoxPoints(centre, size, reading.along, reading.up);
    for (const BlockCell* c : block.BlockCells()) {
        const glm::vec2 cell = floor.Local(Flat(c->Position()));
        for (Direction side : DirectionUtils::Directions) {
            if (!c->HasDoorOutside(side))
                continue;
            const glm::vec2 out = OpenFloor::Turned({0, 1}, side);
            const glm::vec2 wall = cell + 0.5f * out;
            for (glm::vec2 p : points) {
                const float beyond = glm::dot(p - wall, out);
                if (beyond >= 0 && beyond <= DoorReach &&
                    std::abs(glm::dot(p - wall, OpenFloor::Turned({1, 0}, side))) <= 0.5f)
                    return false;
            }
        }
    }
    for (const Block* other : rooms) {
        // Any room's outside doors may swing out half a cell beyond its walls.
        const float reach = (0.5f + (other == &block ? 0.0f : DoorReach)) * other->Transform().LossyScale().x;
        for (const BlockCell* c : other->BlockCells())
            for (glm::vec2 p : points) {
                const glm::vec2 d = floor.World(p) - Flat(c->Position());
                if (std::abs(d.x) < reach && std::abs(d.y) < reach)
                    return false;
            }
    }
    return true;
}

void RoomNameFit::Show(const OpenFloor& floor, glm::vec2 centre, glm::vec2 box, const std::string& text,
                       float cellsPerCanvasUnit, float height) {
    const glm::vec2 p = floor.World(centre);
    Transform().SetPosition({p.x, height, p.y});
    _box->SetSizeDelta(box / cellsPerCanvasUnit);
    _label->SetText(text);
}

} // namespace Game
